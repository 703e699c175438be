/*
 * Offers to go on in a CAD program and hands the drawing job over to it. OfferCad asks and, after
 * a yes, explains what to type there, but it starts nothing: its true tells the caller that
 * StartCad may follow. StartCad stores the job's batch line and passes control to dvstart2. The
 * CadJob supplies the texts as well as that line, so both calls should get the same one.
 */
#include "toolbox/cad_handover.h"

#include "toolbox/prompts.h"

namespace dravok {
namespace {

// DVSTART2 takes its command from this file, so the name must be the same on both sides.
constexpr std::string_view CadStartBatch = "dv-wahl2.bat";

void WriteOffer(TextOut& out, const CadJob& job) {
  out.Use(Role::Title);
  out.Lines({"", "             Grafik - Editor  DesignCAD  starten",
             "             -----------------------------------"});
  out.Use(Role::Normal);
  out.Lines({
      "",
      job.Purpose[0],
      job.Purpose[1],
      "",
      "   Anmerkung: DC ist ein Zusatzprogramm, daß für einen Aufpreis",
      "              erworben werden kann (siehe Programm/Preis-Liste)",
      "              Wichtig: DC muß unter  C:\\DC  installiert sein.",
      "",
      "   Der DesignCad Editor kann vollwertig als CAD-Programm eigen-",
      "   ständig genutzt werden! Für Schal- und Bewehrungspläne etc.",
      "",
      "",
  });
}

void WriteInstructions(TextOut& out, const CadJob& job) {
  // Used in the title and again in the advice for a manual start, so both name the same macro.
  const std::string keys = Format("Leerzeile drücken und Eingabe  >>{}<<  !", job.Macro);
  out.Line();
  out.Use(Role::Title);
  out.Lines({"   Im DC2 Editor " + keys, job.MacroResult, "", ""});
  out.Use(Role::Normal);
  out.Lines({
      "Sollte der automatische Programmaufruf von DesignCad nicht",
      "klappen, so liegen Speicherplatzprobleme des Computers vor.",
      "",
      "In diesem Fall beenden Sie das Statikprogramm, und alle weiteren",
      "Programme, die noch aktiv sind, und rufen DesignCad manuell auf.",
      "(z.B. durch :   >cd dc<  return    >dc<  return)",
      "Danach im DC2 Editor " + keys,
      job.Reminder,
      "damit die aktuelle Statische Position der CAD übermittelt wird.",
      "",
      "Wollen Sie anschließend erneut in das Statikprogramm, dann einfach",
      "DesignCad beenden und Aufruf von  >DV<  return .",
  });
}

}  // namespace

bool OfferCad(Console& console, const CadJob& job) {
  console.Clear();
  WriteOffer(console, job);
  const std::string answer = console.AskText("   Start Grafik-Editor erwünscht ?  (Ja=1, Nein=Return) ... ");
  console.EmptyLines(2);
  // An answer that IsYes does not accept, such as the bare Return offered for no, ends here
  // without the instructions.
  if (!IsYes(answer)) return false;
  console.Clear();
  WriteInstructions(console, job);
  // Holds the instructions on the screen until they are read, as the caller goes on after the
  // return.
  WaitForKey(console);
  return true;
}

void StartCad(Session& session, const CadJob& job) {
  // One step: with the batch unwritten, DVSTART2 would run another program's drawing.
  session.Attempt([&] {
    // The batch comes first because dvstart2 reads it once control has passed.
    SaveRecord(CadStartBatch, [&](RecordWriter& out) { out.Line(job.Batch); });
    TransferToProgram(session.Pc, "dvstart2");
  });
}

}  // namespace dravok
