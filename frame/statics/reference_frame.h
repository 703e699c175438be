// The large frame by which the speed is judged, for the tests and the benchmark.
#pragma once

#include "frame/statics/model.h"

namespace dravok::frame {

// Bays of 6 m and storeys of 3.5 m on clamped bases, numbered storey by storey, with 30 kN/m on every
// beam and 10 kN sideways at the left of every storey.
struct ReferenceFrame {
  static constexpr int Bays = 20;

  explicit ReferenceFrame(int storeys = 100) {
    System.E = 3E7;
    for (int storey = 0; storey <= storeys; ++storey) {
      for (int axis = 0; axis <= Bays; ++axis) AddNode(storey, axis);
    }
    FitToSystem(Loads, System);
    RaiseCounts(Loads);
  }

  // The column that ends at the top left node.
  int TopLeftMember() const { return System.NS() - 2 * Bays; }

  FrameSystem System;
  LoadCase Loads;

 private:
  void AddNode(int storey, int axis) {
    const bool is_base = storey == 0;
    System.Nodes.push_back({6.0 * axis, 3.5 * storey, {is_base, is_base, is_base}});
    Loads.NodalLoad.push_back({!is_base && axis == 0 ? 10.0 : 0.0, 0, 0});
    if (is_base) return System.SupportNodes.push_back(System.N());
    AddMember(System.N() - Bays - 1, 0);
    if (axis > 0) AddMember(System.N() - 1, 30);
  }

  void AddMember(int start, double load) {
    System.Members.push_back({{start, System.N()}, 0.16, 0.002133});
    Loads.MemberLoad.push_back({load, load, 0, 0});
  }
};

}  // namespace dravok::frame
