// Moment and shear force along the single-span girder.
#pragma once

#include <vector>

#include "girder/force_files.h"
#include "girder/load.h"

namespace dravok::girder::einft {

enum class Support { Hinged, Fixed };

struct LoadedGirder {
  Support LeftSupport = Support::Hinged;
  Support RightSupport = Support::Hinged;
  float EffectiveSpan = 0;  // m
  std::vector<Load> Loads;
};

// From 0.5 m up to 45.5 m.
bool IsComputableSpan(float span);

struct ForceLines {
  std::vector<ForcePoint> Points;  // about a tenth of a metre apart
  SectionForces Table;             // every tenth point, and the extremes of all
};

// Throws Fault::Overflow for absurd loads.
ForceLines ComputeSectionForces(const LoadedGirder& girder);

// The largest magnitude of the points' moments or shear forces.
float LargestMagnitude(const std::vector<ForcePoint>& points, float ForcePoint::*force);

}  // namespace dravok::girder::einft
