// The files in which DV-QUER1 describes the girder for the rest of the chain.
#pragma once

#include <string_view>
#include <vector>

#include "girder/girder_section.h"
#include "girder/load.h"
#include "platform/record.h"

namespace dravok::girder {

inline constexpr std::string_view LastSectionFile = "quer2.1ft";
inline constexpr std::string_view GirderSectionListFile = "quer1.1ft";
inline constexpr std::string_view OwnWeightLoadFile = "eg-last.1ft";
inline constexpr std::string_view GirderWeightFile = "egbinder.1ft";

// The defaults of the next section dialog.
struct LastSectionRecord {
  SectionDimensions Dimensions;
  int SectionSymbol = 0;
};

LastSectionRecord ReadLastSection(RecordReader in);
void WriteLastSection(RecordWriter& out, const LastSectionRecord& record);

struct SectionRecord {
  float Position = 0;  // m from the girder's start
  SectionBlock Block;
  float OwnWeight = 0;  // kN/m
};

// A parallel girder lists one section, a double-pitched one its start and its middle.
struct GirderSectionList {
  GirderType Type = GirderType::Parallel;
  std::vector<SectionRecord> Sections;
};

GirderSectionList ReadSectionList(RecordReader in);
void WriteSectionList(RecordWriter& out, const GirderSectionList& list);

std::vector<Load> ReadOwnWeightLoads(RecordReader in);
void WriteOwnWeightLoads(RecordWriter& out, const std::vector<Load>& loads);

struct GirderWeightRecord {
  float Weight = 0;           // kN
  float MeanIys = 0;          // m⁴
  float MeanIzs = 0;          // m⁴
  float MeanDepth = 0;        // cm
  float EquivalentWidth = 0;  // cm, of the rectangle of mean depth that weighs the same
  float Length = 0;           // m
  float WeightPerMetre = 0;   // kN/m

  // The girder reaches beyond its effective span.
  float WeightWithEnds() const { return 1.04f * Weight; }
};

GirderWeightRecord ReadGirderWeight(RecordReader in);
void WriteGirderWeight(RecordWriter& out, const GirderWeightRecord& record);

}  // namespace dravok::girder
