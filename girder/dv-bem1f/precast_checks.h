// The girder as a precast member. The checks throw Fault::Overflow for absurd sizes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "girder/dv-bem1f/girder_job.h"

namespace dravok::girder::bem1f {

// Of the equivalent rectangle on fork supports.
struct LateralStability {
  dravok::Concrete Concrete;
  float LateralInertia = 0;     // m⁴
  float TorsionalInertia = 0;   // m⁴
  float TiltingLoad = 0;        // kN/m
  float PresentLoad = 0;        // kN/m
  std::optional<float> Safety;  // nothing for a girder without load

  bool IsSafe() const { return Safety >= 2; }
};

LateralStability CheckLateralStability(const GirderJob& job);

struct Socket {
  int LoadClass;  // kN
  int Thread;     // mm
};

struct LiftingAnchors {
  float LiftedWeight = 0;  // kN
  float Distance = 0;      // from either end, m
  bool NeedsFour = false;
  std::optional<int> BallAnchorClass;  // kN
  std::optional<Socket> ThreadedSocket;
};

LiftingAnchors ChooseAnchors(const GirderWeightRecord& girder);

struct BearingKind {
  float AllowedPressure;  // kN/cm²
  std::string_view Text;
  int Thickness;  // mm
};

struct Bearing {
  BearingKind Kind;
  int Width;   // cm, across the girder
  int Length;  // cm
};

// The smallest size of each kind that fits the girder's ends and carries the shear force (kN).
std::vector<Bearing> ChooseBearings(const GirderJob& job, float shear_force);

}  // namespace dravok::girder::bem1f
