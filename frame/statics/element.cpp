/*
 * Turns a member and its axial force into stiffness, load terms and end forces. MakeElement checks
 * the member and fixes its geometry and stability coefficients; the other functions rely on that
 * Element and check nothing again. Stiffness and load terms are in the frame's directions, while
 * MemberEndForces takes displacements in those directions and returns forces along and across the
 * member. It needs the same load terms that MemberLoadTerms gave for this Element.
 */
#include "frame/statics/element.h"

#include <cmath>
#include <numbers>

namespace dravok::frame {
namespace {

// Up to here the stability functions differ from first-order theory by about a thousandth.
constexpr double FirstOrderEps = 0.1;
constexpr double ClampedBucklingEps = 2 * std::numbers::pi;

Stability StabilityCoefficients(double eps) {
  // The formulas below tend to 0/0 as eps goes to 0. The default result also has Eps = 0, by which
  // TriangleMoments recognises first-order theory.
  if (eps <= FirstOrderEps) return {};
  const double d = 2 * (1 - std::cos(eps)) - eps * std::sin(eps);
  const double alpha = eps * (std::sin(eps) - eps * std::cos(eps)) / (2 * d);
  const double beta = eps * (eps - std::sin(eps)) / (2 * d);
  // At eps = π, d is 4, alpha and beta are π²/8, gamma is π²/4 and delta is 0. Beyond that delta
  // is negative, and the member pushes its ends further apart sideways instead of holding them.
  return {eps, alpha, beta, alpha + beta, alpha + beta - eps * eps / 4};
}

// The fixed-end moment of a triangular load q over the length l, in q·l².
struct MomentShares {
  double LoadedEnd;
  double OtherEnd;
};

MomentShares TriangleMoments(const Stability& stability) {
  const auto [eps, alpha, beta, gamma, delta] = stability;
  // With alpha = 2 and beta = 1 both numerators below are 0, so the limits are given directly.
  // Together they make 1/12, the share of a uniform load.
  if (eps == 0) return {1.0 / 20, 1.0 / 30};
  return {(3 - 2 * alpha + beta) / (3 * eps * eps), (2 * beta - alpha) / (3 * eps * eps)};
}

}  // namespace

std::optional<Element> MakeElement(const FrameSystem& system, const Member& member, double axial_force) {
  const auto [start, end] = member.Nodes;
  if (!system.HasNode(start) || !system.HasNode(end)) return std::nullopt;
  const double dy = system.Nodes[end - 1].Y - system.Nodes[start - 1].Y;
  const double dz = system.Nodes[end - 1].Z - system.Nodes[start - 1].Z;
  const double length = std::sqrt(dy * dy + dz * dz);
  if (length == 0 || system.E <= 0 || member.IY <= 0 || member.A < 0) return std::nullopt;

  // Only compression changes the stiffness; tension counts as first-order. With L = 3.5, EI =
  // 64000 and N = -640, eps is 3.5 · 0.1 = 0.35.
  const double eps = axial_force < 0 ? length * std::sqrt(-axial_force / (member.IY * system.E)) : 0;
  // At 2π the divisor d in StabilityCoefficients reaches 0.
  if (eps >= ClampedBucklingEps) return std::nullopt;
  return Element{.Length = length,
                 .Sin = dz / length,
                 .Cos = dy / length,
                 .AxialStiffness = member.A * system.E / length,
                 .BendingStiffness = member.IY * system.E / length,
                 .Coefficients = StabilityCoefficients(eps)};
}

MemberMatrix MemberStiffness(const Element& element) {
  const auto& [length, s, c, axial, bending, stability] = element;
  // In first-order theory this is 12EI/L³, and the turning term below is 6EI/L².
  const double across = 4 * stability.Delta * bending / (length * length);
  const double turning = 2 * stability.Gamma * bending / length;

  const double yy = axial * c * c + across * s * s;
  const double yz = (across - axial) * c * s;
  const double zz = axial * s * s + across * c * c;
  const double yx = turning * s;
  const double zx = turning * c;
  const double near = 2 * stability.Alpha * bending;
  const double far = 2 * stability.Beta * bending;
  // clang-format off
  return {{{ yy,  yz,   yx, -yy, -yz,   yx},
           { yz,  zz,   zx, -yz, -zz,   zx},
           { yx,  zx, near, -yx, -zx,  far},
           {-yy, -yz,  -yx,  yy,  yz,  -yx},
           {-yz, -zz,  -zx,  yz,  zz,  -zx},
           { yx,  zx,  far, -yx, -zx, near}}};
  // clang-format on
}

EndVector MemberLoadTerms(const Element& element, const TrapezoidalLoad& load) {
  const auto [qa, qb, ha, hb] = load;
  const double dy = element.Length * element.Cos;
  const double dz = element.Length * element.Sin;
  const double width = std::abs(dy);
  const double height = std::abs(dz);

  const auto [loaded, other] = TriangleMoments(element.Coefficients);
  // The trapezoid is split into two triangles, one with its peak at each end. The signed dy times
  // the positive width turns the moment round for a member that runs from right to left.
  const double ma = dy * width * (qa * loaded + qb * other) + dz * height * (ha * loaded + hb * other);
  const double me = -dy * width * (qb * loaded + qa * other) - dz * height * (hb * loaded + ha * other);
  // What the two moments leave over is held by a pair of forces across the member.
  const double couple = (ma + me) / (element.Length * element.Length);
  // For a level 6 m member with 30 at the start and 0 at the end, ma = 54, me = -36 and couple =
  // 0.5. The vertical terms are 60 + 3 = 63 and 30 - 3 = 27, together the whole load of 90.
  return {height * (2 * ha + hb) / 6 + dz * couple, width * (2 * qa + qb) / 6 + dy * couple, ma,
          height * (2 * hb + ha) / 6 - dz * couple, width * (2 * qb + qa) / 6 - dy * couple, me};
}

EndForces MemberEndForces(const Element& element, const EndVector& displacements,
                          const EndVector& load_terms) {
  const auto& [length, s, c, axial, bending, stability] = element;
  const auto [ya, za, phi_a, ye, ze, phi_e] = displacements;
  const auto [t1, t2, t3, t4, t5, t6] = load_terms;
  // The Z part is subtracted because Sin counts upward and displacements downward.
  const double stretch = (ye - ya) * c - (ze - za) * s;
  const double tilt = ((ya - ye) * s + (za - ze) * c) / length;  // (wA − wE) / L

  const double n = axial * stretch;
  const double q = -2 * bending / length * (stability.Gamma * (phi_a + phi_e) + 2 * stability.Delta * tilt);
  const double ma = 2 * bending * (stability.Alpha * phi_a + stability.Beta * phi_e + stability.Gamma * tilt);
  const double me =
      -2 * bending * (stability.Beta * phi_a + stability.Alpha * phi_e + stability.Gamma * tilt);
  // A held level beam of 6 m under 30 kN/m has load terms of 90 for both vertical forces and ±90
  // for the moments; this gives Q = 90 and -90, and M = -90 at both ends.
  return {.NA = n + t1 * c - t2 * s,
          .NE = n - t4 * c + t5 * s,
          .QA = q + t1 * s + t2 * c,
          .QE = q - t4 * s - t5 * c,
          .MA = ma - t3,
          .ME = me + t6};
}

}  // namespace dravok::frame
