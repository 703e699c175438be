#include "members/ground/base-slab/rect_bending.h"

#include "platform/error.h"
#include "rcdesign/bending.h"

namespace dravok::ground {

RequiredSteel RectBendingDesign(float moment, float depth, float width, const Materials& materials) {
  // Without axial force and compression steel the cover plays no part, so the section ends at its steel.
  const WorkingSection section{.Bu = 100 * width, .D = 100 * depth, .StaticDepth = 100 * depth};
  const BendingResult result = DesignBending(section, materials, {.Moment = moment});
  if (result.TooThin)
    throw RuntimeError(Fault::IllegalValue, "Die statische Nutzhöhe muß größer als 0 sein.");
  if (result.AS1 > 0) return {.Area = CannotBeDesigned, .NeedsCompressionSteel = true};
  return {.Area = result.AS2};
}

RequiredSteel WallBendingDesign(float moment, float depth, const Materials& materials) {
  return RectBendingDesign(moment, depth, 1, materials);
}

}  // namespace dravok::ground
