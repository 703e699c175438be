/*
 * Leads through two pages, one for the drive or directory and one for the file name, and ends with
 * a page that shows both. The drive comes first because the name page lists the files found there.
 * A refused answer shows an error and draws its page again, and an empty answer takes the last
 * value, which must pass the same checks as a typed one.
 */
#include "toolbox/project_file_dialog.h"

#include "platform/files.h"
#include "platform/text.h"
#include "toolbox/box.h"
#include "toolbox/prompts.h"

namespace dravok {
namespace {

constexpr int Indent = 13;
// The file list must end above this row, and the box with the name question starts on it.
constexpr int NameBoxRow = 14;

std::string AskAt(Console& console, int row, int column, const std::string& last) {
  console.Locate(row, column);
  std::string answer = console.AskText(" = ");
  return answer.empty() ? last : answer;
}

std::string AskDrive(Console& console, const ProjectFilePages& pages, const std::string& last) {
  while (true) {
    pages.StartPage();
    // The help fills rows 7 to 14, which puts the question on row 15, where the answer is read.
    console.Locate(7);
    WriteDriveHelp(console, pages.ExampleDirectory);
    console.Line("             Wahlbuchstabe (A:/B:/C:)  <{}>", last);
    DrawBox(console, {.Row = 5, .Column = 9, .Height = 12, .Width = 60});
    std::string drive = CompleteDrive(AskAt(console, 15, 55, last));
    // Empty only when nothing was typed and there is no last value either.
    if (!drive.empty()) return drive;
    ShowInputError(console);
  }
}

void ShowNamePage(Console& console, const ProjectFilePages& pages, const FileChoice& choice) {
  pages.StartPage();
  const std::vector<std::string> files = pages.FilesOn(choice.Drive);
  console.Locate(pages.ListTitleRow);
  console.Underlined(pages.ListTitle);
  // The rows from the cursor down to the one above the box: from row 5 there are 9.
  WriteFileList(console, files, NameBoxRow - console.Row());

  console.LineAt(NameBoxRow + 1, 1, "             Dateiname :");
  console.Rule("-", 31, Indent);
  console.Lines({"             Dateiname definieren !", "             ( bis zu 8 Zeichen, ",
                 "               kein Komma, kein Punkt ! )"});
  console.Line("                z.B.:  {}", pages.ExampleName);
  console.Rule("-", 31, Indent);
  console.Line("             Eingabe  <{}>", choice.Name);
  DrawBox(console, {.Row = NameBoxRow, .Column = 9, .Height = 9, .Width = 45});
}

std::string AskName(Console& console, const ProjectFilePages& pages, const FileChoice& choice) {
  while (true) {
    ShowNamePage(console, pages, choice);
    // The text in the box starts on row 15, and its eighth line, the one with the default, is on
    // row 22.
    std::string name = AskAt(console, 22, 35, choice.Name);
    // Without a name, only the extension would be left: a hidden file.
    const bool length_fits = !name.empty() && (!pages.ChecksNameLength || Width(name) <= 8);
    if (length_fits && IsPlainName(name) && !ContainsAny(name, ",.*")) return name;
    ShowInputError(console);
  }
}

}  // namespace

std::string CompleteDrive(std::string_view answer) {
  std::string drive(answer);
  // What already ends in a backslash, and the root directory, can take a name as it is.
  if (drive.ends_with('\\') || drive == "/") return drive;
  if (Width(drive) == 1) return drive + ':';
  // Two characters such as "C:" stay unchanged, so a name will follow in the drive's current
  // directory.
  return Width(drive) > 2 ? drive + '\\' : drive;
}

void WriteDriveHelp(TextOut& out, std::string_view example_directory, int indent) {
  const auto line = [&](std::string_view text) { out.Line("{}{}", Blanks(indent), text); };
  line("Laufwerk :");
  out.Rule("-", 31, indent);
  line("Arbeitslaufwerk und ggf.");
  line("Unterverzeichnisse definieren !");
  line("( Unterverzeichnis muß bereits");
  line("durch MKDIR definiert sein ! ) ");
  line(Format("   z.B.:  {}", example_directory));
  out.Rule("-", 31, indent);
}

void WriteFileList(TextOut& out, const std::vector<std::string>& names, int rows) {
  const int columns = 6;
  const int count = static_cast<int>(names.size());
  // When the names do not fit, the last cell is kept for the count of the rest. With 2 rows there
  // are 12 cells: 12 names are all shown, 13 become 11 names and "+2weitere".
  const int shown = count <= rows * columns ? count : rows * columns - 1;
  for (int i = 0; i < shown; ++i) {
    // The line ends before a new row, not after a full one, so the end below never leaves an empty
    // row.
    if (i > 0 && i % columns == 0) out.Line();
    out.Write(Fit(names[static_cast<size_t>(i)], 12) + ' ');
  }
  if (shown < count) out.Write("+{}weitere", count - shown);
  if (count > 0) out.Line();
}

FileChoice AskDriveAndName(Console& console, const ProjectFilePages& pages, const FileChoice& last) {
  FileChoice choice = last;
  choice.Drive = AskDrive(console, pages, last.Drive);
  // The choice already holds the new drive, so its files are listed, while the default name is
  // still the last one.
  choice.Name = AskName(console, pages, choice);

  pages.StartPage();
  console.LineAt(8, 1, "             Ihre Wahl :");
  console.Rule("-", 33, Indent);
  console.Line("             Laufwerk    :  {}", choice.Drive);
  console.Line("             Dateiname   :  {}", choice.Name);
  console.Rule("-", 33, Indent);
  DrawBox(console, {.Row = 6, .Column = 9, .Height = 8, .Width = 42});
  return choice;
}

}  // namespace dravok
