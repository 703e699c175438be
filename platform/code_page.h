// Code page 437, the character set of files and printers.
#pragma once

#include <string>
#include <string_view>

namespace dravok {

char32_t FromCodePage(char byte);
// A character that the code page lacks becomes its look-alike, or '?'.
char ToCodePage(char32_t character);

std::string FromCodePage(std::string_view bytes);
std::string ToCodePage(std::string_view text);

}  // namespace dravok
