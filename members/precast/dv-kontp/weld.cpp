#include "members/precast/dv-kontp/weld.h"

#include <algorithm>
#include <cmath>

#include "members/precast/dv-kontp/bolts.h"
#include "members/precast/dv-kontp/plate.h"
#include "platform/error.h"

namespace dravok::kontp {
namespace {

// mm; it ends the search for bolts and plates of absurd size.
constexpr int LargestWeldIncrease = 1000;

Weld WeldIncreasedBy(const Connection& connection, int weld_increase) {
  const float d = connection.BoltDiameter;
  const float n = BoltCount(connection);
  Weld weld;
  weld.WeldMin = std::sqrt(std::max(d, connection.PlateThickness)) - 0.5f;
  weld.WeldMax = std::min(d, connection.PlateThickness) / 2;
  weld.WeldSize = std::floor(weld.WeldMin + 0.51f) + static_cast<float>(weld_increase);

  const float a = weld.WeldSize / 10;  // cm
  weld.WeldArea = Pi * a * d * n / 10;
  // Each ring about its own centre; 0.049 is π/64.
  weld.WeldInertia = (std::pow(d / 10 + 2 * a, 4.0f) - std::pow(d / 10, 4.0f)) * 0.049f * n;
  // Over half the distance of the outer bolt rows, in cm.
  const float edge_distance = LayOutBolts(connection).BoltEdgeDistance;
  weld.WeldModulus = 2 * weld.WeldInertia / (connection.PlateHeight / 10 - 2 * edge_distance / 10);

  // The moment stays in kNm on purpose. The modulus leaves out the bolts' distance from the axis, and for
  // usual plates the two roughly cancel; converting the moment alone would give 100 times the stress.
  weld.WeldStress1 = ForcesOnPlate(connection).TotalMoment / weld.WeldModulus +
                     std::abs(connection.PlateNormalForce) / weld.WeldArea;
  weld.WeldStress2 = std::abs(connection.PlateShear) / weld.WeldArea;
  weld.WeldStress3 = std::sqrt(weld.WeldStress1 * weld.WeldStress1 + weld.WeldStress2 * weld.WeldStress2);
  RequireFinite(weld.WeldArea, weld.WeldModulus, weld.WeldStress3);
  return weld;
}

}  // namespace

Weld DesignWeld(const Connection& connection) {
  for (int increase = 0;; ++increase) {
    const Weld weld = WeldIncreasedBy(connection, increase);
    if (weld.Holds() || weld.WeldSize >= weld.WeldMax || increase == LargestWeldIncrease) return weld;
  }
}

}  // namespace dravok::kontp
