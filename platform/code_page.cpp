/*
 * Translates between Unicode text and the bytes of code page 437. Bytes below 0x80 stand for
 * themselves except the section sign, and the others are found by their position in UpperHalf.
 * Whole strings are converted character by character.
 */
#include "platform/code_page.h"

#include "platform/text.h"

namespace dravok {
namespace {

constexpr std::u32string_view UpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// What keyboards and editors offer for signs that the code page has in another form.
constexpr std::u32string_view LookAlikes = U"\u03B2\u03BC\u03D5Øø⌀–—−‚‘’´³×";
constexpr std::u32string_view StandIns = U"ßµφφφφ---''''3x";
// Both pairs are matched by position, so an entry added or moved in one look-alike list needs the
// same change in the other.
static_assert(UpperHalf.size() == 128 && LookAlikes.size() == StandIns.size());

constexpr char SectionSign = 0x15;

}  // namespace

char32_t FromCodePage(char byte) {
  if (byte == SectionSign) return U'§';
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x80 ? code : UpperHalf[code - 0x80U];
}

char ToCodePage(char32_t character) {
  if (character < 0x80) return static_cast<char>(character);
  if (character == U'§') return SectionSign;
  // The replacement may lie in either half of the code page: × becomes x, which the next line
  // returns, while the Greek beta becomes ß and is looked up in UpperHalf.
  if (const size_t at = LookAlikes.find(character); at != std::u32string_view::npos) character = StandIns[at];
  if (character < 0x80) return static_cast<char>(character);
  const size_t at = UpperHalf.find(character);
  // The position is the offset from 0x80: ü stands at index 1 and becomes 0x81.
  return at == std::u32string_view::npos ? '?' : static_cast<char>(0x80 + at);
}

std::string FromCodePage(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += Encode(FromCodePage(byte));
  return text;
}

std::string ToCodePage(std::string_view text) {
  if (IsPlainAscii(text)) return std::string(text);
  std::string bytes;
  for (const char32_t character : Decode(text)) bytes += ToCodePage(character);
  return bytes;
}

}  // namespace dravok
