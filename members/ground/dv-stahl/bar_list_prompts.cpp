/*
 * Asks for corrections, waits for a key and asks about printing, with the texts of this program.
 */
#include "members/ground/dv-stahl/bar_list_prompts.h"

#include "platform/number_form.h"
#include "toolbox/print_job.h"
#include "toolbox/prompts.h"

namespace dravok::stahl {

float BarListAskCorrection(Console& console) {
  return LeadingNumber(AskOnMessageRow(console, "Korrektur erwünscht ?  ( 1/2/3/4... , Nein=RET)  = ", 60));
}

void BarListWaitForKey(Console& console) {
  console.Use(Role::Prompt);
  console.LineAt(MessageRow, 1, "     Weiter durch beliebige Taste ...     ");
  console.ReadKey();
  // Back to Normal first, so that later output does not take on the prompt's role.
  console.Use(Role::Normal);
  console.Clear();
}

bool BarListAskPrintJob(Session& session) {
  // Only an answer of exactly 1 counts as the wish to correct.
  return AskPrintJob(session, [&] { return BarListAskCorrection(session.Screen) == 1; });
}

}  // namespace dravok::stahl
