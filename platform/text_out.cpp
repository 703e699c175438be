/*
 * Fills text layouts with values and builds the shared line helpers of TextOut. FormatFields walks
 * the layout once and hands each placeholder the next field, through PlainField for "{}" and
 * PictureField for pictures. The helpers reach the screen, paper or buffer only through Line,
 * EndLine, Put and Column, so a new kind of output need not repeat them.
 */
#include "platform/text_out.h"

#include <stdexcept>

#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok {
namespace {

std::string PlainField(const Field& field) {
  if (const auto* text = std::get_if<std::string_view>(&field)) return std::string(*text);
  if (const auto* single = std::get_if<float>(&field)) return Plain(*single);
  if (const auto* whole = std::get_if<int>(&field)) return Plain(*whole);
  return Plain(std::get<double>(field));
}

// A text in a picture stands right-aligned in the number's place.
std::string PictureField(const Picture& picture, const Field& field) {
  // A text wider than the picture is not cut, because PadLeft only adds blanks.
  if (const auto* text = std::get_if<std::string_view>(&field)) return PadLeft(*text, picture.Width);
  if (const auto* single = std::get_if<float>(&field)) return InPicture(picture, *single);
  if (const auto* whole = std::get_if<int>(&field)) return InPicture(picture, static_cast<double>(*whole));
  return InPicture(picture, std::get<double>(field));
}

}  // namespace

std::string FormatFields(std::string_view layout, std::span<const Field> fields, bool keep_apart) {
  std::string text;
  size_t used = 0;
  const auto mismatch = [&] {
    return std::logic_error("Werte passen nicht zu \"" + std::string(layout) + '"');
  };
  const auto next_field = [&]() -> const Field& {
    // Too few values stop here and too many at the end of the walk, so a layout and its fields
    // must match exactly.
    if (used == fields.size()) throw mismatch();
    return fields[used++];
  };

  for (std::string_view rest = layout; !rest.empty();) {
    if (rest.starts_with("{}")) {
      text += PlainField(next_field());
      rest.remove_prefix(2);
    } else if (const std::optional<Picture> picture = PictureAt(rest)) {
      const std::string number = PictureField(*picture, next_field());
      // A number that fills its picture would touch the text before it: with keep_apart, "a###"
      // and 123 give "a 123".
      if (keep_apart && !text.empty() && text.back() != ' ' && number.front() != ' ') text += ' ';
      text += number;
      rest.remove_prefix(static_cast<size_t>(picture->Width));
      // Two pictures with decimals have run together.
      if (rest.starts_with(".#")) throw mismatch();
      // The parting mark is swallowed only directly after a picture; elsewhere a '~' is copied
      // like other text.
      if (rest.starts_with('~')) rest.remove_prefix(1);
    } else {
      // Copying byte by byte leaves multi-byte characters whole, since their bytes follow in
      // order.
      text += rest.front();
      rest.remove_prefix(1);
    }
  }
  if (used != fields.size()) throw mismatch();
  return text;
}

void TextOut::Lines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) Line(line);
}

void TextOut::EmptyLines(int count) {
  for (int i = 0; i < count; ++i) EndLine();
}

void TextOut::Rule(std::string_view character, int length, int indent) {
  Line(Blanks(indent) + Repeat(character, length));
}

void TextOut::Underlined(std::string_view title, std::string_view rule, int indent) {
  // The title goes in as a field, so "#" or "{}" inside it is not read as layout.
  Line("{}{}", Blanks(indent), title);
  Rule(rule, Width(title), indent);
}

void TextOut::Tab(int column) {
  // At column 4, Tab(10) writes 6 blanks and the next character stands in column 10. Past the
  // column the count is negative and Blanks gives nothing.
  Put(Blanks(column - Column()));
}

int TextBuffer::Column() const {
  // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
  return Width(std::string_view(Text_).substr(Text_.rfind('\n') + 1)) + 1;
}

}  // namespace dravok
