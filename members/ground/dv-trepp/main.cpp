// DV-TREPP: geometry, statics and design of a precast stair flight, and its way into CAD.
#include "members/ground/dv-trepp/cad_dialog.h"
#include "members/ground/dv-trepp/geometry_dialog.h"
#include "members/ground/dv-trepp/stair_files.h"
#include "members/ground/dv-trepp/stair_report.h"
#include "members/ground/dv-trepp/statics_dialog.h"
#include "toolbox/print_job.h"
#include "toolbox/session.h"

namespace dravok::trepp {
namespace {

// Shown by RunDesignProgram, which gets this title together with StairDesignMain.
constexpr ProgramTitle Title{
    .Name = "DV-TREPP",
    .Release = "1.00",
    .ReleaseDate = "5.94",
    .Description = "CAD Eingabeprogramm für DC2 FT-Treppenläufe",
    .EmptyLinesBelowDescription = 1,
};

// Geometry and record are changed in place, so an attempt that starts again offers the latest
// answers as defaults, not those read from the files.
StairDesign AskAndDesign(Session& session, StairGeometry& geometry, StairDesignRecord& record) {
  AskGeometry(session.Screen, geometry);
  // Saving comes before the slab questions, so the geometry is on file even when a later step
  // overflows.
  SaveOrReport(session, StairGeometryFile, WriteStairGeometry, geometry);
  AskSlab(session.Screen, geometry, record.Slab);
  const Materials materials = AskStairMaterials(session.Screen, record.Codes);
  SaveOrReport(session, StairDesignFile, WriteStairDesign, record);
  return DesignStair(geometry, record.Slab, materials);
}

// The print question is asked once, after the slab pages, and its answer is kept for both parts.
// PrintStair has to run before PrintCorbelCheck, which continues its second sheet and ends it.
void Present(Session& session, const StairDesign& design) {
  ShowSlabDesign(session.Screen, design);
  const bool prints = AskPrintJob(session);
  if (prints) PrintStair(session.Report, design);
  ShowCorbelCheck(session.Screen, design.CorbelCheck);
  if (prints) PrintCorbelCheck(session.Report, design.CorbelCheck);
}

void StairDesignMain(Session& session) {
  StairGeometry geometry = ReadStairGeometry(session.OpenDefaults(StairGeometryFile));
  StairDesignRecord record = ReadStairDesign(session.OpenDefaults(StairDesignFile));
  // Any input may be the cause of an overflow, so one leads back to the first page.
  while (!session.Attempt([&] { Present(session, AskAndDesign(session, geometry, record)); })) {
  }
  // Reached only once an attempt has run through, so the geometry handed over belongs to a
  // finished design.
  HandOverToCad(session);
}

}  // namespace
}  // namespace dravok::trepp

int main() {
  return dravok::RunDesignProgram(dravok::trepp::Title, dravok::trepp::StairDesignMain);
}
