/*
 * Asks for materials and forces, designs one section for bending and shear, and shows the results.
 * AskAndDesign begins with the stored answers and repeats the questions until the design goes
 * through. DesignSection then shows the parts that have a result and adds the chosen bars, so that
 * the caller can print from the one SectionDesign.
 */
#include "girder/dv-quer2/design_dialog.h"

#include "girder/design_input.h"
#include "girder/design_input_dialog.h"
#include "rcdesign/shear_report.h"
#include "toolbox/prompts.h"

namespace dravok::girder::quer2 {
namespace {

void AskForces(Console& console, SectionDesignInput& input) {
  RepeatUntilConfirmed(console, [&] {
    BeginForcesPage(console);
    AskDefault(console, "max. Moment                      <{}", input.Moment, "> :  M  = ");
    console.Line();
    AskDefault(console, "max. Querkraft                   <{}", input.ShearForce, "> :  Q  = ");
    console.Lines({"", "Zug/Vorspannung = +    Druck = -"});
    AskAxialForce(console, input.AxialForce);
  });
}

SectionDesign Design(const SectionDimensions& dimensions, const Materials& materials,
                     const SectionDesignInput& input) {
  SectionDesign design;
  // An optional left empty is what tells the screens and the printout to pass over this part. With
  // M = 0 an axial force alone starts no bending design.
  if (input.Moment != 0)
    design.Bending = BendingEntry(dimensions, materials, {input.Moment, input.AxialForce});
  if (input.ShearForce != 0) design.Shear = ShearEntry(Release, dimensions, materials, input.ShearForce);
  return design;
}

SectionDesign AskAndDesign(Session& session, const SectionDimensions& dimensions) {
  SectionDesignInput input = ReadSectionDesignInput(session.OpenDefaults(SectionDesignInputFile));
  SectionDesign design;
  Materials materials;
  // The answers are saved before the design is tried, so they outlast a failure. As input lives
  // outside the loop, the next round offers them as defaults.
  do {
    materials = AskMaterials(session.Screen, input.Codes, {.StoredCodes = input.Codes});
    AskForces(session.Screen, input);
    SaveOrReport(session, SectionDesignInputFile, WriteSectionDesignInput, input);
  } while (!session.Attempt([&] { design = Design(dimensions, materials, input); }));
  return design;
}

}  // namespace

bool WantsDesign(Console& console) {
  console.Clear();
  console.Use(Role::Title);
  console.Lines({
      "",
      "Für diesen Querschnitt können zu gegebenen Schnittgrößen",
      "    -  Biegebemessung und",
      "    -  Schubbemessung ",
      "                       nach DIN 1045 durchgeführt werden",
  });
  console.Use(Role::Normal);
  console.Line();
  console.Write("Bemessung erwünscht ? (J/N) ");
  // Whatever is not a no counts as consent.
  return !IsNo(KeyText(console.ReadKey()));
}

SectionDesign DesignSection(Session& session, const GirderSection& section) {
  SectionDesign design = AskAndDesign(session, section.Dimensions);
  Console& console = session.Screen;
  // The area goes over in m², although the dimensions are in cm.
  if (design.Bending) design.Bars = ShowBendingAndChooseBars(console, *design.Bending, section.Values.A);
  if (design.Shear) {
    ShowShearResult(console, Release, *design.Shear);
    WaitForKey(console);
  }
  return design;
}

}  // namespace dravok::girder::quer2
