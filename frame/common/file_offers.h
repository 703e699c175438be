// The offers to load and to save a project file. After a failure the offer is made again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace dravok::frame {

// Gets the working path and the project name.
using FileAction = std::function<void(const std::string& stem)>;

// From the cursor's row on; true if a file was read.
bool OfferToLoad(Console& console, const std::string& work_path, std::string_view question,
                 const FileAction& read);
void OfferToSave(Console& console, const std::string& work_path, std::string_view question,
                 const FileAction& write);

struct ListedOffer {
  std::string_view Title;
  std::string_view Extension;
  std::string_view Question;
};

// On a page of its own, below the names of the files there are.
bool OfferListedFile(Console& console, const std::string& work_path, const ListedOffer& offer,
                     const FileAction& read);

}  // namespace dravok::frame
