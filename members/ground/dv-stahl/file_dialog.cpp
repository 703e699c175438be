/*
 * Asks for the drive and name of a bar list file, then writes the list there or reads it back;
 * both ways share one dialog, and the caller's `last` carries the answers into the next one.
 */
#include "members/ground/dv-stahl/file_dialog.h"

#include "members/ground/dv-stahl/bar_list_file.h"
#include "members/ground/dv-stahl/bar_list_prompts.h"
#include "platform/files.h"

namespace dravok::stahl {
namespace {

std::vector<std::string> ListFilesOn(const std::string& drive) {
  try {
    return ListFiles(Format("{}*{}", drive, BarListExtension));
  } catch (const RuntimeError&) {
    // A wrong directory can still be corrected; if it is not, the save or load reports it.
    return {};
  }
}

std::string SelectListFile(Console& console, FileChoice& last) {
  const ProjectFilePages pages{
      .ExampleDirectory = "C:\\DV-STAHL\\PROJ1\\",
      .ExampleName = "POS1",
      .ListTitle = "Vorhandene Dateien zu BARLIS :",
      .ChecksNameLength = false,
      .StartPage = [&] { console.Clear(); },
      .FilesOn = ListFilesOn,
  };
  do {
    // Feeding `last` back in makes a correction start from the answers just given, not from those
    // of the round before.
    last = AskDriveAndName(console, pages, last);
  } while (BarListAskCorrection(console) == 1);
  return Format("{}{}{}", last.Drive, last.Name, BarListExtension);
}

}  // namespace

void SaveBarList(Console& console, FileChoice& last, const BarList& list) {
  // The file name is an argument, so the dialog is over before SaveRecord starts.
  SaveRecord(SelectListFile(console, last), [&](RecordWriter& out) { WriteBarListFile(out, list); });
}

BarList LoadBarList(Console& console, FileChoice& last) {
  return ReadBarListFile(OpenRecord(SelectListFile(console, last)));
}

}  // namespace dravok::stahl
