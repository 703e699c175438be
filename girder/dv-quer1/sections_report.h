#pragma once

#include <optional>

#include "girder/dv-quer1/girder_geometry.h"
#include "girder/section_files.h"
#include "toolbox/paper.h"

namespace dravok::girder::quer1 {

// Prints the sections as they are accepted: four to a page, and a table of values ends its page.
class SectionsReport {
 public:
  SectionsReport(Paper& paper, const GirderGeometry& geometry) : Paper_(paper), Geometry_(geometry) {}

  // The first section begins the first page; the last leaves its page open.
  void PrintSectionBlock(int number, const SectionRecord& section, const std::optional<SectionValues>& table);

 private:
  void PrintHeading();
  void NewPage();

  Paper& Paper_;
  GirderGeometry Geometry_;
  int BlocksOnPage_ = 0;
};

void PrintGirderWeight(Paper& paper, const GirderWeightRecord& weight);

}  // namespace dravok::girder::quer1
