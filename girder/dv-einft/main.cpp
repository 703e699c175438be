// DV-EINFT: the internal forces of the single-span girder.
#include "girder/chain.h"
#include "girder/dv-einft/force_diagrams.h"
#include "girder/dv-einft/forces_report.h"
#include "girder/dv-einft/load_dialog.h"
#include "girder/dv-einft/support_dialog.h"
#include "girder/section_files.h"
#include "platform/files.h"
#include "toolbox/print_job.h"

namespace dravok::girder::einft {
namespace {

constexpr ProgramTitle Title =
    ChainTitle("DV-EINFT", "1.04", "3.94", "Schnittgrößenermittlung für Einfeldträger (DV-QUER1)");

// None before DV-QUER1 has run, and none from a damaged file.
std::vector<Load> StoredOwnWeight(const Session& session) {
  // Stays empty if reading fails, because the assignment comes only after the whole file has been
  // read.
  std::vector<Load> loads;
  if (FileExists(OwnWeightLoadFile))
    session.Attempt([&] { loads = ReadOwnWeightLoads(OpenRecord(OwnWeightLoadFile)); });
  return loads;
}

// Loads too large to compute with are offered again for correction.
ForceLines LoadAndCompute(Session& session, LoadedGirder& girder) {
  // The own weight is offered as the first entries, marked "Eg", and can be accepted or replaced
  // like other loads. InputLoads needs the effective span for its checks, so the span dialog must
  // come first.
  girder.Loads = InputLoads(session.Screen, girder.EffectiveSpan, StoredOwnWeight(session), "   Eg");
  ForceLines lines;
  ShowComputing(session.Screen);
  // A failed computation brings back the user's own list, not the stored own weight. InputLoads
  // builds its result in a separate vector, so reading girder.Loads while replacing it is
  // harmless.
  while (!session.Attempt([&] { lines = ComputeSectionForces(girder); }))
    girder.Loads = InputLoads(session.Screen, girder.EffectiveSpan, girder.Loads, "");
  return lines;
}

void WriteForceFiles(const Session& session, const SectionForces& forces) {
  SaveOrReport(session, SectionForcesFile, WriteSectionForces, forces);
  SaveOrReport(session, CadDiagramFile, WriteCadDiagram, forces);
}

void GirderForces(Session& session) {
  SpanGeometry span = ReadSpanGeometry(session.OpenDefaults(SpanGeometryFile));
  LoadedGirder girder = InputSpanGeometry(session, span);
  // Saved before the loads are asked for, so the span is already the next default if the run ends
  // early.
  SaveOrReport(session, SpanGeometryFile, WriteSpanGeometry, span);

  const ForceLines lines = LoadAndCompute(session, girder);
  ShowForces(session.Screen, lines.Table);
  DrawDiagrams(session, lines);
  WriteForceFiles(session, lines.Table);
  // Holds the diagrams on the screen until a key is pressed; the print question comes after that.
  session.Screen.ReadKey();
  session.Screen.Clear();

  if (AskPrintJob(session)) PrintForcesReport(session.Report, girder, lines.Table);
}

}  // namespace
}  // namespace dravok::girder::einft

int main() {
  return dravok::girder::RunChainProgram(dravok::girder::einft::Title, dravok::girder::einft::GirderForces);
}
