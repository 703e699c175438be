#pragma once

#include <vector>

#include "girder/dv-bem1f/further_results.h"
#include "girder/dv-bem1f/intermediate_points.h"
#include "girder/dv-bem1f/precast_checks.h"
#include "toolbox/session.h"

namespace dravok::girder::bem1f {

// The results that follow the first page, in their order. Each is printed, if there is a printout, and
// shown; only without a printout does the screen wait to be read.
class ResultPages {
 public:
  ResultPages(Session& session, const GirderJob& job, bool prints)
      : Console_(session.Screen), Paper_(session.Report), Job_(job), Prints_(prints) {}

  void PresentPoints(const std::vector<PointDesign>& points);
  void PresentFurtherResults(const FurtherResults& results);
  void PresentNotchedEnd(const NotchedEnd& end);
  void PresentLateralStability(const LateralStability& result);
  void PresentErection(const LiftingAnchors& anchors, const std::vector<Bearing>& bearings);
  void Finish();

 private:
  bool TableFillsPage() const;
  void PrintTitle(std::string_view title);
  void PrintUnderlinedTitle(std::string_view title);
  void ShowTitle(std::string_view title, int row);
  void WaitUnlessPrinting();

  Console& Console_;
  Paper& Paper_;
  const GirderJob& Job_;
  bool Prints_;
  // A page has ended, and the next gets its header only if a block follows.
  bool NeedsHeader_ = false;
};

}  // namespace dravok::girder::bem1f
