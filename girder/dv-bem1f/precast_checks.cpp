/*
 * Checks a precast girder for its transport and erection: safety against tilting sideways, lifting
 * anchors and erection bearings. The three checks are independent of each other. Anchors and
 * bearings come from tables sorted by rising capacity, so the first entry that suffices is the
 * smallest. Where nothing suffices, the result is left empty instead of raising an error.
 */
#include "girder/dv-bem1f/precast_checks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/number_form.h"

namespace dravok::girder::bem1f {
namespace {

// Must stay in ascending order, since BallAnchorFor takes the first class above the force. The
// same holds for the sockets below.
constexpr std::array BallAnchorClassTable{10, 13, 20, 25, 40, 50, 75, 80, 100, 150, 200, 320};

constexpr std::array<Socket, 10> SocketClassTable{
    {{5, 12}, {8, 14}, {12, 16}, {16, 18}, {20, 20}, {25, 24}, {40, 30}, {63, 36}, {80, 42}, {125, 52}}};

// From the lowest allowed pressure in kN/cm² to the highest, which is also the order of the
// bearings offered.
constexpr std::array<BearingKind, 4> BearingKindTable{{
    {0.5f, "Montagelager Fa. SPEBA, Serie 4500 sind zulässig.", 10},
    {1.0f, "Bewehrte Montagelager Fa. SPEBA, Typ b(1) sind zulässig.", 21},
    {1.5f, "Bewehrte Montagelager Fa. KRV, VERAM-TOLUK sind zulässig.", 10},
    {1.75f, "Montagelager Fa. KRV, Typ 610 sind zulässig.", 10},
}};

std::optional<int> BallAnchorFor(float force) {
  for (const int load_class : BallAnchorClassTable) {
    // The class must exceed the force: 75 leads to class 80, and 320 finds none.
    if (force < static_cast<float>(load_class)) return load_class;
  }
  return std::nullopt;
}

std::optional<Socket> SocketFor(float force) {
  for (const Socket& socket : SocketClassTable) {
    if (force < static_cast<float>(socket.LoadClass)) return socket;
  }
  return std::nullopt;
}

// What a seat (cm) leaves within its edge margins. Rounded, since 100 · 0.15 − 3 is a little more than
// 12 in single precision, and bounded, so that the search ends for any seat.
float RoomOn(float seat) {
  return std::round(100 * std::min(seat - 3, 9999.0f)) / 100;
}

// Both sides grow by whole centimetres, each until it has reached its room.
std::optional<Bearing> SmallestBearing(const BearingKind& kind, float force, float width_room,
                                       float length_room) {
  float width = 5;
  float length = 5;
  // Sides grow before the first trial. With 165 kN, 0.5 kN/cm² and a length held at 12, a width of
  // 27 gives 0.509 and 28 gives 0.491, so 28 by 12 is returned.
  do {
    if (width < width_room) ++width;
    if (length < length_room) ++length;
    if (force / (width * length) <= kind.AllowedPressure)
      return Bearing{kind, TruncateToInt(width), TruncateToInt(length)};
  } while (width < width_room || length < length_room);
  return std::nullopt;
}

}  // namespace

LateralStability CheckLateralStability(const GirderJob& job) {
  const Concrete& concrete = job.Materials.Concrete;
  const float width = job.Weight.EquivalentWidth / 100;
  const float l = job.Weight.Length;
  LateralStability result{concrete};
  // Width³ · depth / 12 in m⁴, the further 100 turning the depth from cm into m: 0.3³ · 60 / 1200
  // = 0.00135. The torsional value uses / 3 in the same way.
  result.LateralInertia = width * width * width * job.Weight.MeanDepth / 1200;
  result.TorsionalInertia = width * width * width * job.Weight.MeanDepth / 300;
  const float stiffness =
      std::sqrt(concrete.Modulus * result.LateralInertia * concrete.ShearModulus * result.TorsionalInertia);
  // 30.3 · √(Eb · IY · G · IT) / l³ in kN/m, evaluated as 15.15 · √(…) / l², doubled, over l.
  result.TiltingLoad = 15.15f * stiffness / (l * l) * 2 / l;
  // The support forces spread evenly over the length: (80 + 80) / 10 = 16 kN/m. Without load there
  // is no safety factor, which also avoids a division by 0.
  result.PresentLoad = (job.Forces.A.Shear + job.Forces.B.Shear) / l;
  if (result.PresentLoad > 0) result.Safety = result.TiltingLoad / result.PresentLoad;
  RequireFinite(result.TiltingLoad, result.PresentLoad, result.Safety.value_or(0));
  return result;
}

LiftingAnchors ChooseAnchors(const GirderWeightRecord& girder) {
  LiftingAnchors anchors{1.02f * girder.WeightWithEnds(), girder.Length / 4.5f};
  RequireFinite(anchors.LiftedWeight);
  // Two slings at 45°.
  float force = girder.WeightWithEnds() * 1.4142f / 2;
  // Four anchors are used only if neither kind can carry the force with two. A force of 130 has no
  // socket but a ball anchor of class 150, so two remain. After halving, both may still be
  // missing.
  anchors.NeedsFour = !BallAnchorFor(force) && !SocketFor(force);
  if (anchors.NeedsFour) force /= 2;
  anchors.BallAnchorClass = BallAnchorFor(force);
  anchors.ThreadedSocket = SocketFor(force);
  return anchors;
}

std::vector<Bearing> ChooseBearings(const GirderJob& job, float shear_force) {
  // The narrower end decides, so that one size of bearing fits both ends.
  const float width_room = RoomOn(std::min(BottomOrWebWidth(job.FirstSection().Dimensions),
                                           BottomOrWebWidth(job.LastSection().Dimensions)));
  const float length_room = RoomOn(100 * job.Span.GirderBearingLength);
  std::vector<Bearing> bearings;
  if (width_room < 1 || length_room < 1) return bearings;
  for (const BearingKind& kind : BearingKindTable) {
    // Sized for the shear force plus a tenth. A kind that is too weak even at full size is left
    // out, so the list may be shorter than the table or empty.
    if (const std::optional<Bearing> bearing =
            SmallestBearing(kind, 1.1f * shear_force, width_room, length_room))
      bearings.push_back(*bearing);
  }
  return bearings;
}

}  // namespace dravok::girder::bem1f
