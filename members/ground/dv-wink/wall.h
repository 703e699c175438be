// An L-shaped cantilever retaining wall. Everything is per metre of wall.
#pragma once

#include <array>
#include <string_view>

#include "rcdesign/materials.h"

namespace dravok::wink {

// In m.
struct WallShape {
  float Hg = 0;     // from the top of the wall to the underside of the base
  float H1 = 0;     // thickness of the base
  float H2 = 0;     // soil over the toe
  float B1 = 0;     // toe
  float B2 = 0;     // stem
  float B3 = 0;     // heel
  float C = 0.05f;  // from a face to the centre of its steel

  float StemHeight() const { return Hg - H1; }
  float BaseWidth() const { return B1 + B2 + B3; }

  bool HasValidOutline() const { return H1 >= 0 && H2 >= 0 && B1 >= 0 && B2 >= 0 && B3 >= 0 && Hg > H1; }
  bool HasValidCover() const { return C >= 0 && C < H1 && C < B2; }
};

struct Soil {
  float UnitWeight = 19;     // kN/m³
  float FrictionAngle = 30;  // degrees
  float WallFrictionAngle = 10;
};

// On top of the stem, in kN/m and kNm/m: downward, toward the toe, and tipping toward the toe.
struct LineLoad {
  float Vertical = 0;
  float Horizontal = 0;
  float Moment = 0;
};

// The rows of the table of line loads, on the screen and on paper.
struct LineLoadRow {
  std::string_view Label;
  float LineLoad::*Value;
};

inline constexpr std::array<LineLoadRow, 3> LineLoadRows{{
    {"Vertikal    ", &LineLoad::Vertical},
    {"Horizontal  ", &LineLoad::Horizontal},
    {"Moment      ", &LineLoad::Moment},
}};

struct WallLoads {
  float UpperSurcharge = 33.3f;  // kN/m², behind the wall
  float LowerSurcharge = 33.3f;  // in front of it
  LineLoad Permanent;
  LineLoad Live;

  LineLoad Total() const {
    return {Permanent.Vertical + Live.Vertical, Permanent.Horizontal + Live.Horizontal,
            Permanent.Moment + Live.Moment};
  }
};

struct Wall {
  WallShape Shape;
  wink::Soil Soil;
  WallLoads Loads;
  dravok::Materials Materials;
};

}  // namespace dravok::wink
