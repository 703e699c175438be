// The kh table of DIN 1045 for rectangles without compression steel: kh = h / √(M / b) and
// As = ks · M / h, with h in cm, M in kNm and b in m.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace dravok::fassa {

struct KhRow {
  std::array<float, 5> Kh;  // B15 to B55
  std::array<float, 3> Ks;  // BSt 220, 420 and 500
  float Kx;                 // x / h
  float Kz;                 // z / h
  float ConcreteStrain;     // ‰
  float SteelStrain;        // ‰
};

// 65 rows with kh falling, rounded as in the printed tables.
const std::vector<KhRow>& KhTable();

// For BSt 500, interpolated between the rows; nothing if compression steel is needed. The tens of the
// grade number choose the column, and B15 stands in for a grade that has none.
std::optional<float> KsFor(float kh, float concrete_grade);

}  // namespace dravok::fassa
