/*
 * Checks a footing under its column load and searches for the smallest one that passes. CheckSoil
 * refuses impossible input, sorts out loads that are not in balance and leaves the rest to
 * BalancedResult, which relies on these tests. ProposeSize puts each trial length through the same
 * CheckSoil, so a proposal follows the rules of the later check. Positions in the contact stress
 * count from the right edge, whereas AX counts from the left.
 */
#include "members/ground/fumo/soil_pressure.h"

#include <algorithm>

#include "platform/error.h"
#include "rcdesign/materials.h"

namespace dravok::fumo {
namespace {

// A file keeps seven digits, so a centric column can come back from it slightly off centre.
constexpr float SmallestEccentricity = 0.00001f;  // m

constexpr float ProposalStepsPerMetre = 20;
// 980 steps of 1/20 m are 49 m, which leads from 1 m to 50 m.
constexpr int ProposalSteps = 980;

// With M = 150, N = 500, H = 20, LX = 2, AX = 0.8 and D = 0.5 this is 150 - 100 + 10 = 60 kNm, an
// eccentricity of 0.12 m.
float MomentAboutBaseCentre(const Load& load, const Dimensions& size) {
  return load.M - load.N * (size.LX / 2 - size.AX) + load.H * size.D;
}

float DesignEccentricity(const Load& total, const Dimensions& size) {
  const float eccentricity = MomentAboutBaseCentre(total, size) / total.N;
  RequireFinite(eccentricity);
  // An exact 0 keeps rounding from being reported as a negative eccentricity, and PunchingStressOf
  // tests for it.
  return std::abs(eccentricity) < SmallestEccentricity ? 0 : eccentricity;
}

float LargerFaceMoment(const ground::ContactStress& stress, const Dimensions& size) {
  const float axis = size.LX - size.AX;
  // The moments at the column's two faces are per metre of breadth; the larger one governs.
  return size.LY * std::max(stress.NearCantileverMoment(axis - size.Bx / 2),
                            stress.FarCantileverMoment(axis + size.Bx / 2));
}

SoilResult BalancedResult(const Footing& footing, float design_eccentricity) {
  const Dimensions& size = footing.Size;
  const Load total = footing.Loads.Total();
  const float g = ConcreteUnitWeight * size.LX * size.LY * size.D;
  const auto with_self_weight = [&](const Load& load) {
    // The self weight acts at the base's centre, so it adds to N but not to the moment. With g =
    // 50, the 60 kNm above give 60 / 550 = 0.109 m.
    return MomentAboutBaseCentre(load, size) / (load.N + g);
  };

  SoilResult result{.Input = footing, .SelfWeight = g, .DesignEccentricity = design_eccentricity};
  result.Permanent = {with_self_weight(footing.Loads.Permanent), size.LX / 6};
  result.Total = {with_self_weight(total), size.LX / 3};
  // The self weight brings the eccentricity below the one that CheckSoil has kept under LX / 2, so
  // the reduced width stays above 0.
  result.Pressure = (total.N + g) / ((size.LX - 2 * result.Total.Value) * size.LY);
  result.Stress = ground::ContactStressOf(total.N, design_eccentricity, {size.LX, size.LY});
  result.MX = LargerFaceMoment(result.Stress, size);
  // Takes N as spread evenly over LY: 500 kN, LY = 2 and By = 0.3 give 1.7 * 500 / 8 = 106 kNm.
  result.MY = (size.LY - size.By) * total.N / 8;
  RequireFinite(g, result.Permanent.Value, result.Total.Value, result.Pressure, result.Stress.Largest,
                result.MX, result.MY, footing.AllowableEdgePressure());
  return result;
}

// Unlike the result screen, the search is content with a pressure that equals its limit.
bool MeetsEveryLimit(const Footing& footing) {
  const std::variant<SoilResult, Imbalance> outcome = CheckSoil(footing);
  const SoilResult* result = std::get_if<SoilResult>(&outcome);
  // An imbalance counts as a limit missed, so the search goes on with the next length.
  return result != nullptr && result->Pressure <= footing.AllowablePressure &&
         result->Stress.Largest <= footing.AllowableEdgePressure() && result->Permanent.IsAllowed() &&
         result->Total.IsAllowed();
}

}  // namespace

std::variant<SoilResult, Imbalance> CheckSoil(const Footing& footing) {
  if (!footing.Size.IsValidInX() || !footing.Size.IsValidInY())
    throw RuntimeError(Fault::IllegalValue, "Die Fundamentabmessungen fehlen oder sind unzulässig.");
  const Load total = footing.Loads.Total();
  if (total.N <= 0) throw RuntimeError(Fault::IllegalValue, "Die Gesamtlast N muß größer als 0 sein.");

  const float eccentricity = DesignEccentricity(total, footing.Size);
  if (eccentricity < 0) return Imbalance::NegativeEccentricity;
  // On the edge itself there would be no contact zone left.
  if (eccentricity >= footing.Size.LX / 2) return Imbalance::ResultantOutsideBase;
  return BalancedResult(footing, eccentricity);
}

float ProposedBreadth(float length, float factor) {
  return length / factor;
}

std::optional<Dimensions> ProposeSize(Footing footing, float factor) {
  Dimensions& size = footing.Size;
  // Must be taken before the loop overwrites LX. The footing is a copy, so the caller's size stays
  // as it is.
  const float axis_share = size.AX / size.LX;
  for (int step = 0; step <= ProposalSteps; ++step) {
    // Adding up 0.05 would drift away from the round lengths.
    size.LX =
        (FirstProposedLength * ProposalStepsPerMetre + static_cast<float>(step)) / ProposalStepsPerMetre;
    size.LY = ProposedBreadth(size.LX, factor);
    size.AX = axis_share * size.LX;
    if (MeetsEveryLimit(footing)) return size;
  }
  return std::nullopt;
}

}  // namespace dravok::fumo
