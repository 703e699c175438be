// Takes a typed line apart into its items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravok {

// Commas part the items and blanks around them are dropped. An item wholly between double quotes
// keeps its commas and blanks and loses the quotes. An empty line is one empty item.
std::vector<std::string> SplitAnswer(std::string_view line);

// False if the item is not of the value's kind. An empty item is the number 0.
bool ConvertItem(const std::string& item, float& value);
bool ConvertItem(const std::string& item, double& value);
bool ConvertItem(const std::string& item, std::string& value);

}  // namespace dravok
