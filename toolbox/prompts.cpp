/*
 * Puts questions, waits and error reports on one fixed row of the screen and turns typed answers
 * into numbers, texts or decisions. Errors share one path that warns, waits for Return and gives
 * the cursor back to the dialog, so a page can go on after a report. The questions with a default
 * change the caller's value only when something was typed.
 */
#include "toolbox/prompts.h"

#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok {
namespace {

// The dialog goes on one row below where it stood.
void Interrupt(Console& console, std::string_view message, int blanked_width) {
  console.Use(Role::Warning);
  // The prompt moves the cursor to the message row, so the old row is kept: a dialog stopped on
  // row 15 goes on at row 16.
  const int row = console.Row();
  AskOnMessageRow(console, message, blanked_width);
  console.LineAt(row, 1, "");
  console.Use(Role::Normal);
}

}  // namespace

std::string AskOnMessageRow(Console& console, std::string_view message, int blanked_width) {
  console.WriteAt(MessageRow, 1, message);
  std::string answer = console.AskText(" ");
  console.LineAt(MessageRow, 1, Blanks(blanked_width));
  return answer;
}

void WaitForKey(Console& console) {
  console.Use(Role::Prompt);
  console.LineAt(MessageRow, 1, "     Weiter durch beliebige Taste ...          ");
  console.ReadKey();
  console.Use(Role::Normal);
}

void ShowInputError(Console& console) {
  Interrupt(console, "A C H T U N G  !      Fehler  ,  RETURN drücken ...", 58);
}

float AskCorrection(Console& console) {
  console.Use(Role::Prompt);
  const std::string answer = AskOnMessageRow(console, "Korrektur erwünscht ?  (Ja=1, Nein=RET)  = ", 58);
  console.Use(Role::Normal);
  return LeadingNumber(answer);
}

void ErrorTrapHandler(Console& console, const RuntimeError& error) {
  // The number shown is the enumerator's own value; a missing file, for one, gives 53.
  const int number = static_cast<int>(error.Kind());
  const int unknown_location = 0;
  console.ShowNotice(error.what());
  Interrupt(console,
            Format("A C H T U N G  ! Fehler {} in {} !  RETURN drücken ...", number, unknown_location), 70);
}

bool Refuse(Console& console) {
  ShowInputError(console);
  // The false tells RepeatUntilConfirmed to run the page again without asking for a correction.
  return false;
}

bool WantsCorrection(Console& console, RepeatOn rule) {
  const float answer = AskCorrection(console);
  // An answer of 0.5 repeats the page only under this rule; 1.5 does so under OneOrMore as well,
  // but not under One.
  if (rule == RepeatOn::AnyPositive) return answer > 0;
  return rule == RepeatOn::OneOrMore ? answer >= 1 : answer == 1;
}

float InputDefault(std::string_view answer, float value) {
  // A typed 0 is an answer and replaces the value, and so does a text without a number, which
  // gives 0.
  return answer.empty() ? value : LeadingNumber(answer);
}

void AskDefault(Console& console, std::string_view layout, float& value, std::string_view prompt) {
  console.Write(layout, value);
  value = InputDefault(console.AskText(prompt), value);
}

void AskDefault(Console& console, std::string_view layout, std::string& text, std::string_view prompt) {
  console.Write(layout, text);
  if (std::string answer = console.AskText(prompt); !answer.empty()) text = std::move(answer);
}

bool IsYes(std::string_view answer) {
  return answer == "j" || answer == "J" || answer == "1";
}

bool IsNo(std::string_view answer) {
  return answer == "n" || answer == "N";
}

void BlankAt(Console& console, int row, int column, int width) {
  // Writing the blanks moves the cursor, so it is set back afterwards.
  console.WriteAt(row, column, Blanks(width));
  console.Locate(row, column);
}

}  // namespace dravok
