#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dravok {

// The shipped menu's programs, in lower case, each with the keys that choose it when the menu has just
// appeared; the closing Return is included.
std::map<std::string, std::string> MenuEntries();

// Throws for a program that the menu does not offer.
std::string KeysToChoose(std::string_view program);

}  // namespace dravok
