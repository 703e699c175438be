// Section values of a polygon by Gauss's formulas, for float and double.
#pragma once

#include <vector>

namespace dravok {

// Y to the right, Z upward.
template <class Real>
struct Vertex {
  Real Y = 0;
  Real Z = 0;
};

// In the vertices' unit and its powers. A clockwise polygon gives negative areas and moments.
template <class Real>
struct PolygonValues {
  Real A = 0;
  Real Ys = 0, Zs = 0;              // centroid
  Real Sy = 0, Sz = 0;              // first moments about the axes
  Real Iy = 0, Iz = 0, Iyz = 0;     // second moments about the axes
  Real Iys = 0, Izs = 0, Iyzs = 0;  // about the centroid; Iys is the principal value where that is smaller
  Real Alpha = 0;                   // of the principal axes, degrees
  Real Iya = 0, Iza = 0;            // principal values
};

// 0 also where only rounding leaves a rest, as for vertices on one slanting line.
template <class Real>
Real PolygonArea(const std::vector<Vertex<Real>>& vertices);

// Throws Fault::Overflow for an area of 0 and for absurd sizes.
template <class Real>
PolygonValues<Real> PolygonSectionValues(const std::vector<Vertex<Real>>& vertices);

}  // namespace dravok
