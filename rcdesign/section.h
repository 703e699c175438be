#pragma once

namespace dravok {

// A double T with haunches, in cm and in the order of the dialogs and files. A flange of width 0 is absent.
struct SectionDimensions {
  float TopWidth = 0;      // B oben
  float TopDepth = 0;      // H oben
  float TopHaunch = 0;     // HV oben
  float WebWidth = 0;      // B Steg
  float BottomWidth = 0;   // B unten
  float BottomDepth = 0;   // H unten
  float BottomHaunch = 0;  // HV unten
  float Depth = 0;         // H
};

struct SectionBlock {
  SectionDimensions Dimensions;
  float Area = 0;  // m²
  float Iys = 0;   // m⁴
  float Izs = 0;   // m⁴
};

// What the designs see of a section, in cm and under the reports' names.
struct WorkingSection {
  float Bo = 0;  // top flange width
  float Do = 0;  // top flange depth with half its haunch
  float Bu = 0;  // the width designed for: of the compression zone in bending, of the web in shear
  float D = 0;   // total depth
  float StaticDepth = 0;
};

// d1, from either edge to its layer of steel, in cm.
float SteelCentroidDistance(float depth);

WorkingSection WorkingSectionOf(const SectionDimensions& dimensions, float design_width);

// B unten, or the web where there is no bottom flange.
float BottomOrWebWidth(const SectionDimensions& dimensions);

// cm² of one bar.
float BarArea(float diameter_mm);

}  // namespace dravok
