/*
 * Turns the section list into the girder's own weight, once as loads for the force calculation and
 * once as a record of totals and means. Both treat values as running linearly between sections.
 * The list must not be empty, and for a free form it must run from 0 to the span in rising order.
 */
#include "girder/dv-quer1/own_weight.h"

#include "rcdesign/materials.h"

namespace dravok::girder::quer1 {
namespace {

std::vector<Load> SegmentLoads(const std::vector<SectionRecord>& sections) {
  std::vector<Load> loads;
  for (size_t i = 1; i < sections.size(); ++i) {
    const SectionRecord& start = sections[i - 1];
    const SectionRecord& end = sections[i];
    const float length = end.Position - start.Position;
    // The linear weight becomes a uniform load of its mean: 4 and 6 kN/m at 0 and 4 m give 5 kN/m
    // centred at 2 m, 4 m wide.
    loads.push_back(
        {LoadType::Partial, (start.OwnWeight + end.OwnWeight) / 2, start.Position + length / 2, length});
  }
  return loads;
}

// Every value runs linearly from one section to the next.
template <class Value>
float MeanAlongGirder(const GirderSectionList& list, float span, const Value& value) {
  const std::vector<SectionRecord>& sections = list.Sections;
  // The fixed types vary evenly between first and last section, a double pitch doing so in both
  // halves, so the plain mean holds.
  if (list.Type != GirderType::FreeForm) return (value(sections.front()) + value(sections.back())) / 2;
  float sum = 0;
  for (size_t i = 1; i < sections.size(); ++i) {
    const float length = sections[i].Position - sections[i - 1].Position;
    sum += (value(sections[i - 1]) + value(sections[i])) / 2 * length;
  }
  return sum / span;
}

}  // namespace

std::vector<Load> OwnWeightLoads(const GirderSectionList& list, float span) {
  const float first = list.Sections.front().OwnWeight;
  const float last = list.Sections.back().OwnWeight;
  switch (list.Type) {
    case GirderType::Parallel: return {{LoadType::Uniform, first}};
    case GirderType::MonoPitch: return {{LoadType::Linear, first, last}};
    case GirderType::DoublePitch:
      // Ramps of half the span turn the trapezoid into a triangle. Weights of 4 and 6 over 10 m
      // give 40 + 10 = 50 kN, the same as the mean of 5 times the span.
      return {{LoadType::Uniform, first}, {LoadType::Trapezoid, last - first, span / 2}};
    default: return SegmentLoads(list.Sections);
  }
}

GirderWeightRecord GirderWeight(const GirderSectionList& list, float span) {
  const auto mean = [&](const auto& value) { return MeanAlongGirder(list, span, value); };
  GirderWeightRecord record{
      .MeanIys = mean([](const SectionRecord& section) { return section.Block.Iys; }),
      .MeanIzs = mean([](const SectionRecord& section) { return section.Block.Izs; }),
      .MeanDepth = mean([](const SectionRecord& section) { return section.Block.Dimensions.Depth; }),
      .Length = span,
      .WeightPerMetre = mean([](const SectionRecord& section) { return section.OwnWeight; }),
  };
  record.Weight = record.WeightPerMetre * span;
  // Width in cm of a rectangle with the mean depth and the same weight. The 10000 is 100 for the
  // depth in cm and 100 for the result.
  record.EquivalentWidth = record.Weight / (ConcreteUnitWeight * record.MeanDepth * span) * 10000;
  RequireFinite(record.WeightWithEnds(), record.MeanIys, record.MeanIzs, record.MeanDepth,
                record.EquivalentWidth);
  return record;
}

}  // namespace dravok::girder::quer1
