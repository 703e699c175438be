/*
 * Draws the page header and the error box, and asks questions that offer the current value as
 * their default. Answers go straight into the caller's variables, so a repeated page offers what
 * was typed last. The pages here begin with ScreenHeader, which clears the screen first.
 * AskToPrint also changes the session's error handling, for the time of the print dialog.
 */
#include "members/ground/fumo/page_parts.h"

#include "platform/text.h"
#include "rcdesign/material_dialog.h"
#include "toolbox/box.h"
#include "toolbox/print_job.h"
#include "toolbox/prompts.h"

namespace dravok::fumo {
namespace {

constexpr int LongestText = 55;

// A text longer than LongestText is accepted and loses its end without a message.
void AskShortText(Console& console, std::string_view layout, std::string& text) {
  AskDefault(console, layout, text, " = ");
  text = Left(text, LongestText);
}

}  // namespace

void ScreenHeader(Console& console, const FootingRecord& record) {
  console.Clear();
  console.Line("<Dravok> * FUMO * Einzelfundament mit/ohne einachsiger Ausmitte * ");
  console.Rule("_", 78);
  console.Write("Auftrag : {}", Left(record.Job, 20));
  console.LineAt(3, 37, "   Position : {}", Left(record.Input.Position, 20));
  console.Line();
}

void FumoErrorHandler(Console& console, const FootingRecord& record, const RuntimeError& error) {
  ScreenHeader(console, record);
  console.Locate(8);
  console.Lines({
      "                       -------------------",
      "                       ! Interner  Fehler !",
      "                       -------------------",
      "",
      "",
      "                    Eingaben bitte überprüfen ...",
  });
  // The text above stands on rows 8 to 13, and the frame goes around it from row 6.
  DrawBox(console, {.Row = 6, .Column = 12, .Height = 10, .Width = 45});
  console.ShowNotice(error.what());
  ShowInputError(console);
}

void AskValue(Console& console, std::string_view layout, float& value) {
  console.Write(layout, value);
  value = console.AskNumberOr(" = ", value);
}

void AskJobAndPosition(Console& console, FootingRecord& record) {
  ScreenHeader(console, record);
  console.Line();
  AskShortText(console, "Auftrag   : <{}>", record.Job);
  AskShortText(console, "Position  : <{}>", record.Input.Position);
  console.EmptyLines(2);
}

float AskSteel(Console& console, float& code, int empty_rows_above) {
  console.EmptyLines(empty_rows_above);
  WriteSteelCodes(console);
  // Asked again further down, the question would push the rest of its page onto the message row.
  const int row = console.Row();
  while (true) {
    // On a second pass this row still holds the refused question and its answer.
    BlankAt(console, row, 1, ScreenColumns);
    // The question works on a copy. With code 4 and the answer 3, the next pass offers 4 again.
    float answer = code;
    AskValue(console, "Stahlgüte   [ 2 / 4 / 5 ]    <{}>", answer);
    console.Line();
    if (const std::optional<float> beta_s = SteelByCode(answer)) {
      code = answer;
      return *beta_s;
    }
    ShowInputError(console);
  }
}

bool AskToPrint(Session& session, const FootingRecord& record) {
  // Only the dialog's end writes its file of defaults. If a missing one led back to the menu like other
  // errors, nothing could ever be printed.
  session.OnError([&](const RuntimeError& error) {
    if (error.Kind() != Fault::FileNotOpen) FumoErrorHandler(session.Screen, record, error);
  });
  const bool prints = AskPrintJob(session);
  // The handler above is for the print dialog alone, so ThrowError takes its place before the
  // caller goes on.
  session.OnError(ThrowError);
  return prints;
}

// Each answer goes to the report as soon as it is typed, so an earlier line cannot be corrected.
// Whatever else belongs on the page must be printed before this call.
void EndPageWithComments(Session& session, const FootingRecord& record) {
  ScreenHeader(session.Screen, record);
  session.Screen.Lines({"", "   3 Zeilen für Kommentare ...", ""});
  for (int number = 1; number <= 3; ++number)
    session.Report.Line(session.Screen.AskText(Format("Zusatztext   # = ", number)));
  session.Report.EndPage();
}

}  // namespace dravok::fumo
