/*
 * Installs the build into a scratch directory and starts the launcher there from small shell
 * scripts, first without and then with a directory argument.
 */
#include "tests/harness/workplace.h"
#include "tests/jobs/menu_keys.h"

namespace dravok {
namespace {

TEST(Launcher, InstalledItPreparesADirectoryAndOpensWithTheMenu) {
  Workplace place;
  // Keeps the launcher's default directory, heim/dravok, inside the test's own place.
  place.Environment["HOME"] = place.Path("heim").string();
  const auto run_script = [&](std::string_view commands, std::string_view keys) {
    place.WriteScript("skript", commands);
    return place.Run(place.Path("skript").string(), keys);
  };
  const std::string install = "'" DRAVOK_CMAKE "' --install '" DRAVOK_BUILD "' --prefix vorher";
  // Moving the tree after the install shows that no path from the install is relied on; the blank
  // in the new name and the link test how the launcher finds its files.
  ASSERT_EQ(run_script(install + " && mv vorher 'mein ort' && ln -s 'mein ort/bin/dravok' .", "").ExitStatus,
            0);

  const Outcome first = run_script("exec ./dravok", KeysToChoose("dv-bewst"));
  EXPECT_THAT(first.Screen.Text(), HasSubstr("D V - B E W S T"));
  EXPECT_EQ(place.ReadBytes("heim/dravok/text-a.doc"), place.ReadBytes("text-a.doc"));

  place.Write("Halle 1/BRIEFKOPF.TXT", "Mein Büro\n");
  // This stored choice would start DV-BEWST first. The menu on the screen shows that the launcher
  // has emptied it, while the letterhead written above must survive.
  place.Write("Halle 1/dv-wahl.bat", "DV-BEWST DV-MB\n");
  const Outcome second = run_script("exec ./dravok 'Halle 1'", "");
  EXPECT_THAT(second.Screen.Text(), HasSubstr("Menü Übersicht"));
  EXPECT_EQ(place.Read("Halle 1/briefkopf.txt"), "Mein Büro\n");
}

}  // namespace
}  // namespace dravok
