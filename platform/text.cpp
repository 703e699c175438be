/*
 * Measures, cuts, pads, converts and splits UTF-8 text, counting characters while the text stays
 * stored as bytes. TakeCharacter decodes and checks one character at a time for IsUtf8 and Decode,
 * whereas ByteOffset and Width merely skip continuation bytes and check nothing. ToLower decodes,
 * changes and encodes again; cutting and padding work on the bytes directly.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace dravok {
namespace {

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Takes one character off the front, or one byte if the front is no UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& bytes) {
  // The caller must pass at least one byte. This byte is gone before any check, so a refusal
  // consumes exactly one byte and the callers' loops still come to an end.
  const auto first = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  const auto length = static_cast<size_t>(Utf8Length(first));
  if (length == 1) return first;
  if (length == 0 || bytes.size() < length - 1) return std::nullopt;

  // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  // For "ä", C3 A4, that leaves 3, and 3 << 6 | 0x24 is U+00E4.
  char32_t character = first & (0x7FU >> length);
  for (const char byte : bytes.substr(0, length - 1)) {
    if (!IsContinuation(byte)) return std::nullopt;
    character = character << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  // Indexed by length. It refuses characters spelled with more bytes than they need, such as E0 80
  // 80 for 0.
  const std::array<char32_t, 5> smallest_of_length{0, 0, 0x80, 0x800, 0x10000};
  const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < smallest_of_length[length] || character > 0x10FFFF || is_surrogate) return std::nullopt;
  bytes.remove_prefix(length - 1);
  return character;
}

// A count of 0 or less gives offset 0, and one beyond the text gives its size, so the result is a
// valid argument for substr.
size_t ByteOffset(std::string_view text, int characters) {
  size_t offset = 0;
  for (; characters > 0 && offset < text.size(); --characters) {
    ++offset;
    while (offset < text.size() && IsContinuation(text[offset])) ++offset;
  }
  return offset;
}

}  // namespace

int Utf8Length(unsigned char first_byte) {
  if (first_byte < 0x80) return 1;
  // 0x80 to 0xBF are continuation bytes, C0 and C1 could begin only overlong forms, and anything
  // above F4 would exceed U+10FFFF.
  if (first_byte < 0xC2 || first_byte > 0xF4) return 0;
  if (first_byte < 0xE0) return 2;
  return first_byte < 0xF0 ? 3 : 4;
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!TakeCharacter(bytes)) return false;
  }
  return true;
}

bool IsPlainAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  // A character takes at least one byte, so the byte count is an upper bound.
  characters.reserve(text.size());
  while (!text.empty()) characters += TakeCharacter(text).value_or(U'\uFFFD');
  return characters;
}

std::string Encode(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The low byte of the shifted 0xFF80 is the length mark: C0, E0 or F0 for 1, 2 or 3 further
  // bytes. U+00E4 gives C0 | 3 = C3, and the loop adds A4.
  std::string bytes{static_cast<char>(0xFF80U >> tail | character >> (6 * tail))};
  for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  return bytes;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += Encode(character);
  return text;
}

int Width(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

std::string Left(std::string_view text, int count) {
  return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Right(std::string_view text, int count) {
  // If count reaches the width, the number to skip is 0 or negative and the whole text comes back.
  return std::string(text.substr(ByteOffset(text, Width(text) - count)));
}

std::string PadLeft(std::string_view text, int width) {
  return Blanks(width - Width(text)).append(text);
}

std::string PadRight(std::string_view text, int width) {
  return std::string(text) + Blanks(width - Width(text));
}

std::string Fit(std::string_view text, int width) {
  return PadRight(Left(text, width), width);
}

std::string Repeat(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

std::string Blanks(int count) {
  // Negative counts become 0 before the cast, which would otherwise make them huge; the padding
  // functions rely on this for texts already too wide.
  std::string blanks(static_cast<size_t>(std::max(count, 0)), ' ');
  return blanks;
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string ToLower(std::string_view text) {
  std::u32string characters = Decode(text);
  for (char32_t& c : characters) {
    // From À to Þ capitals also lie 0x20 below their small letters; × sits among them but is no
    // letter.
    if ((c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×')) c += U'a' - U'A';
  }
  return Encode(characters);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool ContainsAny(std::string_view text, std::string_view ascii_characters) {
  // The search compares single bytes, so a multi-byte character in the set would match parts of
  // other characters.
  return text.find_first_of(ascii_characters) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    // Without a further separator, npos is clamped to the rest of the text. "a,,b," gives "a", ""
    // and "b"; an empty text gives no pieces.
    const size_t end = std::min(text.find(separator), text.size());
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

}  // namespace dravok
