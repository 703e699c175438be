/*
 * Runs the whole program on typed keys and compares what it shows and prints. The key strings
 * build on one another, each leading one or more pages further, so a question added to or dropped
 * from a page shifts all the input behind it. One test follows a plate to its printed sheets, one
 * checks where refusals lead, and one goes through the menu a second time with a changed plate.
 */
#include "tests/harness/workplace.h"

namespace dravok {
namespace {

// A single key press without return, for the places where the program just waits.
const std::string Key = " ";
// Empty answers keep the defaults, here a member of 400 × 400 mm, and the last return goes on to
// the next page.
const std::string ToLoads = Key + "\r\r\r";
// Moment, shear, normal force, eccentricity and outer distance, in the order of the questions.
const std::string ToPlate = ToLoads + "-4\r20\r10\r20\r75\r\r";
// The empty answer after the height belongs to a question of its own, which the refusal test
// answers with "ja".
const std::string ToBolts = ToPlate + "250\r\r200\r\r";
const std::string ToAnchorage = ToBolts + "16\r2\r2\r\r";
// Length, projection and bent end, then the return that goes on. The key at the end leaves the
// proof page, which waits for one.
const std::string ToThickness = ToAnchorage + "340\r10\rw\r\r" + Key;
const std::string ToMenu = ToThickness + "20\r\r" + Key + Key;

// ΣH = 10 + 20 + 7.5 kN; k = 1 + 40 / 136; T = 20 k / 4; Z = 30 k / 2 + 3000 / (186 × 4).
const std::string FirstSheet =
    "\033l\001   Geschweißte Verbindungen im Betonfertigteilbau : KONTAKTPLATTEN\n"
    "   -------------------------------------------------==============\n"
    "\n"
    "   Fertigteil - Querschnitt :\n"
    "   --------------------------\n"
    "   Breite (mm)            =  400 \n"
    "   Tiefe (mm)             =  400 \n"
    "\n"
    "   Material - Güten :\n"
    "   ------------------\n"
    "   Betongüte B45 und Stahlgüte St37 sowie BSt500 liegen im LF H vor !\n"
    "\n"
    "   Äußere Lasten :\n"
    "   ---------------\n"
    "   Moment (kNm)           = -4 \n"
    "   Querkraft (kN)         =  20 \n"
    "   Horizontalkraft (kN)   =  10 \n"
    "\n"
    "   Last - Exzentrizitäten :\n"
    "   ------------------------\n"
    "   Außermitte zur Symmetrieachse (mm)      =  20 \n"
    "   Abstand Lastangriff, außen (mm)         =  75 \n"
    "\n"
    "   Kontaktplatten - Geometrie\n"
    "   ==========================\n"
    "   Vorgabe Platten - Höhe (mm)                 =  250 \n"
    "           --------------                        ----\n"
    "   Gewählte Platten - Breite (mm)              =  200 \n"
    "            ----------------                     ----\n"
    "   max. Beton-Spannung =  0.075 < zul. =  1.286  kN/cm2\n"
    "\n"
    "   Dimensionierung der Verankerungs - Stähle : BOLZEN\n"
    "   ==================================================\n"
    "   Vorgabe Bolzen - Durchmesser (mm)              =  16 \n"
    "   Vorgabe Bolzen - Anzahl, pro Reihe  (Stück)    =  2 \n"
    "   Vorgabe Bolzen - Reihen, untereinander (Stück) =  2 \n"
    "   Gewählt wurden  4  Bolzen  d= 16  mm  =   8.0 cm2\n"
    "                  ----------------------\n"
    "   Erf. Randabstand der Bolzen zur Kontaktplatte =  32  mm\n"
    "   Erf. Achsabstand der Bolzen, untereinander    =  64  mm\n"
    "\n"
    "   Beanspruchung der Bolzen :\n"
    "   --------------------------\n"
    "   Max T , Abscheren    =    6.5 kN\n"
    "   Max Z , Zug          =   23.4 kN\n"
    "\n"
    "   Verankerung der Bolzen :\n"
    "   ------------------------\n"
    "   Erf. Verankerungstiefe L1, gerade       =  440 mm   oder\n"
    "        > Fertigteiltiefe, muß abgewinkelt werden !\n"
    "   Erf. Verankerungstiefe L1, Schlaufe     =  220 mm   mit\n"
    "   Biegerollen - Durchmesser  D br         =   64 mm\n"
    "   Vorgabe Verankerungstiefe = Bolzenlänge (mm) =  340 \n"
    "                               -----------------------\n"
    "   Auskragende Länge des Bolzens  f  (mm)       =  10 \n"
    "   Bolzen gerade/Winkel - Ende (g/w)            = w\n"
    "\f\033x";

// Zul T = 27 × 16^2.1 / 1365; Zul Z = 1.3 / 700 × π × 16 × 340; σ1 = 5.5 / 0.561 + 10 / 8.04;
// 281 cm³ of bolts and 1000 cm³ of plate.
const std::string SecondSheet =
    "\033l\001   Nachweise der Bolzen :\n"
    "   ======================\n"
    "   nach einem Aufsatz in einer Fachzeitschrift von 1983\n"
    "   Nachweis auf Abscheren :\n"
    "   Zul T = beta r / 3 * ((d ^ 2.1) / (333 + f * 12.2)) * alpha * alpha\n"
    "   Zul T =    6.7 kN > vorh. Max T=    6.5 kN\n"
    "   Nachweis auf Zug :\n"
    "   Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l\n"
    "   Zul Z =   31.7 kN > vorh. Max Z=   23.4 kN\n"
    "\n"
    "   Platten - Dicke :\n"
    "   =================\n"
    "   lt. Typisierte Verbindungen im Stahlhochbau : Nr. IHE9 Kap. 6.2 Tab. 3 :\n"
    "   erf. Platten - Dicke          =   16 mm\n"
    "   lt. Elastische Berechnung (Nährung) :\n"
    "   erf. Platten - Dicke          =   12 mm\n"
    "   Vorgabe der Platten - Dicke (mm)        =  20 \n"
    "               ---------------------------------\n"
    "\n"
    "   Schweiß - Naht  Stärke :\n"
    "   ========================\n"
    "   Zur Ausführung kommen Kehlnähte.\n"
    "   a Kehl    >=   4 mm            a Kehl    <=   8 mm\n"
    "   Vorschlag :  a Kehl =  4  mm\n"
    "                ----------------\n"
    "   Sigma 1 = M/W + N/Aw   =  11.0    Sigma 2 = Q/Aw         =   2.5 Kn/cm2\n"
    "   Sigma 3 = Sigma V      =  11.3    Spannungen alle < zul. =  13.5 Kn/cm2\n"
    "\n"
    "           System - Skizze   Kontakt - Platte      10.1 kg\n"
    "           ==================================\n"
    "      2 x 6  Stück\n"
    "\n\f\033l\001";

// Follows one plate from the first question to the printed sheets. The piece count is typed as "2
// x 6" and must come out unchanged, since the menu treats it as text.
TEST(DvKontp, DesignsSketchesAndPrintsAPlate) {
  const Outcome run = Workplace().Run("dv-kontp", ToMenu + "1\r2 x 6\r\rj\r\r\r\r\r" + "\r3\r");

  EXPECT_EQ(run.ExitStatus, 0);
  // The first sheet may have other output before it, but nothing may follow the second.
  EXPECT_THAT(run.Printed, AllOf(HasSubstr(PrinterBytes(FirstSheet)), EndsWith(PrinterBytes(SecondSheet))));
  EXPECT_EQ(run.Pages().size(), 2);
  // With its borders the frame is 41 columns wide for a plate of 200 mm, that is 5 mm per column.
  const Frame sketch = run.ScreenWith("System - Skizze");
  EXPECT_EQ(sketch.Row(2), Blanks(9) + "╔" + Repeat("═", 39) + "╗");
  for (const int row : {7, 16})
    EXPECT_EQ(sketch.Row(row), "         ║         ∙                   ∙         ║");
  // The copy for the printer draws the same plate narrower, 20 columns between the borders instead
  // of 39.
  const Frame hardcopy = run.ScreenWith("╔");
  for (const int row : {6, 17}) EXPECT_EQ(hardcopy.Row(row), "         ║    ∙          ∙    ║");
  EXPECT_EQ(hardcopy.Row(22), Blanks(9) + "╚" + Repeat("═", 20) + "╝");
}

// Each case is typed keys, the message they must cause and a text of the page that must follow.
TEST(DvKontp, EachRefusalLeadsToItsPage) {
  const std::string section = "Fertigteil - Querschnitt :";
  const std::string loads = "Äußere Lasten";
  const std::string plate = "Kontaktplatten - Geometrie";
  const std::string bolts = "Dimensionierung";
  const std::string anchorage = "Verankerung der Bolzen";
  const std::string too_small = "Platten - Größe ist NICHT ausreichend ! NEU wählen !";
  // Some cases sit right at a limit. A plate 64 mm wide with 16 mm bolts has a lever arm of 64 - 2
  // × 32 = 0 and leads back to the plate, but a member 120 mm wide leads back to the section, as
  // no plate would help there. Counts of -2 and -2 multiply to 4 and still have to be refused. A
  // projection of 12 mm lowers the allowable shear to 6.3 kN, just under the 6.5 present, and a
  // straight end lowers the allowable tension to 22.2. A load of 3E38 overflows and restarts at
  // the loads.
  const std::array<std::string, 3> cases[] = {
      {Key + "\r59\r", "Querschnitt ist nicht ausreichend", section},
      {ToLoads + "\r\r\r", "So kann ich keine Kontakt - Platte rechnen", loads},
      {ToLoads + "3E38\r\r\r\r\r\r250\r", ErrorReportText, loads},
      {ToPlate + "59\r", "Platten - Höhe >=60 mm", plate},
      {ToPlate + "250\rja\r401\r", "breiter als Fertigteil", plate},
      {ToPlate + "250\r\r11\r", too_small, plate},
      {ToLoads + "\r20\r\r\r\r\r250\r\r0\r", too_small, plate},
      {ToBolts + "3\r2\r2\r", "Durchmesser >= 4 mm", bolts},
      {ToBolts + "16\r1\r1\r", "Gesamt-Anzahl >= 2 Stück", bolts},
      {ToBolts + "16\r-2\r-2\r", InputErrorText, bolts},
      {ToBolts + "16\r2\r1.5\r", InputErrorText, bolts},
      {ToBolts + "16\r4\r2\r", "Zul. Bolzen Anzahl pro Reihe = 3  > vorhanden", plate},
      {ToBolts + "16\r2\r4\r", "Zul. Bolzen Reihen, untereinander = 3  > vorhanden", plate},
      {ToPlate + "250\r\r64\r\r16\r1\r2\r", too_small, plate},
      {ToPlate + "60\r\r400\r\r16\r2\r1\r", too_small, plate},
      {Key + "120\r\r\r1\r\r\r\r\r\r250\r\r100\r\r8\r1\r2\r", too_small, section},
      {ToAnchorage + "79\r", "Bolzenlänge muß >=  80  mm betragen", anchorage},
      {ToAnchorage + "340\r-1\r", InputErrorText, anchorage},
      {ToAnchorage + "340\r12\rw\r\r", "Zul T =    6.3 kN < vorh. Max T=    6.5 kN", plate},
      {ToAnchorage + "340\r10\rg\r\r", "Zul Z =   22.2 kN < vorh. Max Z=   23.4 kN", plate},
      {ToThickness + "4\r", "Dicke soll >=    5 mm betragen", "Vorgabe der Platten - Dicke"},
      {ToThickness + "15\r", "Achtung :  Platten - Dicke sollte >=   16 mm", "Spannungen alle <"},
      {ToThickness + "5\r1\r", "Vorgabe der Platten - Dicke (mm)     <    5> =", "Korrektur"},
      {ToPlate + "400\r\r200\r\r16\r2\r2\r\r340\r10\rw\r\r 8\r\r", "nicht mehr möglich", plate},
  };
  // In the last case the blank before the 8 is the key that the proof page waits for, not a part
  // of the number.
  for (const auto& [keys, message, page] : cases) {
    // One more return follows the refused answer, so that the run gets past the message.
    const Outcome run = Workplace().Run("dv-kontp", keys + "\r");
    EXPECT_TRUE(run.Saw(message));
    // The screen is cleared before a page is run, so the text left at the end tells where the
    // refusal led.
    EXPECT_THAT(run.Screen.Text(), HasSubstr(page)) << message;
  }
}

// Calls off printing in two ways, then designs a second position in the same run. The Connection
// outlives the return to the section page, so empty answers take over the first position's values.
TEST(DvKontp, PrintingCanBeCalledOffAndTheNextPositionKeepsTheValues) {
  // The first attempt asks for a correction after the piece count, the second declines the print
  // job with "n". Both must return to the menu with nothing printed.
  const std::string called_off =
      "1\r5\r2\r"
      "1\r5\r\rn\r\r";
  // Only the plate's width of 300 mm and the 3 bolts per row are typed anew. The 11 returns before
  // 300 pass the section (3), the loads (6), the height and the question after it.
  const std::string wider = "2\r\r\r\r\r\r\r\r\r\r\r\r300\r\r\r3\r\r\r\r\r\r\r" + Key + "\r\r" + Key + Key;
  // The menu ends on any number but 1 and 2, so 7 works like 3.
  const Outcome run = Workplace().Run("dv-kontp", ToMenu + called_off + wider + "7\r");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Printed, "");
  // 422 cm³ of bolts and 1500 cm³ of plate.
  const Frame sketch = run.ScreenWith("System - Skizze");
  // 1922 cm³ × 0.00785 kg = 15.1 kg, with the thickness of 20 mm kept from the first position.
  EXPECT_THAT(sketch.Row(1), EndsWith(" 15.1 kg"));
  // The plate is now 59 columns wide between its borders, against 39 before, and shows three bolts
  // in the row.
  EXPECT_EQ(sketch.Row(7), "         ║         ∙                   ∙                   ∙         ║");
}

}  // namespace
}  // namespace dravok
