/*
 * Asks for the screen mode and the printer type, writes each to its file, and starts outside
 * utilities on request. The screen mode page is a loop that lists the file, offers the analysis
 * program and then the presets, so each change is listed again before the next question. The
 * printer page writes once, after the answer is confirmed. The instruction pages share one layout,
 * which leaves the cursor below the text and the colour set for the question that has to follow.
 */
#include "shell/dv-text/setup_dialog.h"

#include "shell/dv-text/doc_screens.h"
#include "toolbox/printer_codes.h"
#include "toolbox/prompts.h"
#include "toolbox/screen_mode_file.h"

namespace dravok::text {
namespace {

// The two modes are keys into ScreenModeTable, which supplies the rest of the record: 640 by 350
// for 9 and 720 by 348 for 3.
constexpr int EgaMode = 9;
constexpr int HerculesMode = 3;

// Lets the command interpreter print the file below three lines of its own. The file's two heading
// lines then stand in rows 4 and 5, mode to height in rows 6 to 10, and the five colour numbers
// from row 11 on. A longer heading here or in the file would shift the rows that are blanked.
void ShowScreenModeFile(Machine& machine) {
  Console& console = machine.Screen;
  console.Clear();
  console.SetColour(ItemColour);
  console.Lines({"   Vorhandene Grafikeinstellung :", "   ------------------------------", ""});
  RunCommand(machine, "type scr-modi.sys");
  console.Line();
  // The colour numbers at the end of the listing make way for the questions.
  for (int row = 11; row <= 16; ++row) BlankAt(console, row, 1, 24);
  console.SetColour(ItemColour);
}

bool WantsAnalysis(Console& console) {
  // Row 13 lies in the blanked area, so the question takes the place of the colour numbers with
  // two empty rows above it.
  console.Locate(13);
  return console.AskNumber("   Soll Grafik-Analyse durchgeführt werden ? (Ja=1,Nein=0)  ") == 1;
}

float AskPreset(Console& console) {
  console.Lines({
      "",
      "",
      "   Andere Grafikeinstellung wählen ?",
      "   ---------------------------------",
      "   vorhandene Grafik belassen    = 0",
      "   EGA Grafik wählen             = 1",
      "   HERCULES Grafik wählen        = 2",
      "   ---------------------------------",
  });
  return console.AskNumber("   Ihre Wahl (0/1/2)             = ");
}

void WritePreset(int mode) {
  SaveRecord(ScreenModeFile, [&](RecordWriter& out) {
    // This form writes the numbers without blanks around them, as in "9", where the analysis
    // program's form gives " 12 ".
    WriteScreenModeRecord(out, ScreenModeTable(mode), ScreenModeForm::Digits);
  });
}

// Leaves the colour for the page's question.
void ShowInstructions(Console& console, std::string_view heading, int rule_length,
                      std::initializer_list<std::string_view> lines) {
  console.Clear();
  console.SetColour(ItemColour);
  console.Lines({"", heading});
  console.Rule("-", rule_length);
  console.Line();
  console.SetColour(TextColour);
  console.Lines(lines);
  console.SetColour(ItemColour);
}

// Returns the number as typed; the confirmation in SetUpPrinterType is what lets the user correct
// it.
float AskPrinterType(Console& console) {
  // clang-format off
  ShowInstructions(console, "Installation Drucker Treiber:", 29, {
      "An diser Stelle können verschiedene Drucker-Treiber ausgewählt werden:",
      "        Überprüfen Sie die eingestellte Druckerkonfiguration.",
      "                      Standart Drucker ist Typ 1!",
      "",
      "             Epson Familie I LX,FX         Typ = 1",
      "             IBM Proprinter                Typ = 2",
      "             Epson Familie II LQ           Typ = 3",
      "",
      "Ist Ihr Drucker nicht aufgeführt probieren Sie Typ 1, dann Typ 2.",
      "  Und überprüfen Sie die Emulationsmöglichkeiten Ihres Druckers!",
      "",
      "",
  });
  // clang-format on
  return console.AskNumber("Gewünschter Druckertyp bitte angeben.  Typ (1/2/3)  = ");
}

}  // namespace

void SetUpScreenMode(Machine& machine) {
  while (true) {
    ShowScreenModeFile(machine);
    if (WantsAnalysis(machine.Screen)) {
      RunCommand(machine, "scr-modi");
      // Starts the loop again so that the user sees what the analysis wrote before being asked
      // about presets.
      continue;
    }
    const float choice = AskPreset(machine.Screen);
    // A preset is written and the loop goes on, which shows the new file. An answer from 0 to 3
    // other than 1 and 2 ends the page and keeps the file; -1 or 4 brings the whole page again,
    // with the analysis question first.
    if (choice == 1 || choice == 2) {
      WritePreset(choice == 1 ? EgaMode : HerculesMode);
    } else if (choice >= 0 && choice <= 3) {
      return;
    }
  }
}

void SetUpPrinterType(Console& console) {
  float type = 0;
  // A positive answer to the confirmation asks for the type again, and each round overwrites
  // `type`. With 2, .5, 7 and Return, the .5 rejects the 2 and the empty answer accepts the 7. The
  // file is not touched before that.
  RepeatUntilConfirmed(console, RepeatOn::AnyPositive, [&] { type = AskPrinterType(console); });
  SaveRecord(PrinterTypeFile, [&](RecordWriter& out) { out.Values(type); });
}

void OfferHardcopyUtility(Machine& machine) {
  // clang-format off
  ShowInstructions(machine.Screen, "Installationsanweisung fuer PLOTTER:", 37, {
      "Das Programm PLOTTER bewirkt eine Hardcopy eines Bildschirms,",
      "der mit einer EGA- oder CGA-Karte laeuft.",
      "Der Befehl lautet: PLOTTER; M; oder; C / R / B; ",
      "M oder C bewirkt einen Mono- oder Farbausdruck.",
      "/R druckt schwarz und weiss, wie auf dem Bildschirm dargestellt.",
      "/B druckt die Hinterdruckfarbe auf dem Farbdrucker.",
      "Nachdem PLOTTER installiert wurde, wird der Ausdruck mit den",
      "Tasten SHIFT und PRT SC oder nur Druck aufgerufen.",
      "PLOTTER verringert den verfügbaren Speicher unter DOS. ",
      "Erlaubt Hardcopy unter EGA - Modus !",
      "",
  });
  // clang-format on
  if (machine.Screen.AskNumber("PLOTTER installieren ? (Ja=1, Nein=0)       ") == 1) {
    // Exactly 1 starts the utility; 0, 2 or an empty answer goes back to the menu without it.
    RunCommand(machine, "plotter");
  }
}

void OfferMouseDriver(Machine& machine) {
  // clang-format off
  ShowInstructions(machine.Screen, "Installationsanweisung fuer MAUS :", 34, {
      "Das Programm MAUS bewirkt eine Mausunterstützung, es können",
      "z.B. Return-abfragen etc. mit Hilfe einer MS-kompatibeln",
      "Maus vereinfacht werden. Einige Pull-Down Menüs werden eben-",
      "falls unterstützt.",
      "Bei der Installation Mausgeschwindigkeiten auf 1 setzen,",
      "weitere Informationen sind in der Installation enthalten.",
      "MAUS verringert den verfügbaren Speicher unter DOS. ",
      "",
  });
  // clang-format on
  if (machine.Screen.AskNumber("MAUS installieren ? (Ja=1, Nein=0)       ") == 1) {
    // The page speaks of MAUS, but the command has this name, and the test for outside utilities
    // looks for it.
    RunCommand(machine, "nivokar");
  }
}

}  // namespace dravok::text
