/*
 * Turns the eight dimensions of a section into an outline, and the outline into area, centroid and
 * moments of inertia. Dimensions and outline are in cm; GaussSectionValues changes to metres
 * before it computes, and OwnWeight relies on that area in m².
 */
#include "girder/girder_section.h"

#include "rcdesign/materials.h"

namespace dravok::girder {

float LeastDepth(const SectionDimensions& dimensions) {
  // Top flange 15 and haunch 5 give 19.99998, so a depth of 20 passes and 19.9 does not.
  const float sum =
      dimensions.TopDepth + dimensions.TopHaunch + dimensions.BottomDepth + dimensions.BottomHaunch;
  // A depth equal to the sum is valid, however the sum was rounded.
  return sum * 0.999999f;
}

std::vector<Vertex<float>> Outline(const SectionDimensions& dimensions) {
  const float bottom = dimensions.BottomWidth;
  const float top_flange_underside = dimensions.Depth - dimensions.TopDepth;
  // Everything is centred on half the bottom width: for 40 below, a web of 20 runs from 10 to 30
  // and a top of 60 from -10 to 50. Without a bottom flange the origin lies on the axis.
  const float web_right = (bottom + dimensions.WebWidth) / 2;
  const float top_right = (bottom + dimensions.TopWidth) / 2;
  const float web_left = (bottom - dimensions.WebWidth) / 2;
  const float top_left = (bottom - dimensions.TopWidth) / 2;
  const float web_foot = dimensions.BottomDepth + dimensions.BottomHaunch;
  const float web_head = top_flange_underside - dimensions.TopHaunch;
  // A missing flange makes vertices coincide, but the count stays at twelve; edges without length
  // add no area.
  return {
      {0, 0},
      {bottom, 0},
      {bottom, dimensions.BottomDepth},
      {web_right, web_foot},
      {web_right, web_head},
      {top_right, top_flange_underside},
      {top_right, dimensions.Depth},
      {top_left, dimensions.Depth},
      {top_left, top_flange_underside},
      {web_left, web_head},
      {web_left, web_foot},
      {0, dimensions.BottomDepth},
  };
}

SectionValues GaussSectionValues(const SectionDimensions& dimensions) {
  std::vector<Vertex<float>> outline = Outline(dimensions);
  for (Vertex<float>& vertex : outline) vertex = {vertex.Y / 100, vertex.Z / 100};
  return PolygonSectionValues(outline);
}

float GirderSection::OwnWeight() const {
  return ConcreteUnitWeight * Values.A;
}

std::string_view GirderTypeName(GirderType type) {
  switch (type) {
    case GirderType::Parallel: return "Paralleler Binder";
    case GirderType::MonoPitch: return "Pultdachbinder";
    case GirderType::DoublePitch: return "Symmetrischer Satteldachbinder";
    default: return "Beliebige Schalform";
  }
}

}  // namespace dravok::girder
