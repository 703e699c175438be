// What the programs of the girder chain have in common: they come from the sub-menu and go back to it.
#pragma once

#include <functional>
#include <string_view>

#include "toolbox/session.h"

namespace dravok::girder {

constexpr ProgramTitle ChainTitle(std::string_view name, std::string_view release, std::string_view date,
                                  std::string_view description) {
  return {.Name = name,
          .Release = release,
          .ReleaseDate = date,
          .Description = description,
          .EmptyLinesBelowBrand = 2,
          .EmptyLinesBelowDescription = 1};
}

// The whole of main(). An error that ends the work is reported once, and the sub-menu follows all the same.
int RunChainProgram(const ProgramTitle& title, const std::function<void(Session&)>& work);

}  // namespace dravok::girder
