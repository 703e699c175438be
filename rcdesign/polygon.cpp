/*
 * Sums edge terms over a closed polygon to get its area and moments about the axes, moves the
 * moments to the centroid and then turns them to the principal axes. PolygonSectionValues runs
 * these steps in this order because each step reads what the one before has filled in. A
 * difference that is only rounding becomes exactly 0, so flat and symmetric shapes take the
 * branches meant for 0.
 */
#include "rcdesign/polygon.h"

#include <cmath>
#include <limits>

#include "platform/error.h"

namespace dravok {
namespace {

// A difference that is no larger than the rounding error of its terms is 0.
template <class Real>
Real WithoutNoise(Real difference, Real size_of_terms) {
  return std::abs(difference) <= 8 * std::numeric_limits<Real>::epsilon() * size_of_terms ? 0 : difference;
}

template <class Real>
PolygonValues<Real> MomentsAboutAxes(const std::vector<Vertex<Real>>& vertices) {
  PolygonValues<Real> values{.A = PolygonArea(vertices)};
  for (size_t i = 0; i < vertices.size(); ++i) {
    const auto [yi, zi] = vertices[i];
    // The index wraps round, so the last vertex joins the first and the caller need not repeat it.
    // A repeated first vertex does no harm: its edge has d = 0.
    const auto [yj, zj] = vertices[(i + 1) % vertices.size()];
    const Real d = yi * zj - yj * zi;
    values.Sy += d * (zi + zj);
    values.Sz += d * (yi + yj);
    values.Iy += d * ((zi + zj) * (zi + zj) - zi * zj);
    values.Iz += d * ((yi + yj) * (yi + yj) - yi * yj);
    values.Iyz += d * ((zi + zj) * (yi + yj) - (yi * zj + yj * zi) / 2);
  }
  values.Sy /= 6;
  values.Sz /= 6;
  values.Iy /= 12;
  values.Iz /= 12;
  values.Iyz /= 12;
  return values;
}

template <class Real>
void AddPrincipalAxes(PolygonValues<Real>& values) {
  // Noise in either term would give a symmetric section an arbitrary angle.
  const Real size = std::abs(values.Iy) + std::abs(values.Iz);
  values.Iyzs = WithoutNoise(values.Iyzs, size);
  const Real difference = WithoutNoise(values.Izs - values.Iys, size);
  if (values.Iyzs != 0) {
    // The factor turns radians into degrees and halves the angle: Iyzs = −4.5 and a difference of
    // 13.5 give atan(−0.667) = −0.588, hence −16.8°. A difference of 0 is caught first, as it
    // would be a divisor.
    values.Alpha =
        difference == 0 ? 45 : std::atan(2 * values.Iyzs / difference) * static_cast<Real>(28.64789);
  }

  const Real angle = values.Alpha * static_cast<Real>(0.017453293);
  const Real cos2 = std::cos(angle) * std::cos(angle);
  const Real sin2 = std::sin(angle) * std::sin(angle);
  values.Iya = cos2 * values.Iys + sin2 * values.Izs - std::sin(2 * angle) * values.Iyzs;
  values.Iza = sin2 * values.Iys + cos2 * values.Izs + std::sin(2 * angle) * values.Iyzs;
  // Has to come last, since both principal values are computed from the centroidal Iys.
  if (std::abs(values.Iya) < std::abs(values.Iys)) values.Iys = values.Iya;
}

}  // namespace

template <class Real>
Real PolygonArea(const std::vector<Vertex<Real>>& vertices) {
  Real sum = 0;
  Real size = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const auto [yi, zi] = vertices[i];
    const auto [yj, zj] = vertices[(i + 1) % vertices.size()];
    sum += yi * zj - yj * zi;
    size += std::abs(yi * zj) + std::abs(yj * zi);
  }
  return WithoutNoise(sum, size) / 2;
}

template <class Real>
PolygonValues<Real> PolygonSectionValues(const std::vector<Vertex<Real>>& vertices) {
  PolygonValues<Real> values = MomentsAboutAxes(vertices);
  values.Zs = values.Sy / values.A;
  values.Ys = values.Sz / values.A;
  // Parallel axis theorem. The triangle (0,0), (6,0), (0,3) has Iy = 13.5, Zs = 1 and A = 9, so
  // 4.5 remains.
  values.Iys = values.Iy - values.Zs * values.Zs * values.A;
  values.Izs = values.Iz - values.Ys * values.Ys * values.A;
  values.Iyzs = values.Iyz - values.Ys * values.Zs * values.A;
  RequireFinite(values.Iys, values.Izs, values.Iyzs);
  AddPrincipalAxes(values);
  RequireFinite(values.Iya, values.Iza);
  return values;
}

// The templates are defined in a source file, so other sources can link only the instances listed
// here.
template float PolygonArea(const std::vector<Vertex<float>>&);
template double PolygonArea(const std::vector<Vertex<double>>&);
template PolygonValues<float> PolygonSectionValues(const std::vector<Vertex<float>>&);
template PolygonValues<double> PolygonSectionValues(const std::vector<Vertex<double>>&);

}  // namespace dravok
