/*
 * Sends the results of a girder job block by block to the screen and, if there is a printout, to
 * the paper. The state of the paper between blocks is carried in NeedsHeader_: a block that ends
 * its page sets it, and the next printed title opens the new page with a header. Finish() closes
 * the sequence by ending the last page or, without a printout, by waiting for a key.
 */
#include "girder/dv-bem1f/result_pages.h"

#include <utility>

#include "girder/dv-bem1f/further_results_report.h"
#include "girder/dv-bem1f/intermediate_points_report.h"
#include "girder/dv-bem1f/precast_checks_report.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::girder::bem1f {

void ResultPages::PresentPoints(const std::vector<PointDesign>& points) {
  ShowPointTable(Console_, Job_, points, !Prints_);
  if (!Prints_) return;
  PrintPointTable(Paper_, Job_, points);
  // A long table closes its page at once and leaves the next header to the next title. After a
  // short one the paper goes on below it.
  if (TableFillsPage()) {
    Paper_.EndPage();
    NeedsHeader_ = true;
  } else {
    Paper_.Line();
    Paper_.SendLine(Code::LeftMargin10);
  }
}

void ResultPages::PresentFurtherResults(const FurtherResults& results) {
  const std::string_view title = "Weitere Ergebnisse";
  if (Prints_) {
    PrintUnderlinedTitle(title);
    WriteFurtherResults(Paper_, results);
    // This must follow the title, which clears the flag. After a long table the further results
    // thus end their page too; after a short one the next block follows below.
    NeedsHeader_ = TableFillsPage();
    NeedsHeader_ ? Paper_.EndPage() : Paper_.EmptyLines(2);
  }
  ShowTitle(title, 2);
  WriteFurtherResults(Console_, results);
  WaitUnlessPrinting();
}

void ResultPages::PresentNotchedEnd(const NotchedEnd& end) {
  const std::string_view title = "Ausgeklingte Trägerenden";
  if (Prints_) {
    PrintTitle(title);
    WriteNotchedEndWithSketch(Paper_, end);
    Paper_.EmptyLines(2);
  }
  ShowTitle(title, 2);
  WriteNotchedEnd(Console_, end);
  WaitUnlessPrinting();
}

void ResultPages::PresentLateralStability(const LateralStability& result) {
  const std::string_view title = "Kippsicherheitsnachweis";
  if (Prints_) {
    PrintUnderlinedTitle(title);
    WriteLateralStability(Paper_, result);
    Paper_.EmptyLines(2);
  }
  ShowTitle(title, 2);
  WriteLateralStability(Console_, result);
  WaitUnlessPrinting();
}

void ResultPages::PresentErection(const LiftingAnchors& anchors, const std::vector<Bearing>& bearings) {
  const std::string_view title = "Montage Fertigteilbalken";
  if (Prints_) {
    PrintUnderlinedTitle(title);
    WriteErection(Paper_, anchors, bearings);
    WriteBearingSketch(Paper_);
  }
  ShowTitle(title, 1);
  // Unlike the other blocks this one does not wait for a key itself; Finish() does so, and must
  // follow if the screen is to be read.
  WriteErection(Console_, anchors, bearings);
}

void ResultPages::Finish() {
  Prints_ ? Paper_.EndPage() : WaitForKey(Console_);
}

bool ResultPages::TableFillsPage() const {
  // Up to 25 points share the page with what follows; 26 end it.
  return Job_.Forces.Points.size() > 25;
}

void ResultPages::PrintTitle(std::string_view title) {
  // Reads and clears the flag in one step, so a second title on the same page gets no second
  // header.
  if (std::exchange(NeedsHeader_, false)) Paper_.PrintPageHeader();
  Paper_.Send(Code::DoubleStrikeOn);
  Paper_.Write(title);
  Paper_.SendLine(Code::DoubleStrikeOff);
}

void ResultPages::PrintUnderlinedTitle(std::string_view title) {
  PrintTitle(title);
  Paper_.Rule("-", Width(title));
  Paper_.Line();
}

void ResultPages::ShowTitle(std::string_view title, int row) {
  Console_.Clear();
  Console_.Use(Role::Title);
  Console_.Locate(row);
  Console_.Underlined(title);
  Console_.Line();
  Console_.Use(Role::Normal);
}

void ResultPages::WaitUnlessPrinting() {
  if (!Prints_) WaitForKey(Console_);
}

}  // namespace dravok::girder::bem1f
