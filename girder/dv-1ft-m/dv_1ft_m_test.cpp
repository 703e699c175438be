/*
 * Drives the sub-menu with typed keys and checks its screens, the program each key starts and the
 * CAD step. Each run gets its keys in one string. Files left in a workplace carry over to the next
 * run there, which the CAD test relies on.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

TEST(Dv1ftM, IgnoresOtherKeysAndEndsOnE) {
  Workplace place;
  // Printer output goes to a file here, so that the reset sent on leaving can be read back.
  place.Environment["DRAVOK_PRINTER"] = "port";
  const Outcome run = place.Run("dv-1ft-m", "07x \re");
  const Frame menu = run.ScreenWith("Auswahl Menü");
  EXPECT_EQ(menu.Row(5), "    █████▐███  <Dravok>  Einfeld (Fertigteil)Balken    ███████████▌██████");
  EXPECT_EQ(menu.Row(16), "    █████▐███  Ende der Arbeiten                   = E ▒██████████▌██████");
  EXPECT_EQ(menu.Row(24), "    " + Repeat("█", 69));
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Screen.Row(5), "         Ende  <Dravok>  Einfeld (Fertigteil)Balken");
  EXPECT_EQ(place.ReadBytes("port"), "\033@");
}

TEST(Dv1ftM, StartsTheChosenProgram) {
  const std::pair<const char*, std::string> cases[] = {
      {"1", "DV-QUER2"}, {"2", "DV-QUER1"}, {"3", "DV-EINFT"}, {"4", "DV-QUER2"}, {"5", "DV-BEM1F"}};
  for (const auto& [key, name] : cases)
    EXPECT_EQ(Workplace().Run("dv-1ft-m", key).Screen.Row(10), "   Programmname          : " + name);
}

TEST(Dv1ftM, RunsTheCadBatchOnlyAfterYes) {
  const Workplace place;
  place.Write("dv-wahl2.bat", "dc2-tr\n");
  place.Write("dc2-sch.1ft", "Zustandslinien\n");
  // Copies a file instead of drawing, so the copy shows whether the batch ran.
  place.Write("dc2-sch.bat", "cp dc2-sch.1ft gezeichnet\n");
  // Neither "ja" nor an empty answer starts the batch; the J further down does.
  EXPECT_EQ(place.Run("dv-1ft-m", "6ja\r6\re").ExitStatus, 0);
  EXPECT_EQ(place.Read("dv-wahl2.bat"), "dc2-tr\n");
  EXPECT_FALSE(place.Has("gezeichnet"));

  const Outcome run = place.Run("dv-1ft-m", "6J\r ");
  EXPECT_EQ(run.ExitStatus, 0);
  const Frame advice = run.ScreenWith("Im DC2 Editor");
  EXPECT_EQ(advice.Row(2), "   Im DC2 Editor Leerzeile drücken und Eingabe  >>1ft<<  !");
  EXPECT_EQ(advice.Row(13), "Wichtig: auf jeden Fall muß der Menüpunkt 6 aufgerufen werden,");
  EXPECT_EQ(place.ReadBytes("dv-wahl2.bat"), "dc2-sch\r\n");
  EXPECT_EQ(place.Read("gezeichnet"), "Zustandslinien\n");
}

}  // namespace
}  // namespace dravok
