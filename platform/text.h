// Texts are UTF-8; all widths and counts here are in characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravok {

// The number of bytes in the character that begins with this byte; 0 if none can.
int Utf8Length(unsigned char first_byte);
bool IsUtf8(std::string_view bytes);
// Only the characters from the blank to '~', which are the same bytes in every encoding here.
bool IsPlainAscii(std::string_view bytes);

// Bytes that are no UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

int Width(std::string_view text);
std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
std::string PadLeft(std::string_view text, int width);
std::string PadRight(std::string_view text, int width);
// Padded with blanks or cut to exactly this width.
std::string Fit(std::string_view text, int width);
std::string Repeat(std::string_view text, int count);
std::string Blanks(int count);
std::string Trim(std::string_view text);

// Umlauts included.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
bool ContainsAny(std::string_view text, std::string_view ascii_characters);

// A separator at the very end starts no further piece.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace dravok
