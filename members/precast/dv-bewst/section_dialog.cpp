/*
 * Asks for the sides of a column and the steel of its two faces, and repeats both until the
 * entries are accepted or the user ends the program. Refused sides, refused steel and a wish for
 * correction all lead back to the first question. The section is returned only after its values
 * have been shown and confirmed.
 */
#include "members/precast/dv-bewst/section_dialog.h"

#include "platform/number_form.h"
#include "toolbox/prompts.h"

namespace dravok::bewst {
namespace {

constexpr float DefaultSide = 40;   // cm
constexpr float SmallestSide = 10;  // cm

// False when the user ends the program.
bool AskSides(Console& console, ColumnSection& section) {
  console.Clear();
  console.Line("Bewehrungsvorschläge für Stützenbemessung bei gegebenen erf. AS");
  console.Rule("=", 63);
  console.Lines({"Stützen - Querschnitt :         Vorgabe 40 cm    Ende=E", "-----------------------"});
  // Read as text so that the same prompt can take the letter that ends the program.
  const std::string width = console.AskText("Breite (cm)           = ");
  if (width == "E" || width == "e") return false;
  // Zero and negative numbers also give 40 cm; only a positive side below 10 cm is left for
  // AskSection to refuse.
  const auto or_default = [](float side) { return side > 0 ? side : DefaultSide; };
  section.ColumnWidth = or_default(LeadingNumber(width));
  section.ColumnDepth = or_default(console.AskNumber("Dicke  (cm)           = "));
  return true;
}

// AS + AS'. Without a second value AS' equals AS; "-" says that AS is the whole.
float AskFaceRequirement(Console& console, std::string_view prompt) {
  const auto [first, second_text] = console.Ask<float, std::string>(prompt);
  // A zero would count as a missing value and double the first one, so "-" becomes a tiny positive
  // number. "12,-" thus gives 12.00 and "10," gives 20.
  const float second = second_text == "-" ? 0.000001f : LeadingNumber(second_text);
  return first + (second > 0 ? second : first);
}

bool AskRequirements(Console& console, ColumnSection& section) {
  console.Lines({
      "Betongüte B45 sowie BSt500 !",
      "",
      "Eingabe der erforderlichen Bewehrung",
      "====================================",
      "Definition:        Summe erf. AS = AS  + AS'",
      "Eingabe durch Komma getrennt       AS  , AS'",
      "Wenn nur Gesamt erf. AS, dann wird AS'= `,-'   ",
  });
  console.Rule("-", 50);
  const float top = AskFaceRequirement(console, "Erforderliche Bewehrung oben  = ");
  const float bottom = AskFaceRequirement(console, "                        unten = ");
  // A face without a positive value takes over that of the other, so 12 and 0 become 12 and 12.
  // Both stay at or below zero only if neither was given, and that is refused.
  section.RequiredTop = top > 0 ? top : bottom;
  section.RequiredBottom = bottom > 0 ? bottom : top;
  if (section.RequiredTop <= 0 || section.RequiredBottom <= 0) return Refuse(console);

  console.Lines({"", "Weitergerechnet wird mit :"});
  console.Rule("-", 50);
  console.Line("Summe der erf. Bewehrung oben  :######.## cm2", section.RequiredTop);
  console.Line("                         unten :######.## cm2", section.RequiredBottom);
  return true;
}

}  // namespace

std::optional<ColumnSection> AskSection(Console& console) {
  ColumnSection section;
  while (AskSides(console, section)) {
    if (section.ColumnWidth < SmallestSide || section.ColumnDepth < SmallestSide) {
      console.Line("Stützen - Querschnitt ist nicht ausreichend !  Bitte NEU wählen!");
      // The next round clears the screen, so the message has to wait for a key.
      WaitForKey(console);
    } else if (AskRequirements(console, section) && !WantsCorrection(console, RepeatOn::AnyPositive)) {
      return section;
    }
  }
  return std::nullopt;
}

}  // namespace dravok::bewst
