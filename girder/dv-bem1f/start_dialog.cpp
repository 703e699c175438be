/*
 * Prepares a girder job from the user's answers and from the files that other programs have left.
 * The span comes first, since the section forces and the sections are both read against its
 * effective length. Then materials and axial force are asked for, starting from stored defaults,
 * and saved for the next run. The overview screen needs the finished job, with its sections and
 * weight record.
 */
#include "girder/dv-bem1f/start_dialog.h"

#include "girder/design_input.h"
#include "girder/design_input_dialog.h"
#include "girder/span_dialog.h"
#include "toolbox/prompts.h"

namespace dravok::girder::bem1f {
namespace {

void ShowSpan(Session& session, const SpanGeometry& span) {
  BeginSpanPage(session, "Einfeldträger Bemessung nach DIN 1045");
  Console& console = session.Screen;
  console.Line();
  console.Line("Lichte Spannweite          [ m ]   {}", span.ClearSpan);
  console.Line();
  console.Line("Auflagerlänge              [ m ]   {}", span.GirderBearingLength);
  WriteEffectiveSpan(console, span);
  console.Line();
  WaitForKey(console);
}

void AskAxialForcePage(Console& console, float& axial_force) {
  // The page is drawn inside the repeated step, so an unconfirmed answer brings back a fresh page
  // with its hints, not another prompt below the old one.
  RepeatUntilConfirmed(console, [&] {
    BeginForcesPage(console);
    console.Lines({
        "Schnittgrößen werden im Programm      DV-EINFT.EXE  ermittelt.",
        "",
        "Querschnittsdaten werden im Programm  DV-QUER1.EXE  bestimmt.",
        "",
        "",
        "Zusätzlich möglich :",
        "",
        "           Zug/Vorspannung = +    Druck = -",
        "",
    });
    AskAxialForce(console, axial_force);
  });
}

void AskDesignInput(Session& session, GirderJob& job) {
  SectionDesignInput input = ReadSectionDesignInput(session.OpenDefaults(SectionDesignInputFile));
  const MaterialPageRules rules{.LargestConcreteCode = 10,
                                .LargestSteelCode = 200,
                                .EmptyLineAfterAnswers = false,
                                .StoredCodes = input.Codes};
  job.Materials = AskMaterials(session.Screen, input.Codes, rules);
  AskAxialForcePage(session.Screen, input.AxialForce);
  job.AxialForce = input.AxialForce;
  // The chosen materials go back into the input as plain numbers, the concrete by its grade and
  // the steel by BetaS, so that the next run can offer them.
  input.Codes = {static_cast<float>(job.Materials.Concrete.Grade), job.Materials.BetaS};
  SaveOrReport(session, SectionDesignInputFile, WriteSectionDesignInput, input);
}

void ReadGirder(Console& console, GirderJob& job) {
  const float span = job.Span.EffectiveSpan();
  console.Clear();
  console.Use(Role::Result);
  console.Lines({"", "                          Bitte warten !"});
  console.Lines({"", "                     Lesen der Schnittgrößen..."});
  // The notice comes before its read, so the screen names the step under way. The span passed here
  // must be the effective one, as for the sections below.
  job.Forces = ReadSectionForces(OpenRecord(SectionForcesFile), span);
  console.Lines({"", "                    Lesen der Querschnittsdaten..."});
  job.Girder = FromEndToEnd(ReadSectionList(OpenRecord(GirderSectionListFile)), span);
  console.Lines({"", "                        Lesen der Trägerdaten..."});
  job.Weight = ReadGirderWeight(OpenRecord(GirderWeightFile));
}

}  // namespace

GirderJob PrepareJob(Session& session) {
  // The span file is read before a page is shown, so a missing or damaged one ends the preparation
  // before the user has typed anything.
  GirderJob job{ReadValidSpanGeometry(OpenRecord(SpanGeometryFile))};
  ShowSpan(session, job.Span);
  AskDesignInput(session, job);
  ReadGirder(session.Screen, job);
  return job;
}

void ShowOverview(Console& console, const GirderJob& job) {
  console.Clear();
  console.Use(Role::Title);
  console.Line();
  console.Line("Bemessung nach DIN 1045        Trägerlänge####.## m", job.Weight.Length);
  console.Lines({"-----------------------", ""});
  console.Line("{}  mit{}Querschnitt(en)", GirderTypeName(job.Girder.Type),
               static_cast<int>(job.Girder.Sections.size()));
  console.EmptyLines(2);
  console.Use(Role::Result);
  console.Lines(
      {"         Nachfolgend wird das max. Feldmoment und", "               die max. Querkraft bemessen!"});
  WaitForKey(console);
}

}  // namespace dravok::girder::bem1f
