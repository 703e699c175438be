/*
 * Asks for the span, the girder type with its number of sections, and the place of each section.
 * Each question runs in a loop that a refused or unconfirmed answer repeats. PlaceSection is
 * called once per section in rising order and gets the position returned for the one before, which
 * keeps the positions in order along the girder.
 */
#include "girder/dv-quer1/geometry_dialog.h"

#include <algorithm>
#include <cmath>

#include "girder/load.h"
#include "girder/span_dialog.h"
#include "platform/number_form.h"
#include "toolbox/prompts.h"

namespace dravok::girder::quer1 {
namespace {

// Each stretch between two sections becomes one load of DV-EINFT.
constexpr int MostSections = MostLoads + 1;

// Gives nothing for a fraction or a number outside the limits; asking again is left to the caller.
std::optional<int> AskWholeNumber(Console& console, std::string_view prompt, int least, int most) {
  const float answer = console.AskNumber(prompt);
  const int number = TruncateToInt(answer);
  if (!IsWhole(answer) || number < least || number > most) return std::nullopt;
  return number;
}

std::optional<int> AskType(Console& console) {
  console.Clear();
  console.Use(Role::Title);
  console.Underlined("Definition der Trägergeometrie - Trägertypen");
  console.Use(Role::Normal);
  console.Lines({
      "",
      "Paralleler Binder                1 Querschnitt(e)   = Typ 1",
      "Pultdachbinder                   2       ''         = Typ 2",
      "Symmetrischer Satteldachbinder   2       ''         = Typ 3",
      "Beliebige Schalform                                 = Typ 4",
  });
  console.Rule("-", 59);
  return AskWholeNumber(console, "Bitte Träger Typ bestimmen  (1/../4)                = ", 1,
                        GirderTypeCount);
}

std::optional<int> AskSectionCount(Console& console) {
  console.Lines({
      "An jeder Stelle mit Querschnittssprüngen 2 Querschnitte definieren !",
      "                    ---------------------=-------------",
      "Erster Querschnitt links neben Querschnittsänderung,",
      "Zweiter Querschnitt im Abstand von ca. 1cm rechts daneben.",
      "",
      "Bei voutenähnlichen kontinuierlichen Querschnittsverlauf je",
      "Querschnittsänderung 1 Querschnitt definieren !",
      "",
  });
  return AskWholeNumber(console, "Bitte Anzahl der Querschnitte bestimmen = ", 2, MostSections);
}

void AnnounceSection(Console& console, int number) {
  console.Clear();
  console.Use(Role::Title);
  console.Line("Nachfolgend wird Querschnitt Nr.{} eingegeben", number);
  console.Rule("-", 50);
  console.Use(Role::Normal);
  console.EmptyLines(2);
}

// Asks for the distance from the start of the girder, not from the last section. The answer must
// lie between the previous section and the end of the span.
float AskPosition(Console& console, int number, float previous_position, float span) {
  float last_entered = previous_position;
  RepeatUntilConfirmed(console, [&] {
    AnnounceSection(console, number);
    console.Line();
    console.Line("zuletzt eingegebene Abschnittslänge =####.## m", last_entered);
    console.Lines({"", "Abschnittslänge wird immer von Trägeranfang aus gemessen.", ""});
    const float position = console.AskNumber("Abschnittslänge bitte eingeben [m]  = ");
    // The comparison is with the section before, not with last_entered, so a mistyped position can
    // be corrected downwards. An equal position is allowed and makes a stretch of zero length.
    if (position < previous_position || position > span + LengthTolerance) return Refuse(console);
    // An answer beyond the span but within the tolerance is pulled back to it, so no section lies
    // outside.
    last_entered = std::min(position, span);
    return true;
  });
  return last_entered;
}

}  // namespace

SpanGeometry AskGirderSpan(Session& session, SpanGeometry defaults) {
  // The answers go into the local copy of the defaults, so a repeated round proposes what was
  // entered last.
  RepeatUntilConfirmed(session.Screen, [&] {
    BeginSpanPage(session, "Einfeldträger Querschnittsermittlung - System");
    AskSpan(session.Screen, defaults, [](float span) { return std::isfinite(span); });
  });
  return defaults;
}

GirderGeometry AskGirderType(Console& console, float span) {
  GirderGeometry geometry{span};
  RepeatUntilConfirmed(console, [&] {
    const std::optional<int> type = AskType(console);
    if (!type) return Refuse(console);
    console.Line();
    // The cast relies on the enumerators having the numbers 1 to 4 shown on the screen.
    geometry.Type = static_cast<GirderType>(*type);
    const std::optional<int> count =
        geometry.Type == GirderType::FreeForm ? AskSectionCount(console) : FixedSectionCount(geometry.Type);
    // A refused count starts again at the type, not only at the count.
    if (!count) return Refuse(console);
    geometry.SectionCount = *count;
    return true;
  });
  return geometry;
}

float PlaceSection(Console& console, const GirderGeometry& geometry, int number, float previous_position) {
  const std::optional<FixedPlace> place = geometry.PlaceOf(number);
  // Only inner sections of a free form have no fixed place and are asked for; the others are
  // announced and wait for a key.
  if (!place) return AskPosition(console, number, previous_position, geometry.Span);
  AnnounceSection(console, number);
  console.Line(place->Name);
  WaitForKey(console);
  return place->Position;
}

}  // namespace dravok::girder::quer1
