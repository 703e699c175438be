// Orders and their facade positions. The initial values are the defaults of the dialogs.
#pragma once

#include <string>

namespace dravok::fassa {

inline constexpr float DefaultConcreteGrade = 45;

struct OrderRecord {
  std::string OrderNumber;
  std::string ProjectName;
  float BoltDiameter = 12;  // mm, of the bolts that pin a band's panels together
  float ConcreteGrade = DefaultConcreteGrade;
  float WindReinforcement = 1.88f;  // provided, cm²/m
};

// Lengths in m.
struct PositionRecord {
  std::string Name = "F1";
  float HeightClass = 1;  // of the building: 1 below 8 m, 2 below 20 m, 3 above
  float WallDistance = 0.12f;
  float Width = 1;
  float Height = 1;
  float Thickness = 0.12f;
  float SupportDistance = 0.1f;  // H4, of the lower fastening from the bottom
  float ScrewDistance = 0;       // H1, of the pressure screw from the top
  float OpeningWidth = 0;
  float OpeningHeight = 0;
  float StaticDepth = 0;

  // The panels of a band are pinned to each other instead of being fastened at the bottom.
  bool IsBand() const { return SupportDistance == 0; }
  float Area() const { return Width * Height; }
  float OpeningArea() const { return OpeningWidth * OpeningHeight; }
};

enum class PanelKind {
  Normal,
  Parapet,
  Corner,    // takes the wind's peak pressure
  Pilaster,  // hangs on one anchor instead of two
};

// How the panel anchor is fixed to the wall; the values are the numbers of the types.
enum class AnchorType { DowelOrChannel = 1, EmbeddedPart = 2 };

struct Panel {
  PositionRecord Position;
  PanelKind Kind = PanelKind::Normal;
  AnchorType Anchor = AnchorType::DowelOrChannel;
};

}  // namespace dravok::fassa
