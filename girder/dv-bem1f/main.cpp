// DV-BEM1F: the design of the single-span precast girder.
#include "girder/chain.h"
#include "girder/dv-bem1f/governing_design_report.h"
#include "girder/dv-bem1f/intermediate_points_file.h"
#include "girder/dv-bem1f/intermediate_points_report.h"
#include "girder/dv-bem1f/member_dialog.h"
#include "girder/dv-bem1f/result_pages.h"
#include "girder/dv-bem1f/start_dialog.h"
#include "rcdesign/shear_report.h"
#include "toolbox/print_job.h"
#include "toolbox/prompts.h"

namespace dravok::girder::bem1f {
namespace {

constexpr ProgramTitle Title =
    ChainTitle("DV-BEM1F", "2.01", "5.95", "Bemessung von EinFeld(Fertigteil)BalkenQuerschnitten");

// Runs the steps after the governing design, each presented as soon as it is calculated. An
// exception from one step skips those after it, but leaves what has been presented before.
void DesignWholeGirder(Session& session, const GirderJob& job, const GoverningDesign& design,
                       const ChosenBars& bars, ResultPages& pages) {
  Console& console = session.Screen;
  ShowDesigningPoints(console);
  const std::vector<PointDesign> points = DesignIntermediatePoints(job, DiametersOf(bars, design.Support));
  // Saved before the table is presented, so the file does not depend on the pages that follow.
  SaveOrReport(session, IntermediatePointsFile, WriteIntermediatePoints, points);
  pages.PresentPoints(points);
  pages.PresentFurtherResults(ComputeFurtherResults(job, design));

  // The larger of the two support forces, used for the notched end and again for the bearings.
  const float shear_force = design.Support.ShearForce;
  if (const std::optional<Notch> notch = AskNotch(console, job))
    pages.PresentNotchedEnd(DesignNotchedEnd(job, *notch, shear_force));

  if (!WantsPrecastChecks(console)) return;
  pages.PresentLateralStability(CheckLateralStability(job));
  pages.PresentErection(ChooseAnchors(job.Weight), ChooseBearings(job, shear_force));
}

// Leads from the input through the two governing designs to the remaining pages. Screen and paper
// alternate, so the order of the calls is also the order of the printout.
void BeamDesignMain(Session& session) {
  Console& console = session.Screen;
  const GirderJob job = PrepareJob(session);
  ShowOverview(console, job);

  const GoverningDesign design = DesignGoverningSections(job);
  // The bars are chosen before printing is offered, as the first printed page already names them.
  const ChosenBars bars = ShowBendingAndChooseBars(console, design.Field, design.FieldArea);
  const bool prints = AskPrintJob(session);
  if (prints) PrintFieldDesign(session.Report, job, design, bars);
  ShowShearResult(console, Release, design.Support);
  WaitForKey(console);
  // Completes and ends the page that PrintFieldDesign began, before the result pages start.
  if (prints) PrintSupportDesign(session.Report, design);

  ResultPages pages(session, job, prints);
  session.Attempt([&] { DesignWholeGirder(session, job, design, bars, pages); });
  // Called once the attempt has returned, outside it, so that the pages are finished even if the
  // steps were cut short.
  pages.Finish();
}

}  // namespace
}  // namespace dravok::girder::bem1f

int main() {
  return dravok::girder::RunChainProgram(dravok::girder::bem1f::Title, dravok::girder::bem1f::BeamDesignMain);
}
