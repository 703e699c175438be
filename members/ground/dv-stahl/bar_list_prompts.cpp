#include "members/ground/dv-stahl/bar_list_prompts.h"

#include "platform/number_form.h"
#include "platform/text.h"
#include "toolbox/print_job.h"
#include "toolbox/prompts.h"

namespace dravok::stahl {

float BarListAskCorrection(Console& console) {
  console.WriteAt(MessageRow, 1, "Korrektur erwünscht ?  ( 1/2/3/4... , Nein=RET)  = ");
  const float answer = LeadingNumber(console.AskText(" "));
  console.LineAt(MessageRow, 1, Blanks(60));
  return answer;
}

void BarListWaitForKey(Console& console) {
  console.Use(Role::Prompt);
  console.LineAt(MessageRow, 1, "     Weiter durch beliebige Taste ...     ");
  console.ReadKey();
  console.Use(Role::Normal);
  console.Clear();
}

bool BarListAskPrintJob(Session& session) {
  return AskPrintJob(session, [&] { return BarListAskCorrection(session.Screen) == 1; });
}

}  // namespace dravok::stahl
