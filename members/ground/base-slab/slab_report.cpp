/*
 * Prints wide headings, turns a steel's yield strength into the text of its tensile strength, and
 * stops with a message if a section needs compression steel.
 */
#include "members/ground/base-slab/slab_report.h"

#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::ground {

void PrintWideHeading(Paper& paper, std::string_view title, std::string_view underline) {
  paper.Send(Code::WideLine);
  paper.Line(title);
  paper.Send(Code::WideLine);
  paper.Rule(underline, Width(title));
}

std::string_view TensileStrengthText(float beta_s) {
  // Every value other than 220 and 420 gives "550".
  if (beta_s == 220) return "340";
  return beta_s == 420 ? "500" : "550";
}

void WarnOfCompressionSteel(Console& console, const RequiredSteel& steel, std::string_view message) {
  if (!steel.NeedsCompressionSteel) return;
  console.Lines({"", message, ""});
  ShowInputError(console);
}

}  // namespace dravok::ground
