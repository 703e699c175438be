// Wind, weight and the fastenings of a suspended panel. Lengths are in m and forces in kN.
#pragma once

#include <optional>
#include <string_view>

#include "members/precast/dv-fassa/facade.h"

namespace dravok::fassa {

// kN/m²
struct WindLoads {
  float Pressure = 0;      // WD
  float Suction = 0;       // WS
  float PeakPressure = 0;  // WSP
};

// The panel anchor (1), which carries the weight.
struct PanelAnchor {
  float Load = 0;
  float LoadStep = 0;
  float InstallationHeight = 0;
  // Only for an anchor on a dowel or channel.
  int ScrewSize = 0;
  std::string_view Channel;
  float EmbedmentHeight = 0;

  // No load step is large enough, and the anchor is the largest there is.
  bool IsOverloaded() const { return Load >= LoadStep; }
};

PanelAnchor ChoosePanelAnchor(float load, AnchorType type, float wall_distance);

// On one fastening; pressure is negative and suction positive.
struct AnchorForces {
  float PressureBottom = 0;
  float PressureTop = 0;
  float SuctionBottom = 0;
  float SuctionTop = 0;
};

struct StockPart {
  std::string_view Size;
  bool IsAboveStandard = false;
};

// The lower fastening (3): a bolt for a band, a channel with a wind anchor for a single panel.
struct LowerFastening {
  int BoltDiameter = 0;  // mm
  StockPart Channel;
  StockPart WindAnchor;
};

LowerFastening ChooseLowerFastening(float force);

struct Fastenings {
  float PendulumHeight = 0;      // H2
  float IntermediateHeight = 0;  // H3
  AnchorForces Forces;
  // The upper fastening (2) is pulled, so its pressure screw needs a strap.
  bool NeedsStrap = false;
  LowerFastening Lower;
};

struct AnchorDesign {
  WindLoads Wind;
  float Weight = 0;
  PanelAnchor Anchor;
  // Nothing if the opening, or the heights H1, H2 and H4, do not fit into the panel.
  std::optional<fassa::Fastenings> Fastenings;
};

AnchorDesign FacadeAnchorDesign(const Panel& panel);

}  // namespace dravok::fassa
