/*
 * Turns the girder's records into files and back. Each reader takes its values in the order in
 * which the matching writer puts them, so a change on one side needs the same change on the other.
 * Section list, loads and girder weight must pass Require before they are returned; the last
 * section, which only supplies defaults, does not.
 */
#include "girder/section_files.h"

#include <algorithm>

namespace dravok::girder {
namespace {

SectionDimensions ReadDimensions(RecordReader& in) {
  SectionDimensions dimensions;
  for (const auto field : DimensionFields) in.Read(dimensions.*field);
  // Negative flange widths become 0; the other dimensions stay as the file has them.
  dimensions.TopWidth = std::max(dimensions.TopWidth, 0.0f);
  dimensions.BottomWidth = std::max(dimensions.BottomWidth, 0.0f);
  return dimensions;
}

void WriteDimensions(RecordWriter& out, const SectionDimensions& dimensions) {
  for (const auto field : DimensionFields) out.Values(dimensions.*field);
}

SectionRecord ReadSectionRecord(RecordReader& in) {
  SectionRecord record;
  std::string heading;
  // The heading takes up the numbered dash line that WriteSectionList puts before a section. Its
  // content is not looked at, but without this read the position would be sought in the wrong
  // place.
  in.Read(heading, record.Position);
  record.Block.Dimensions = ReadDimensions(in);
  in.Read(record.OwnWeight, record.Block.Area, record.Block.Iys, record.Block.Izs);
  const SectionDimensions& dimensions = record.Block.Dimensions;
  in.Require(dimensions.Depth > 0 && BottomOrWebWidth(dimensions) > 0 && record.Block.Area > 0);
  return record;
}

}  // namespace

LastSectionRecord ReadLastSection(RecordReader in) {
  LastSectionRecord record{ReadDimensions(in)};
  in.Read(record.SectionSymbol);
  return record;
}

void WriteLastSection(RecordWriter& out, const LastSectionRecord& record) {
  WriteDimensions(out, record.Dimensions);
  out.Values(record.SectionSymbol);
}

GirderSectionList ReadSectionList(RecordReader in) {
  int type = 0;
  int count = 0;
  in.Read(type, count);
  // Checked before the cast, so that FixedSectionCount is asked only about a type within the
  // range.
  in.Require(type >= 1 && type <= GirderTypeCount);
  GirderSectionList list{static_cast<GirderType>(type)};
  // Only a free-form girder sets its own number of sections, from two up; for the others the type
  // decides it.
  in.Require(list.Type == GirderType::FreeForm ? count >= 2 : count == FixedSectionCount(list.Type));
  for (int i = 0; i < count; ++i) list.Sections.push_back(ReadSectionRecord(in));
  return list;
}

void WriteSectionList(RecordWriter& out, const GirderSectionList& list) {
  out.Values(static_cast<int>(list.Type), static_cast<int>(list.Sections.size()));
  int number = 0;
  for (const SectionRecord& record : list.Sections) {
    out.Line("{}---------------------", ++number);
    out.Values(record.Position);
    WriteDimensions(out, record.Block.Dimensions);
    out.Values(record.OwnWeight, record.Block.Area, record.Block.Iys, record.Block.Izs);
  }
}

std::vector<Load> ReadOwnWeightLoads(RecordReader in) {
  std::vector<Load> loads;
  // The file holds no count, so loads are read up to its end. The new load is already in the
  // vector when the size is checked: MostLoads loads pass, one more fails.
  while (!in.AtEnd()) {
    int type = 0;
    Load& load = loads.emplace_back();
    in.Read(type, load.P1, load.P2, load.P3);
    in.Require(type >= 1 && type <= LoadTypeCount && loads.size() <= MostLoads);
    load.Type = static_cast<LoadType>(type);
  }
  return loads;
}

void WriteOwnWeightLoads(RecordWriter& out, const std::vector<Load>& loads) {
  for (const Load& load : loads)
    out.Line("{}####.##~####.##~####.##", static_cast<int>(load.Type), load.P1, load.P2, load.P3);
}

GirderWeightRecord ReadGirderWeight(RecordReader in) {
  GirderWeightRecord record;
  in.Read(record.Weight, record.MeanIys, record.MeanIzs, record.MeanDepth, record.EquivalentWidth,
          record.Length, record.WeightPerMetre);
  // These four must be positive; the mean moments of inertia and the weight per metre are taken
  // over unchecked.
  in.Require(record.Weight > 0 && record.MeanDepth > 0 && record.EquivalentWidth > 0 && record.Length > 0);
  return record;
}

void WriteGirderWeight(RecordWriter& out, const GirderWeightRecord& record) {
  out.Values(record.Weight, record.MeanIys, record.MeanIzs, record.MeanDepth, record.EquivalentWidth,
             record.Length, record.WeightPerMetre);
}

}  // namespace dravok::girder
