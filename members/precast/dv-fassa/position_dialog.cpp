/*
 * Asks for the data of one panel and checks the answers as they come. They go straight into
 * desk.LastTyped, which also supplies the defaults, so another round can start from what was
 * typed. The name comes first because a stored position replaces all the defaults. Later limits
 * use earlier answers: the opening must fit the outline, and the static depth the thickness. The
 * first refused answer ends the questions.
 */
#include "members/precast/dv-fassa/position_dialog.h"

#include <cmath>

#include "members/precast/dv-fassa/panel_bending.h"
#include "toolbox/prompts.h"

namespace dravok::fassa {
namespace {

constexpr std::string_view Prompt = "> : ";

enum class Zero { Allowed, Refused };

bool AskLength(Console& console, std::string_view layout, float& length, Zero zero, float largest) {
  AskDefault(console, layout, length, Prompt);
  // The upper bound is inclusive. A refused answer has already replaced the old length.
  return (zero == Zero::Allowed ? length >= 0 : length > 0) && length <= largest;
}

bool AskName(Console& console, Desk& desk) {
  // The name is typed into a copy, so a refused one does not reach LastTyped.
  std::string name = desk.LastTyped.Name;
  AskDefault(console, "   POSITION                             <{}", name, Prompt);
  name = AsStored(name);
  if (!CanHoldPosition(desk.Positions, name)) return false;
  desk.LastTyped.Name = name;
  if (const PositionRecord* stored = FindPosition(desk.Positions, name)) {
    // Assigning in place keeps AskPosition's reference valid. For a new name, the values typed
    // before stay as defaults.
    desk.LastTyped = *stored;
    console.Lines({"", "   -  POS. IST IN AUFTRAGS-DATEI SCHON VORHANDEN !  -"});
  }
  return true;
}

void AskHeightClass(Console& console, float& height_class) {
  console.Line();
  AskDefault(console, "   GEBÄUDEHOEHE : <8m=1, <20m=2, >20m=3 <{}", height_class, Prompt);
  // 2.5 becomes 3, while 0 or 4 falls back to 1; nothing is refused here.
  height_class = height_class >= 1 && height_class <= 3 ? std::ceil(height_class) : 1;
}

bool AskOutline(Console& console, PositionRecord& p) {
  console.Line();
  return AskLength(console, "   WANDABSTAND      in MTR              <{}", p.WallDistance, Zero::Allowed,
                   1) &&
         AskLength(console, "   ELEMENTBREITE    in MTR.             <{}", p.Width, Zero::Refused, 100) &&
         AskLength(console, "   ELEMENTHOEHE     in MTR.             <{}", p.Height, Zero::Refused, 100);
}

bool AskOpening(Console& console, PositionRecord& p) {
  console.Line();
  return AskLength(console, "   ÖFFNUNG BREITE   in MTR.             <{}", p.OpeningWidth, Zero::Allowed,
                   p.Width) &&
         AskLength(console, "   ÖFFNUNG HÖHE     in MTR.             <{}", p.OpeningHeight, Zero::Allowed,
                   p.Height);
}

bool AskSection(Console& console, PositionRecord& p) {
  console.Line();
  if (!AskLength(console, "   ELEMENTDICKE     in MTR.             <{}", p.Thickness, Zero::Refused, 10))
    return false;
  // Only a missing depth gets the usual one, 0.085 m for a thickness of 0.12 m. At 3.5 cm or less
  // this default is not positive, and AskLength refuses it if it is left unchanged.
  if (p.StaticDepth <= 0) p.StaticDepth = UsualStaticDepth(p.Thickness);
  return AskLength(console, "   STATISCHE HÖHE   in MTR.             <{}", p.StaticDepth, Zero::Refused,
                   p.Thickness);
}

bool AskSupports(Console& console, PositionRecord& p) {
  console.Line();
  // Set before the question, so that 0.1 m is offered; a typed 0 still passes.
  if (p.ScrewDistance <= 0) p.ScrewDistance = 0.1f;
  if (!AskLength(console, "   ABSTAND DRUCKSCHRAUBE  in MTR.       <{}", p.ScrewDistance, Zero::Allowed, 100))
    return false;
  console.Lines({"", "    - Eingabe=0 ==> durchlaufende Verschiftung:'Fassadenband' -"});
  return AskLength(console, "   STÜTZABSTAND           in MTR.       <{}", p.SupportDistance, Zero::Allowed,
                   100);
}

}  // namespace

bool AskPosition(Console& console, Desk& desk) {
  PositionRecord& position = desk.LastTyped;
  console.Clear();
  if (!AskName(console, desk)) return Refuse(console);
  AskHeightClass(console, position.HeightClass);
  const bool is_accepted = AskOutline(console, position) && AskOpening(console, position) &&
                           AskSection(console, position) && AskSupports(console, position);
  // The user is asked about corrections only once all answers have passed.
  return is_accepted ? !WantsCorrection(console) : Refuse(console);
}

}  // namespace dravok::fassa
