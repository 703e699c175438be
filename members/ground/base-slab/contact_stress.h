// The linear soil stress under a rigid rectangular base. The joint carries no tension.
#pragma once

namespace dravok::ground {

// Compression is positive, in kN/m². Positions are in m from the more highly stressed edge.
struct ContactStress {
  float Largest = 0;
  float Smallest = 0;       // at the end of the contact zone; 0 when the joint gapes
  float ContactLength = 0;  // the whole base unless the joint gapes

  float Slope() const { return (Smallest - Largest) / ContactLength; }
  // The straight line, also beyond the contact zone.
  float LineAt(float position) const { return Largest + Slope() * position; }

  // The moment, in kNm per m of breadth, with which the soil bends the cantilever between a face and the
  // more highly stressed edge, or between a face and the other edge.
  float NearCantileverMoment(float face) const;
  float FarCantileverMoment(float face) const;
};

struct BaseArea {
  float Length = 0;  // m, in the direction of the eccentricity
  float Breadth = 1;
};

// For a force in kN whose eccentricity is at least 0 and less than half the length.
ContactStress ContactStressOf(float force, float eccentricity, BaseArea base);

}  // namespace dravok::ground
