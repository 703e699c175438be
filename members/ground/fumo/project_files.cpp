/*
 * Loads and saves a footing record under a drive and name chosen in one common dialog. The dialog
 * puts the confirmed choice into the record before the file itself is read or written.
 */
#include "members/ground/fumo/project_files.h"

#include "members/ground/fumo/page_parts.h"
#include "platform/files.h"
#include "toolbox/prompts.h"

namespace dravok::fumo {
namespace {

enum class Purpose { Load, Save };

std::vector<std::string> ProjectsOn(const std::string& drive, Purpose purpose) {
  std::vector<std::string> files = ListFiles(drive + "*.fum");
  // Saving may create the first file on a drive, but loading would have nothing to choose from.
  if (files.empty() && purpose == Purpose::Load)
    throw RuntimeError(Fault::FileNotFound, "Keine FUM-Datei in " + drive + " gefunden.");
  return files;
}

// Returns the file's path.
std::string ProjectFileDialog(Console& console, FootingRecord& record, Purpose purpose) {
  const ProjectFilePages pages{
      .ExampleDirectory = R"(C:\FUMO\PROJ1\)",
      .ExampleName = "POSF1",
      .ListTitle = "Vorhandene Dateien zu FUMO :",
      .ListTitleRow = 5,
      .StartPage = [&] { ScreenHeader(console, record); },
      .FilesOn = [&](const std::string& drive) { return ProjectsOn(drive, purpose); },
  };
  // Collected in a local, so the record gets the choice only after it is confirmed.
  FileChoice choice;
  RepeatUntilConfirmed(console, [&] { choice = AskDriveAndName(console, pages, record.ProjectFile); });
  record.ProjectFile = choice;
  return choice.Drive + choice.Name + ".FUM";
}

}  // namespace

void LoadProject(Console& console, FootingRecord& record) {
  // A throw while reading comes before the assignment, which replaces the whole record.
  record = ReadFootingRecord(ProjectFileDialog(console, record, Purpose::Load));
}

void SaveProject(Console& console, FootingRecord& record) {
  // Must come before the write, so that the record handed over has the new choice.
  const std::string path = ProjectFileDialog(console, record, Purpose::Save);
  WriteFootingRecord(path, record);
}

}  // namespace dravok::fumo
