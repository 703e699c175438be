// Every entry of the shipped menu, from DV-START to a printout and back.
#include <algorithm>
#include <array>

#include "platform/files.h"
#include "platform/programs.h"
#include "tests/harness/key_bytes.h"
#include "tests/jobs/job.h"
#include "tests/jobs/menu_keys.h"

namespace dravok {
namespace {

const std::string MenuText = "Menü Übersicht";

// What the toolbox, the shell, the platform and the programs' own handlers show when something fails.
constexpr auto ErrorReports = std::to_array<std::string_view>({
    "A C H T U N G  !",
    "Fataler Fehler",
    "Programm abgebrochen",
    "Interner  Fehler",
    "Fehlerhafte Eingabe",
    "Logischer Fehler",
});
constexpr std::string_view NotFound = "nicht gefunden: ";
// DV-TEXT offers them, but they are not part of the suite.
constexpr auto OutsideUtilities = std::to_array<std::string_view>({"plotter", "tastatur", "nivokar"});

// A missing command counts as an error unless it is one of the outside utilities.
bool IsErrorReport(std::string_view screen) {
  for (const std::string_view report : ErrorReports) {
    if (Contains(screen, report)) return true;
  }
  // Goes on after a permitted name, since a later message on the same screen may concern another
  // command. The name ends at a blank or line end: "nicht gefunden: plotter" passes, "nicht
  // gefunden: plotter2" does not.
  for (size_t at = screen.find(NotFound); at != std::string_view::npos; at = screen.find(NotFound, at + 1)) {
    const std::string_view rest = screen.substr(at + NotFound.size());
    if (std::ranges::find(OutsideUtilities, rest.substr(0, rest.find_first_of(" \n"))) ==
        OutsideUtilities.end())
      return true;
  }
  return false;
}

// Looks through the screens of the whole run, as a later one may have covered the report, and
// gives the first bad one as the failure's text.
testing::AssertionResult ShowsNoErrorReport(const Outcome& run) {
  for (const Frame& frame : run.Screens) {
    if (IsErrorReport(frame.Text())) return testing::AssertionFailure() << frame.Text();
  }
  return testing::AssertionSuccess();
}

// The first column of the README's table of keys.
std::string FirstGirderKeys() {
  std::string keys;
  for (const std::string& line : Split(ReadTextFile(DRAVOK_README), '\n')) {
    // Rows whose first cell begins with a backtick hold keys; heading and rule are passed over.
    // Another table in the README with such rows would add its keys here.
    if (!line.starts_with("| `")) continue;
    for (const char32_t key : Decode(Split(line, '`')[1])) {
      // Blanks merely separate the keys in the table, so a real blank is written ␣: "7 ⏎ ␣"
      // becomes 7, Return, blank.
      if (key != U' ') keys += key == U'⏎' ? "\r" : key == U'␣' ? " " : key == U'↓' ? DownKey : Encode(key);
    }
  }
  return keys;
}

TEST(Journey, TheReadmesFirstGirderEndsInItsPdf) {
  const Workplace place;
  const Outcome run = place.Run("dv-start", FirstGirderKeys());
  EXPECT_EQ(run.ExitStatus, 0) << run.Screen.Text();
  EXPECT_TRUE(ShowsNoErrorReport(run));
  EXPECT_TRUE(run.Saw("erf. AS 2 =  17.45 cm^2"));
  // The last key ends the suite and changes the screen once more, so the menu is on the last
  // screen but one.
  EXPECT_THAT(run.Screens.at(run.Screens.size() - 2).Text(), HasSubstr(MenuText));
  EXPECT_THAT(run.Pages(), testing::Each(HasSubstr("Auftrags Nr. 4711")));
  EXPECT_THAT(run.PrintedText(), AllOf(HasSubstr("4 Eisen φ 25"), HasSubstr("Bügel φ 6 mm ,  e =  19 cm")));
  EXPECT_EQ(ListFiles(place.Path("ausdruck/*.pdf").string()).size(), 3);
}

// The girder's programs are chosen from their sub-menu.
Job PrintingJob(const std::string& entry) {
  const bool is_girder = entry == "dv-1ft-m";
  for (Job job : AllJobs()) {
    // Jobs with a Prepare are left out because the journey does not call it; those that print
    // nothing leave it no text to look for.
    if (job.Program != (is_girder ? "dv-quer2" : entry) || job.Prints.empty() || job.Prepare) continue;
    // The sub-menu comes first, and 1 chooses dv-quer2 there.
    if (is_girder) job.Keys.insert(0, "1");
    return job;
  }
  // Marks the test as failed but lets it go on with the other entries.
  ADD_FAILURE() << "no job prints with " << entry;
  return {};
}

TEST(Journey, EveryMenuEntryPrintsAJobAndComesBack) {
  const Workplace place;
  for (const auto& [entry, choice] : MenuEntries()) {
    SCOPED_TRACE(entry);
    const Job job = PrintingJob(entry);
    // No key ends the menu after the job, so a run that comes back stops there for want of input,
    // with ExitInputEnded and the menu on its screen.
    const Outcome run = place.Run("dv-start", choice + job.Keys);
    EXPECT_EQ(run.ExitStatus, ExitInputEnded);
    EXPECT_THAT(run.Screen.Text(), HasSubstr(MenuText));
    EXPECT_TRUE(ShowsNoErrorReport(run));
    EXPECT_THAT(run.PrintedText(), HasSubstr(job.Prints));
    // Otherwise the next round's dv-start would run the stored choice before it reads the new
    // keys.
    place.Write("DV-WAHL.BAT", "");  // as the launcher does
  }
}

TEST(Journey, EveryListedGuideOpens) {
  const auto read = [](const std::string& choice) { return choice + "\rn\r\re"; };
  std::string keys = "\r" + read("2") + "1\r";
  // Row 1 leads to a second list with the six parts, so part 3 is sent as 1, Return, 3. The other
  // rows open their guide directly.
  for (int part = 1; part <= 6; ++part) keys += read("1\r" + std::to_string(part));
  for (int row = 2; row <= 14; ++row) keys += read(std::to_string(row));
  const Outcome run = Workplace().Run("dv-text", keys);
  EXPECT_FALSE(run.Saw("Fataler Fehler"));
  EXPECT_TRUE(run.Saw("Programmsystem TOVIS2 Teil 6"));
  EXPECT_TRUE(run.Saw("Programmsystem SKALUN"));
}

// The viewer never shows a guide's first line, cuts every line at 79 characters and takes 555 lines.
TEST(Journey, EveryListedGuideIsShippedToBeReadWhole) {
  const Workplace place;
  std::vector<std::string> guides{"text-a.doc",   "textfumo.doc", "text-1ft.doc",
                                  "text-kon.doc", "text-kpl.doc", "text-fas.doc",
                                  "text-1.doc",   "textwink.doc", "text-tr.doc"};
  for (int part = 1; part <= 6; ++part) guides.push_back("textt2-" + std::to_string(part) + ".doc");
  for (const std::string& guide : guides) {
    SCOPED_TRACE(guide);
    // Stops here if the guide is missing, before it is read.
    ASSERT_TRUE(place.Has(guide));
    const std::vector<std::string> lines = Split(place.Read(guide), '\n');
    EXPECT_EQ(lines.front(), "");
    EXPECT_LE(lines.size(), 555);
    // Counts characters, not bytes: an umlaut takes two bytes in UTF-8 but one column on the
    // screen.
    for (const std::string& line : lines) EXPECT_LE(Decode(line).size(), 79) << line;
  }
}

}  // namespace
}  // namespace dravok
