/*
 * Finds the stress a bearing may carry from its type, thickness, rotation class, load and sides.
 * VeramToluk uses fixed steps by side length; other types use fitted curves and a factor for the
 * load, except the 5 mm Typ610, which gets its limit at once. Each side is rated separately, and
 * Interpolated joins the two values. Both tables are searched to the end with the last matching
 * row winning, so the rows of one thickness and class must stay in rising order.
 */
#include "members/precast/dv-lager/allowable_stress.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dravok::lager {
namespace {

constexpr float Typ610StressLimit = 20;      // N/mm²
constexpr float VeramTolukStressLimit = 15;  // N/mm²

// σ in N/mm² over a side x in mm, for sides from `FromSide` up to the next row's. These are fits to the
// maker's tables, and they jump where two rows meet.
struct StressCurve {
  int Thickness;
  float RotationClass;
  // The first row of each thickness and class starts at 0, so no side falls below the curves.
  float FromSide;
  float Cubic;
  float Square;
  float Linear;
  float Constant;

  float At(float x) const { return Cubic * (x * x * x) + Square * (x * x) + Linear * x + Constant; }
};

// clang-format off
constexpr auto StressCurves = std::to_array<StressCurve>({
    {10, 0,        0,  0,        0,         0.157f,    -0.14f},
    {10, 0.01f,    0,  0,        0.0001f,   0.1405f,    0.6231f},
    {10, 0.01f,  190,  0,       -0.0004f,   0.2463f,   -7.1801f},
    {10, 0.025f,   0,  0,       -0.001f,    0.24f,     -2.3f},
    {10, 0.025f, 120,  0,       -0.0018f,   0.4287f,  -13.6155f},
    {10, 0.05f,    0,  0,       -0.0026f,   0.4344f,   -9.75f},
    {15, 0,        0,  0,        0,         0.1041f,   -0.0106f},
    {15, 0.01f,    0,  0,       -0.0002f,   0.1287f,   -1.0301f},
    {15, 0.01f,  230,  0,        0.0001f,   0.0873f,    1.6987f},
    {15, 0.025f,   0,  0,        0.0001f,   0.0985f,    0.111f},
    {15, 0.025f, 180, -0.0002f,  0.076f,  -10.6906f,  571.757f},
    {15, 0.05f,    0,  0.0003f, -0.0504f,   3.4517f,  -82.9f},
    {15, 0.05f,  130,  0,       -0.0008f,   0.2351f,   -7.2214f},
    {20, 0,        0,  0,        0,         0.0774f,    0.0945f},
    {20, 0.01f,    0,  0,       -0.0001f,   0.102f,    -1.374f},
    {20, 0.01f,  350,  0,       -0.0003f,   0.181f,   -14.2333f},
    {20, 0.025f,   0,  0,        0.0005f,   0.0273f,    1.7694f},
    {20, 0.025f, 250,  0,       -0.0004f,   0.1843f,   -9.85f},
    {20, 0.05f,    0,  0,       -0.0004f,   0.1223f,   -1.7606f},
    {20, 0.05f,  170,  0,        0.0004f,  -0.0008f,    5.7748f},
});
// clang-format on

// For loads above `AboveLoad` (kN) up to and including the next row's.
struct LoadRange {
  int Thickness;
  float RotationClass;
  // The bound itself still belongs to the row before, unlike FromSide, which belongs to its own
  // row.
  float AboveLoad;
  float Factor;
};

// clang-format off
constexpr auto LoadRanges = std::to_array<LoadRange>({
    {10, 0,      0, 0.9996f},   {10, 0,      400, 1},
    {10, 0.01f,  0, 0.873f},    {10, 0.01f,  500, 0.997248f},
    {10, 0.025f, 0, 0.9975f},   {10, 0.025f, 300, 0.88f},
    {10, 0.05f,  0, 0.9936f},
    {15, 0,      0, 0.83028f},  {15, 0,      400, 0.856086f},
    {15, 0.01f,  0, 0.92106f},  {15, 0.01f,  300, 0.774f},    {15, 0.01f, 700, 0.93912f},
    {15, 0.025f, 0, 0.76824f},  {15, 0.025f, 500, 0.6111f},
    {15, 0.05f,  0, 0.385f},
    {20, 0,      0, 0.804168f}, {20, 0,      300, 0.725985f},
    {20, 0.01f,  0, 0.6358f},
    {20, 0.025f, 0, 0.584f},    {20, 0.025f, 500, 0.6424f},
    {20, 0.05f,  0, 0.460207f}, {20, 0.05f,  500, 0.23184f},
});
// clang-format on

template <class Row>
bool IsFor(const Row& row, const BearingTask& task) {
  // Compares the class exactly, so it must be one of the table's values. A class of 0.03 matches
  // no row and ends with a stress of 0.
  return row.Thickness == task.BearingThickness && row.RotationClass == task.RotationClass;
}

// Neither table has rows for 5 mm, so this case must be caught before they are searched.
bool IsThinTyp610(const BearingTask& task) {
  return task.BearingType == Series::Typ610 && task.BearingThickness == 5;
}

float Typ610Stress(const BearingTask& task, float side) {
  float stress = 0;
  for (const StressCurve& curve : StressCurves) {
    // Later rows overwrite earlier ones. For 20 mm, class 0.01 and a side of 400 mm, the row from
    // 350 replaces the first: -48 + 72.4 - 14.2333 gives about 10.17.
    if (IsFor(curve, task) && side >= curve.FromSide) stress = curve.At(side);
  }
  // The curves can leave the usable range at both ends. For 10 mm, class 0.05 and a side of 20 mm
  // the fit gives about -2.1, which becomes 0.
  return std::clamp(stress, 0.0f, Typ610StressLimit);
}

// The bounds belong to the lower step: 70 mm gives 10.5, 90 mm gives 13.5, and anything above
// gives 15.
float VeramTolukStress(float side) {
  if (side <= 70) return 10.5f;
  return side <= 90 ? 13.5f : VeramTolukStressLimit;
}

float LoadFactor(const BearingTask& task) {
  float factor = 1;
  for (const LoadRange& range : LoadRanges) {
    // For 15 mm and class 0.01, a load of 300 kN keeps 0.92106, 500 takes 0.774 and 800 takes
    // 0.93912. Without a matching row, as at a load of 0, the factor stays 1.
    if (IsFor(range, task) && task.VerticalLoad > range.AboveLoad) factor = range.Factor;
  }
  return factor;
}

// Reaches the larger stress where the sides differ by 100 mm, and goes on rising beyond that.
float Interpolated(BearingSize size, float stress_width, float stress_length) {
  // The two names refer to the parameters and do not copy them, so minmax must not be given
  // temporaries here.
  const auto [smaller, larger] = std::minmax(stress_width, stress_length);
  // Sides of 70 and 100 mm with stresses of 10.5 and 15 give 10.5 + 30 * 4.5 / 100 = 11.85.
  return smaller + std::abs(size.BearingLength - size.BearingWidth) * (larger - smaller) / 100;
}

}  // namespace

// Swapping the two sides does not change the result, since only the smaller stress, the larger one
// and the difference of the sides count. The limit is applied again after the interpolation, which
// passes the larger stress when the sides differ by more than 100 mm: 70 by 190 mm in VeramToluk
// would give 15.9 and is held at 15.
float AllowableStress(const BearingTask& task, BearingSize size) {
  const auto [a, b] = size;
  if (task.BearingType == Series::VeramToluk)
    return std::min(Interpolated(size, VeramTolukStress(a), VeramTolukStress(b)), VeramTolukStressLimit);
  if (IsThinTyp610(task)) return Typ610StressLimit;
  const float stress = Interpolated(size, Typ610Stress(task, a), Typ610Stress(task, b));
  // The cap comes before the factor. An interpolated 25 with a factor of 0.8 gives 16, where the
  // reverse order would give 20. No factor exceeds 1, so the result stays within the limit.
  return LoadFactor(task) * std::min(stress, Typ610StressLimit);
}

// AllowableStress disregards the rotation class for the 5 mm Typ610, so 0 is reported for it in
// place of the class in the task.
float RatedRotationClass(const BearingTask& task) {
  return IsThinTyp610(task) ? 0 : task.RotationClass;
}

}  // namespace dravok::lager
