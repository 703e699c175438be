#pragma once

#include "members/precast/dv-fassa/anchor_design.h"
#include "members/precast/dv-fassa/panel_bending.h"
#include "toolbox/session.h"

namespace dravok::fassa {

// A panel whose fastenings fit.
struct FacadeDesign {
  OrderRecord Order;
  fassa::Panel Panel;
  AnchorDesign Anchors;
  PanelBending Bending;
};

// The two result screens; with `prints`, the printed page too.
void FacadeResultPages(Session& session, const FacadeDesign& design, bool prints);

// The screen that tells the load of an overloaded anchor.
void WriteOverloadMessage(TextOut& out, const PanelAnchor& anchor);

// Order number and project name, and an empty line.
void WriteOrderLines(TextOut& out, const OrderRecord& order, int indent);

}  // namespace dravok::fassa
