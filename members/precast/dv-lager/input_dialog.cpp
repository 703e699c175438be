/*
 * Takes the user through three screens, for bearing series and thickness, geometry and loads, and
 * turns the answers into a BearingTask. Each page puts its questions to the fields of
 * BearingLastInput, so these serve both as defaults and as the store of what was typed. A
 * converted or checked value goes into the task, and a value without a conversion ends the page
 * through Refuse. The dowel materials are asked for separately, with their codes kept in the same
 * input.
 */
#include "members/precast/dv-lager/input_dialog.h"

#include "members/precast/dv-lager/bearing_report.h"
#include "rcdesign/material_dialog.h"
#include "toolbox/prompts.h"

namespace dravok::lager {
namespace {

// The typed menu numbers stay in input, while task receives what SeriesOf and BearingThicknessOf
// make of them. An unknown type ends the page before the thickness is asked for.
bool SeriesPage(Console& console, BearingLastInput& input, BearingTask& task) {
  WriteScreenHeading(console, "Auswahl Lagertyp und Lagerdicke");
  console.Use(Role::Normal);
  console.Lines({
      "",
      "     Lager TYP             ",
      "     -----------------------",
      "     KRV Typ 610         = 1",
      "     VERAM TOLUK         = 2",
      "     -----------------------",
  });
  AskDefault(console, "     Auswahl Lagertyp <##", input.BearingType);
  const std::optional<Series> series = SeriesOf(input.BearingType);
  if (!series) return Refuse(console);
  task.BearingType = *series;

  console.EmptyLines(2);
  console.Lines({
      "     Lager DICKE             ",
      "     -----------------------",
      "      5 mm               = 1",
      "     10 mm               = 2",
      "     15 mm               = 3",
      "     20 mm               = 4",
      "     -----------------------",
  });
  AskDefault(console, "     Auswahl Lagerdicke <###", input.ThicknessChoice);
  const std::optional<int> thickness = BearingThicknessOf(input.ThicknessChoice);
  if (!thickness) return Refuse(console);
  task.BearingThickness = *thickness;
  return true;
}

bool GeometryPage(Console& console, BearingLastInput& input, BearingTask& task) {
  WriteScreenHeading(console, "Eingaben Lagerbemessung Geometrie");
  console.Use(Role::Result);
  console.Lines({"  Mindest - Maße betragen 2*3cm Überstand + 5cm Lager = 11cm !", ""});
  console.Use(Role::Normal);
  AskDefault(console, "  Balken - Breite im Auflagerbereich    [ cm ]  <####.##", input.BeamWidth);
  AskDefault(console, "  Auflager - Breite im Auflagerbereich  [ cm ]  <####.##", input.SupportWidth);
  // One limit comes from two answers, the beam's width and the support's, so both must be known
  // before the check. An empty result ends the page before the lengths are asked for; the lengths
  // below follow the same pattern.
  const std::optional<float> max_width = MaxBearingSide(input.BeamWidth, input.SupportWidth);
  if (!max_width) return Refuse(console);
  task.MaxBearingWidth = *max_width;

  console.Line();
  AskDefault(console, "  Balken - Länge im Auflagerbereich     [ cm ]  <####.##", input.BeamLength);
  AskDefault(console, "  Auflager - Länge im Auflagerbereich   [ cm ]  <####.##", input.SupportLength);
  const std::optional<float> max_length = MaxBearingSide(input.BeamLength, input.SupportLength);
  if (!max_length) return Refuse(console);
  task.MaxBearingLength = *max_length;

  console.EmptyLines(2);
  console.Use(Role::Prompt);
  WriteMaxBearingSize(console, "  ", task);
  return true;
}

bool LoadPage(Console& console, BearingLastInput& input, BearingTask& task) {
  WriteScreenHeading(console, "Eingaben Lagerbemessung Belastung");
  console.Use(Role::Normal);
  AskDefault(console, "  Balken - Auflast = max. Querkraft im Auflager [ KN ]    <#####.##",
             input.VerticalLoad);
  // A load of 0 is refused here, whereas the horizontal force below may be 0 because it is an
  // optional action.
  if (input.VerticalLoad <= 0) return Refuse(console);
  task.VerticalLoad = input.VerticalLoad;

  console.Line();
  AskDefault(console, "  ggf.  max. Horizontalkraft im Auflager        [ KN ]    <#####.##",
             input.HorizontalForce);
  if (input.HorizontalForce < 0) return Refuse(console);

  console.EmptyLines(2);
  AskDefault(console, "  Auflager Winkel Verdrehung                    [ °/rad ]  <###.###",
             input.RotationAngle);
  // The task carries the class found for the angle, not the angle itself, which stays in input as
  // the next default.
  const std::optional<float> rotation_class = RotationClassOf(input.RotationAngle);
  if (!rotation_class) return Refuse(console);
  task.RotationClass = *rotation_class;

  console.EmptyLines(2);
  console.Use(Role::Prompt);
  WriteRotationClass(console, "  ", task.RotationClass);
  return true;
}

}  // namespace

BearingTask AskBearingTask(Session& session, BearingLastInput& input) {
  BearingTask task;
  // The order matters to the user alone, since no page reads a task field set by an earlier one. A
  // page that is repeated starts on a fresh screen and offers the answers just given, because
  // input is shared by all rounds.
  for (const auto page : {SeriesPage, GeometryPage, LoadPage}) {
    RepeatUntilConfirmed(session.Screen, RepeatOn::AnyPositive, [&] {
      session.ClearToScreenMode();
      return page(session.Screen, input, task);
    });
  }
  return task;
}

// The two codes travel to AskMaterials as a pair and are copied back afterwards, so that the
// answers become the defaults of the next round.
Materials AskDowelMaterials(Console& console, BearingLastInput& input) {
  MaterialCodes codes{input.DowelConcrete, input.DowelSteel};
  const Materials materials = AskMaterials(console, codes, {.RefusedSteelRepeatsPage = true});
  input.DowelConcrete = codes.Concrete;
  input.DowelSteel = codes.Steel;
  return materials;
}

}  // namespace dravok::lager
