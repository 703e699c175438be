/*
 * Holds the texts of a program's title page together with the spacing and the role in which
 * programs may differ, with defaults for these.
 */
#pragma once

#include <string_view>

#include "platform/text_out.h"

namespace dravok {

// The texts are views, so what they refer to must outlive the title, as string literals do.
struct ProgramTitle {
  std::string_view Name;         // "DV-BEWST"
  std::string_view Release;      // "1.01"
  std::string_view ReleaseDate;  // month and year, "3.92"
  std::string_view Description;
  int NameIndent = 23;
  int EmptyLinesBelowBrand = 3;
  int EmptyLinesBelowDescription = 2;
  Role RoleBelowName = Role::Normal;
};

void WriteTitleScreen(TextOut& out, const ProgramTitle& title);

}  // namespace dravok
