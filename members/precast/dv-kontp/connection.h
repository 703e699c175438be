#pragma once

#include <string>

namespace dravok::kontp {

// A steel plate flush with a member's face, held by bolts welded to its back: all that the user types.
// Lengths in mm. Loads and eccentricities keep their typed sign; the formulas take their magnitudes.
struct Connection {
  float SectionWidth = 400;
  float SectionDepth = 400;

  float PlateMoment = 0;        // kNm
  float PlateShear = 0;         // kN
  float PlateNormalForce = 0;   // kN, tension positive
  float AxisEccentricity = 0;   // of the load from the plate's axis of symmetry
  float OuterLoadDistance = 0;  // of the load in front of the member's face

  float PlateHeight = 0;
  float PlateWidth = 0;
  float PlateThickness = 0;

  float BoltDiameter = 0;
  float BoltsPerRow = 0;
  float BoltRows = 0;
  float BoltLength = 0;
  float BoltProjection = 0;
  std::string BoltEndForm;  // "w" or "W" is bent, anything else straight
};

}  // namespace dravok::kontp
