// Longitudinal bars for the two opposite faces of a rectangular column.
#pragma once

#include <array>
#include <optional>

namespace dravok::bewst {

struct ColumnSection {
  float ColumnWidth = 0;     // cm
  float ColumnDepth = 0;     // cm
  float RequiredTop = 0;     // cm²
  float RequiredBottom = 0;  // cm²

  float ColumnPerimeter() const { return 2 * (ColumnWidth + ColumnDepth); }
};

struct BarSize {
  float Diameter;    // mm
  float Spacing;     // of the perimeter that one bar needs, cm
  float UnitWeight;  // kg/m
};

inline constexpr std::array<BarSize, 7> BarTable{{
    {28, 7.84f, 4.83f},
    {25, 6.25f, 3.85f},
    {20, 4.0f, 2.47f},
    {16, 3.2f, 1.58f},
    {14, 2.8f, 1.21f},
    {12, 2.4f, 0.888f},
    {10, 2.0f, 0.617f},
}};

struct BarGroup {
  float Count = 0;
  float Diameter = 0;  // mm

  float Area() const;  // cm²
};

struct FaceBars {
  BarGroup First;
  BarGroup Second;

  float ChosenArea() const { return First.Area() + Second.Area(); }  // cm²
  float ChosenWeight() const { return ChosenArea() * 0.785f; }       // kg/m
};

struct ColumnDesign {
  ColumnSection Section;
  FaceBars Top;
  FaceBars Bottom;
};

struct Proposal {
  BarGroup Bars;
  float Weight = 0;  // kg/m
};

// An even number of bars, at least four; nothing if they do not fit along the perimeter (cm).
std::optional<Proposal> ProposeBars(const BarSize& size, float requirement, float perimeter);

bool IsValidFirstGroup(BarGroup group);

// Completes the typed second group so that both cover the requirement: a count gets its diameter, a
// diameter alone its count. Nothing if that cannot be done.
std::optional<BarGroup> CompleteSecondGroup(BarGroup typed, BarGroup first, float requirement);

struct ColumnStirrups {
  int CornerBars = 0;  // in each corner of the sketch
  int Spacing = 0;     // of φ8 stirrups, cm
  std::optional<int> IntermediateSpacing;
};

// By the number of bars of the lower face; nothing for fewer than four.
std::optional<ColumnStirrups> ChooseStirrups(const ColumnDesign& design);

}  // namespace dravok::bewst
