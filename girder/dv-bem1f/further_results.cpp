/*
 * Computes deflections, camber, support rotation and additional steel for a designed girder, and
 * checks and designs notched ends. ComputeFurtherResults starts from the elastic deflection,
 * derives the cracked state from it and the camber from both; where the section is too thin, the
 * last two stay empty. Sections are in cm and the span in m, so several factors convert units.
 * NotchFits should hold before DesignNotchedEnd is called.
 */
#include "girder/dv-bem1f/further_results.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/bar_proposals.h"

namespace dravok::girder::bem1f {
namespace {

constexpr float SteelModulus = 2.1e8f;  // kN/m²

// In m: 5/48 · M · l² / (E · I), as under a uniform load, for the equivalent rectangle.
float ElasticDeflection(const GirderJob& job) {
  const GirderWeightRecord& girder = job.Weight;
  const float depth = girder.MeanDepth / 100;
  // Width in cm over 1200 is width in m over 12: 0.6³ · 30 / 1200 = 0.0054 m⁴.
  const float inertia = depth * depth * depth * girder.EquivalentWidth / 1200;
  return girder.Length * girder.Length / (job.Materials.Concrete.Modulus * inertia) * 0.104167f *
         job.Forces.LargestMoment;
}

std::optional<CrackedDeflection> CrackedState(const GirderJob& job, const GoverningDesign& design) {
  const GirderWeightRecord& girder = job.Weight;
  const float static_depth = girder.MeanDepth - 5;
  // The static depth is a divisor below, so a depth of 5 cm or less must end here.
  if (design.Field.TooThin || static_depth <= 0) return std::nullopt;

  // Under strong compression no steel is required, but the minimum is there.
  const float steel = design.Field.AS2 > 0 ? design.Field.AS2
                                           : RequiredBars(design.Field, design.FieldArea).BottomRequirement;
  const float modular_ratio = SteelModulus / job.Materials.Concrete.Modulus;
  const float steel_ratio = steel / (static_depth * girder.EquivalentWidth) * 1.25f;
  const float reference = 100 * ElasticDeflection(job) / (modular_ratio * steel_ratio);
  const float length = 100 * girder.Length;
  const float shrinkage = 1e-6f * length * length * 37 / girder.MeanDepth;
  // In mm, rounded down. For a depth of 60 cm, 10 m and reference 13.89, 1.9 · 13.89 = 26.4 gives
  // 26; with shrinkage 0.617, 9 · (5.139 + 0.617) = 51.8 gives 51.
  const CrackedDeflection cracked{std::floor(10 * 0.19f * reference),
                                  std::floor(9 * (0.37f * reference + shrinkage))};
  RequireFinite(cracked.Initial, cracked.Final);
  return cracked;
}

std::optional<float> RecommendedCamber(float uncracked, CrackedDeflection cracked) {
  // With 12, 26 and 51 mm: (36 + 52 + 51) · 1.25 / 6 = 28.96, so 28.
  const float camber = std::floor((3 * uncracked + 2 * cracked.Initial + cracked.Final) * 1.25f / 6);
  RequireFinite(camber);
  if (uncracked > 5 && camber > 10) return camber;
  return std::nullopt;
}

float EndDepth(const GirderJob& job) {
  return std::min(job.FirstSection().Dimensions.Depth, job.LastSection().Dimensions.Depth);
}

}  // namespace

FurtherResults ComputeFurtherResults(const GirderJob& job, const GoverningDesign& design) {
  FurtherResults results;
  const float minimum = MinimumReinforcement(job.LastSection().Area);
  // With 17.45 cm² of bending steel and a minimum of 1.3, 0.2 · 17.45 - 1.3 = 2.2; with little
  // bending steel the minimum takes over.
  if (!design.Field.TooThin) results.WebSteel = std::max(0.2f * design.Field.AS2 - minimum, minimum);
  results.SupportSteel = design.Support.ShearForce * 17.5f / job.Materials.BetaS;
  results.UncrackedDeflection = std::floor(1000 * ElasticDeflection(job));
  results.Rotation = std::tan(2 * results.UncrackedDeflection / (100 * job.Weight.Length));
  results.RotationDegrees = 57.2958f * results.Rotation;
  // A deflection that is not finite makes the rotation NaN, so it needs no entry of its own.
  RequireFinite(minimum, results.SupportSteel, results.RotationDegrees);
  results.Cracked = CrackedState(job, design);
  if (results.Cracked) results.Camber = RecommendedCamber(results.UncrackedDeflection, *results.Cracked);
  return results;
}

bool NotchFits(const GirderJob& job, Notch notch) {
  // The 10 cm that must remain keep the lever arm in DesignNotchedEnd at 5 cm or more, so it
  // cannot be a zero divisor.
  return notch.Height >= 0 && notch.Height + 10 <= EndDepth(job) && notch.Length >= 0 &&
         notch.Length <= 100 * job.Weight.Length;
}

NotchedEnd DesignNotchedEnd(const GirderJob& job, Notch notch, float shear_force) {
  const float beta_s = job.Materials.BetaS;
  const float lever_arm = (EndDepth(job) - notch.Height - 5) / 100;
  const NotchedEnd end{
      .Size = notch,
      .HorizontalLoops = shear_force / (80 * lever_arm * beta_s) * notch.Length * 17.5f,
      .VerticalStirrups = shear_force * 21 / beta_s,
      .InclinedBars = shear_force * 2.4745f / beta_s,
  };
  // InclinedBars is the VerticalStirrups formula with a smaller factor, so it is finite whenever
  // that is.
  RequireFinite(end.HorizontalLoops, end.VerticalStirrups);
  return end;
}

}  // namespace dravok::girder::bem1f
