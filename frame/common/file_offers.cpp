/*
 * Asks whether a project file is to be loaded or saved, asks for its name and runs the caller's
 * action on the working path plus that name. Loading and saving share one loop, which puts the
 * question again until the user declines or the action succeeds. OfferListedFile first shows the
 * files with a given extension and then goes the way of a plain load.
 */
#include "frame/common/file_offers.h"

#include "frame/common/prompts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "toolbox/project_file_dialog.h"
#include "toolbox/screen_mode_file.h"

namespace dravok::frame {
namespace {

constexpr int NameLength = 8;
constexpr int ListedOfferRow = 18;

std::string AskProjectName(Console& console, std::string_view prompt) {
  console.Line();
  // Pads with dashes and cuts to eight characters: AB becomes AB------, and a longer name keeps
  // its first eight.
  std::string name = Left(console.AskText(prompt) + Repeat("-", NameLength), NameLength);
  // The installation's screen settings end in ".SYS" too, and a system must not replace them.
  const bool is_taken = EqualsIgnoringCase(name + ".SYS", ScreenModeFile);
  if (!IsPlainName(name) || ContainsAny(name, ".*?") || is_taken) {
    throw RuntimeError(Fault::BadFileName, "Der Dateiname " + name + " ist unzulässig.");
  }
  return name;
}

bool Offer(Console& console, const std::string& work_path, std::string_view question,
           std::string_view name_prompt, const FileAction& action) {
  bool accepted = false;
  AskUntilValid(console, [&] {
    accepted = AskOffer(console, question);
    // The name is asked inside Succeeds, so a refused name is handled like a failed read or write
    // and leads back to the question.
    return !accepted || Succeeds(console, [&] { action(work_path + AskProjectName(console, name_prompt)); });
  });
  return accepted;
}

}  // namespace

bool OfferToLoad(Console& console, const std::string& work_path, std::string_view question,
                 const FileAction& read) {
  return Offer(console, work_path, question, "Dateiname vorhandene Datei   = ", read);
}

void OfferToSave(Console& console, const std::string& work_path, std::string_view question,
                 const FileAction& write) {
  Offer(console, work_path, question, "Dateiname neue       Datei   = ", write);
}

bool OfferListedFile(Console& console, const std::string& work_path, const ListedOffer& offer,
                     const FileAction& read) {
  console.Clear();
  console.Locate(2);
  console.Underlined(offer.Title);
  // A directory that is missing is named here, before anything has been typed that could not be saved.
  Succeeds(console, [&] {
    const std::string pattern = work_path + '*' + ToLower(offer.Extension);
    // Limits the list to the rows left above the question: with the cursor on row 4, that is 18 -
    // 1 - 4 = 13.
    WriteFileList(console, ListFiles(pattern), ListedOfferRow - 1 - console.Row());
  });
  console.Locate(ListedOfferRow);
  return OfferToLoad(console, work_path, offer.Question, read);
}

}  // namespace dravok::frame
