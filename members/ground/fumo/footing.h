// A pad footing under one column. Moments and horizontal forces act in the X direction only.
#pragma once

#include <string>
#include <string_view>

namespace dravok::fumo {

inline constexpr std::string_view PermanentLabel = "Ständige Last   ";
inline constexpr std::string_view LiveLabel = "Nutzlasten      ";
inline constexpr std::string_view TotalLabel = "Gesamtlasten    ";

// In m.
struct Dimensions {
  float LX = 0;
  float AX = 0;  // from the left edge to the column's axis
  float Bx = 0;  // the column's widths
  float LY = 0;
  float By = 0;
  float D = 0;  // thickness

  float Area() const { return LX * LY; }  // m²

  bool IsValidInX() const { return Bx > 0 && AX > 0 && AX < LX; }
  bool IsValidInY() const { return By > 0 && D > 0 && LY > 0; }
};

// At the top of the footing, in kN and kNm. N acts downward; H and M load the right edge.
struct Load {
  float N = 0;
  float H = 0;
  float M = 0;
};

struct LoadCases {
  Load Permanent;
  Load Live;

  Load Total() const { return {Permanent.N + Live.N, Permanent.H + Live.H, Permanent.M + Live.M}; }
};

struct Footing {
  std::string Position;
  float AllowablePressure = 0;  // kN/m²
  Dimensions Size;
  LoadCases Loads;

  float AllowableEdgePressure() const { return 1.3f * AllowablePressure; }
};

}  // namespace dravok::fumo
