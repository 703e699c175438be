/*
 * Builds a bending design table from assumed edge strains and reads steel coefficients from it.
 * Each pair of concrete and steel strain fixes the neutral axis and the lever arm, from which one
 * row follows. The rows are computed on the first request and then shared. The lookup walks them
 * from the top, so it depends on kh falling from row to row.
 */
#include "members/precast/dv-fassa/kh_table.h"

#include <cmath>

#include "platform/number_form.h"
#include "rcdesign/materials.h"

namespace dravok::fassa {
namespace {

constexpr double SafetyFactor = 1.75;

float Rounded(double value, int decimals) {
  const double scale = std::pow(10, decimals);
  return static_cast<float>(std::round(value * scale) / scale);
}

// The parabola-rectangle diagram, whose parabola ends at 2 ‰.
struct StressBlock {
  double Fullness;  // mean stress over βR
  double Centroid;  // from the edge, over the depth of the zone
};

// Both branches give a fullness of 2/3 and a centroid of 0.375 at e = 2, so the table has no jump
// where the rectangle begins.
StressBlock StressBlockAt(double e) {
  if (e <= 2) return {e * (6 - e) / 12, (8 - e) / (4 * (6 - e))};
  return {(3 * e - 2) / (3 * e), (e * (3 * e - 4) + 2) / (2 * e * (3 * e - 2))};
}

KhRow RowAt(double concrete_strain, double steel_strain) {
  const StressBlock block = StressBlockAt(concrete_strain);
  const double kx = concrete_strain / (concrete_strain + steel_strain);
  const double kz = 1 - block.Centroid * kx;
  const auto kh = [&](size_t grade) {
    const auto beta_r = static_cast<double>(ConcreteGradeTable[grade].BetaR);
    // The 10 reconciles h in cm and M in kNm with a stress in N/mm².
    return Rounded(std::sqrt(10 * SafetyFactor / (block.Fullness * kx * kz * beta_r)), 2);
  };
  const auto ks = [&](double beta_s) { return Rounded(1000 * SafetyFactor / (beta_s * kz), 2); };
  return {
      .Kh = {kh(0), kh(1), kh(2), kh(3), kh(4)},
      .Ks = {ks(220), ks(420), ks(500)},
      .Kx = Rounded(kx, 3),
      .Kz = Rounded(kz, 3),
      .ConcreteStrain = Rounded(concrete_strain, 2),
      .SteelStrain = Rounded(steel_strain, 2),
  };
}

std::vector<KhRow> ComputeRows() {
  std::vector<KhRow> rows;
  // Whole-number counters keep the row count exact: 22 + 23 + 20. The last loop starts at 4.9
  // because the second already ends with 3.5 and 5.
  for (int hundredths = 15; hundredths <= 120; hundredths += 5) rows.push_back(RowAt(hundredths / 100.0, 5));
  for (int tenths = 13; tenths <= 35; ++tenths) rows.push_back(RowAt(tenths / 10.0, 5));
  for (int tenths = 49; tenths >= 30; --tenths) rows.push_back(RowAt(3.5, tenths / 10.0));
  return rows;
}

size_t GradeColumn(float concrete_grade) {
  const int tens = TruncateToInt(concrete_grade / 10);
  return tens >= 1 && tens <= 5 ? static_cast<size_t>(tens - 1) : 0;
}

}  // namespace

const std::vector<KhRow>& KhTable() {
  static const std::vector<KhRow> rows = ComputeRows();
  return rows;
}

std::optional<float> KsFor(float kh, float concrete_grade) {
  const size_t grade = GradeColumn(concrete_grade);
  const KhRow* before = nullptr;
  for (const KhRow& row : KhTable()) {
    if (row.Kh[grade] <= kh) {
      const float ks = row.Ks.back();
      if (before == nullptr) return ks;
      // The divisor is positive, since the row before lies above kh and this one does not. Between
      // rows (10, 3.6) and (8, 3.7), a kh of 9 gives 3.7 - 0.1 · 1 / 2 = 3.65.
      return ks + (before->Ks.back() - ks) * (kh - row.Kh[grade]) / (before->Kh[grade] - row.Kh[grade]);
    }
    before = &row;
  }
  return std::nullopt;
}

}  // namespace dravok::fassa
