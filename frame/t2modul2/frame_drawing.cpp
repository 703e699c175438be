/*
 * Draws the frame as straight lines between the ends of its members, first alone and then with the
 * displaced shape over it. MemberEnds gives the points in frame units, and DrawingScale turns them
 * into pixels. Both shapes use the scale of the frame at rest, so the enlarged translations must
 * stay inside the margins left around it.
 */
#include "frame/t2modul2/frame_drawing.h"

#include <algorithm>
#include <cmath>

#include "frame/common/drawing.h"

namespace dravok::t2modul2 {
namespace {

using namespace frame;

constexpr int SystemColour = 2;
constexpr int DeflectionColour = 5;

// Two for each member, moved by `factor` times their translation.
std::vector<Vertex<double>> MemberEnds(const FrameSystem& system, const FrameResults& results,
                                       double factor) {
  std::vector<Vertex<double>> ends;
  for (int m = 0; m < system.NS(); ++m) {
    const auto [ya, za, phi_a, ye, ze, phi_e] = results[m].EndDisplacements;
    // Node numbers in a member count from 1, the Nodes vector from 0.
    const Node& start = system.Nodes[system.Members[m].Nodes[0] - 1];
    const Node& end = system.Nodes[system.Members[m].Nodes[1] - 1];
    // The displacement z runs against the Z of the nodes and is therefore subtracted.
    ends.push_back({start.Y + ya * factor, start.Z - za * factor});
    ends.push_back({end.Y + ye * factor, end.Z - ze * factor});
  }
  return ends;
}

// Rotations are left out, as they are not lengths. A frame that does not move gives 1, which keeps
// the division in DrawMembers away from zero.
double LargestTranslation(const FrameResults& results) {
  double largest = 0;
  for (const MemberResult& member : results) {
    const auto [ya, za, phi_a, ye, ze, phi_e] = member.EndDisplacements;
    largest = std::max({largest, std::abs(ya), std::abs(za), std::abs(ye), std::abs(ze)});
  }
  return largest > 0 ? largest : 1;
}

enum class PictureKind { System, WithDeflection };

// Gives the answer typed below the picture.
double DrawMembers(Console& console, const FrameCommon& common, const FrameResults& results,
                   PictureKind kind) {
  const double width = common.Resolution.Width;
  const double height = common.Resolution.Height;
  const std::vector<Vertex<double>> at_rest = MemberEnds(common.System, results, 0);
  const DrawingScale scale(at_rest, {0.8 * width, 0.8 * height}, {0.1 * width, 0.1 * height});
  const auto set_colour = [&](int colour) {
    if (common.GraphicsScreenMode > 6) console.SetColour(colour);
  };
  const auto draw = [&](const std::vector<Vertex<double>>& ends, int colour) {
    set_colour(colour);
    for (size_t i = 0; i < ends.size(); i += 2)
      console.DrawLine(scale.PixelOf(ends[i]), scale.PixelOf(ends[i + 1]));
  };

  draw(at_rest, SystemColour);
  if (kind == PictureKind::WithDeflection) {
    // The largest translation just fits into the side margin.
    const double factor = (0.1 * width - 1) / (LargestTranslation(results) * scale.PixelsPerUnit());
    // At a width of 640 the factor makes the largest translation 0.1 · 640 - 1 = 63 pixels long,
    // one less than the margin of 64.
    draw(MemberEnds(common.System, results, factor), DeflectionColour);
  }
  // The prompt in LeaveDrawing would otherwise take the colour of the last lines.
  set_colour(DefaultColour);
  return LeaveDrawing(console);
}

}  // namespace

void DrawSystem(Console& console, const FrameCommon& common, const FrameResults& results) {
  // The answer to the first picture is dropped; only a 1 below the second repeats both.
  do {
    BeginDrawing(console, common.GraphicsScreenMode, "System");
    DrawMembers(console, common, results, PictureKind::System);
    BeginDrawing(console, common.GraphicsScreenMode, "System und Biegelinie");
  } while (DrawMembers(console, common, results, PictureKind::WithDeflection) == 1);
}

}  // namespace dravok::t2modul2
