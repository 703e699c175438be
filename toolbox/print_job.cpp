/*
 * Asks whether to print and for the job lines of the page header, offering the answers of the last
 * run. The answers go straight into the session's page heading, so a header printed later shows
 * them without further copying. The page repeats until no correction is wanted, and only then is
 * the file written.
 */
#include "toolbox/print_job.h"

#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok {
namespace {

constexpr std::string_view PrintJobFile = "drucken.1ft";

void ShowLetterhead(Console& console, const LetterheadLines& letterhead) {
  console.Clear();
  console.Use(Role::Title);
  console.Line("<Dravok>");
  console.Use(Role::Prompt);
  console.Rule("-", 73);
  for (const std::string& line : letterhead) console.Line(Blanks(15) + line);
  console.Rule("-", 73);
  console.EmptyLines(2);
  console.Use(Role::Normal);
}

void AskJob(Console& console, PrintJob& job) {
  AskDefault(console, "Eingaben und Ergebnisse auf Drucker ? (J/N) <{}", job.LastAnswer, " > ");
  console.Line();
  // A no leaves the job lines as they are, so they are saved again and offered next time.
  if (!IsYes(job.LastAnswer)) return;
  AskDefault(console, "Bitte Auftragsnummer angeben  <{}", job.JobNumber, " > ");
  console.Line();
  AskDefault(console, "Bitte Positionsnummer angeben <{}", job.PositionNumber, " > ");
  console.Line();
  console.Line("Auf Wunsch freie Textzeile    :");
  console.Line("     < {} >", job.FreeText);
  if (std::string text = console.AskText("       > "); !text.empty()) job.FreeText = std::move(text);
}

}  // namespace

bool AskPrintJob(Session& session) {
  return AskPrintJob(session, [&] { return WantsCorrection(session.Screen); });
}

bool AskPrintJob(Session& session, const std::function<bool()>& wants_correction) {
  PrintJob& job = session.Report.Heading.Job;
  // The order must match that of the save below, as the values have no names in the file.
  session.OpenDefaults(PrintJobFile).Read(job.LastAnswer, job.JobNumber, job.PositionNumber, job.FreeText);
  do {
    ShowLetterhead(session.Screen, session.Report.Heading.Letterhead);
    AskJob(session.Screen, job);
  } while (wants_correction());
  // A failed save is only reported; the answer still decides about printing.
  session.Attempt([&] {
    SaveRecord(PrintJobFile, [&](RecordWriter& out) {
      out.Values(job.LastAnswer, job.JobNumber, job.PositionNumber, job.FreeText);
    });
  });
  return IsYes(job.LastAnswer);
}

}  // namespace dravok
