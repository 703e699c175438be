#pragma once

#include <cstddef>

namespace dravok::girder {

inline constexpr size_t MostLoads = 30;

// The numbers are those of the dialog and of eg-last.1ft.
enum class LoadType {
  Point = 1,  // P1 force, P2 position
  Uniform,    // P1 load per metre
  Moment,     // P1 moment, clockwise; P2 position
  Partial,    // P1 load per metre, P2 position of its centre, P3 width
  Linear,     // P1 load per metre at the left support, P2 at the right
  Trapezoid,  // P1 load per metre, P2 length of the rise at each end
};

inline constexpr int LoadTypeCount = 6;

// In kN and m, downward positive; positions count from the left support.
struct Load {
  LoadType Type = LoadType::Uniform;
  float P1 = 0;
  float P2 = 0;
  float P3 = 0;
};

}  // namespace dravok::girder
