// The girder's cross-sections and their section values.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "rcdesign/polygon.h"
#include "rcdesign/section.h"

namespace dravok::girder {

// In the order of the dialog and the files.
inline constexpr std::array DimensionFields{
    &SectionDimensions::TopWidth,     &SectionDimensions::TopDepth,    &SectionDimensions::TopHaunch,
    &SectionDimensions::WebWidth,     &SectionDimensions::BottomWidth, &SectionDimensions::BottomDepth,
    &SectionDimensions::BottomHaunch, &SectionDimensions::Depth,
};

// The depth that flanges and haunches take up, in cm.
float LeastDepth(const SectionDimensions& dimensions);

// Twelve vertices in cm, anticlockwise from the left end of the underside, which is the origin.
std::vector<Vertex<float>> Outline(const SectionDimensions& dimensions);

// In metres and their powers.
using SectionValues = PolygonValues<float>;

// Throws Fault::Overflow for absurd sizes.
SectionValues GaussSectionValues(const SectionDimensions& dimensions);

struct GirderSection {
  SectionDimensions Dimensions;
  SectionValues Values;

  // Eg, kN/m.
  float OwnWeight() const;
};

// The numbers are those of the dialog and of quer1.1ft.
enum class GirderType { Parallel = 1, MonoPitch, DoublePitch, FreeForm };

inline constexpr int GirderTypeCount = 4;

std::string_view GirderTypeName(GirderType type);

// The sections that describe a girder of any type but the free form.
constexpr int FixedSectionCount(GirderType type) {
  return type == GirderType::Parallel ? 1 : 2;
}

}  // namespace dravok::girder
