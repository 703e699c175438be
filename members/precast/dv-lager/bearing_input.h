// What the user types for a bearing, and what follows from it for the design.
#pragma once

#include <optional>

namespace dravok::lager {

// The answers as typed or stored; they need not be valid.
struct BearingLastInput {
  float BearingType = 0;
  float ThicknessChoice = 0;  // 1 to 4, or mm
  float BeamWidth = 0;        // cm, like the next three
  float SupportWidth = 0;
  float BeamLength = 0;
  float SupportLength = 0;
  float VerticalLoad = 0;     // kN
  float HorizontalForce = 0;  // kN
  float RotationAngle = 0;    // radians below 0.099, degrees above
  float DowelConcrete = 0;    // code
  float DowelSteel = 0;       // code, or βS in N/mm²
};

enum class Series { Typ610, VeramToluk };

inline constexpr float SmallestBearingSide = 50;  // mm

struct BearingTask {
  Series BearingType = Series::Typ610;
  int BearingThickness = 0;    // 5, 10, 15 or 20 mm
  float RotationClass = 0;     // exactly 0, 0.01, 0.025 or 0.05 rad
  float VerticalLoad = 0;      // kN
  float MaxBearingWidth = 0;   // mm
  float MaxBearingLength = 0;  // mm
};

// Each gives nothing for answers that are to be refused.
std::optional<Series> SeriesOf(float bearing_type);
std::optional<int> BearingThicknessOf(float thickness_choice);
std::optional<float> RotationClassOf(float angle);
// The room (mm) that beam and support (cm) leave for the bearing in one direction.
std::optional<float> MaxBearingSide(float beam, float support);

}  // namespace dravok::lager
