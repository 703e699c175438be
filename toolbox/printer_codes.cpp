/*
 * Turns the number of a printer type into a column and a named code into a row of one table of
 * escape sequences. The rows must stay in the order of the enumerators. Sequences that end in a
 * zero byte need the sv suffix, as a plain literal's view would stop before that byte.
 */
#include "toolbox/printer_codes.h"

#include <array>

#include "platform/number_form.h"

namespace dravok {
namespace {

using namespace std::string_view_literals;

// A row for each Code, a column for each PrinterType. The escapes are octal; \033 is ESC.
// clang-format off
constexpr std::array<std::array<std::string_view, 3>, 13> Codes{{
    {"\033@",       "\033\030",     "\033@"},
    {"\033\016",    "\033\016",     "\033\016"},
    {"\033-\1",     "\033-\1",      "\033-\1"},
    {"\033-\0"sv,   "\033-\0"sv,    "\033-\0"sv},
    {"\033G",       "\033%G",       "\033G"},
    {"\033H",       "\033%H",       "\033H"},
    {"\033W\1",     "\033W\1",      "\033W\1"},
    {"\033W\0"sv,   "\033W\0"sv,    "\033W\0"sv},
    {"\033x\1",     "\033E",        "\033E"},
    {"\033x\0"sv,   "\033F",        "\033F"},
    {"\033l\007",   "\033X\007P",   "\033l\007"},
    {"\033l\012",   "\033X\012P",   "\033l\012"},
    {"\033l\001",   "\033X\001P",   "\033l\001"},
}};
// clang-format on

}  // namespace

std::optional<PrinterType> PrinterTypeOf(float number) {
  // So 0 and 99 both give the Epson FX, while 2.5 passes on to the next test.
  if (number < 1 || number > 3) return PrinterType::EpsonFx;
  if (!IsWhole(number)) return std::nullopt;
  return static_cast<PrinterType>(TruncateToInt(number));
}

std::string_view PrinterCodeSet::operator[](Code code) const {
  // The types count from 1, the columns from 0.
  return Type ? Codes[static_cast<size_t>(code)][static_cast<size_t>(*Type) - 1] : "";
}

}  // namespace dravok
