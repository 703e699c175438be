// The socket that holds a precast column, with rough surfaces between the two.
#pragma once

#include "members/ground/fumo/bars.h"

namespace dravok::fumo {

// In m.
struct SocketSize {
  float ColumnWidth = 0;
  float Wall = 0;
  float Depth = 0;  // to which the column is fixed
};

// At the column's foot, in kNm and kN.
struct SocketLoads {
  float M = 0;
  float DeltaM = 0;
  float N = 0;
  float H = 0;

  bool AreValid() const { return M > 0 && DeltaM > 0 && N > 0 && H > 0; }
};

float ProposedWall(float column_width);
float ProposedDepth(float column_width, const SocketLoads& loads);

// Between the axes of the walls: the column width that the footing's plate sees.
float WidthOnPlate(const SocketSize& size);

struct SocketResult {
  SocketSize Size;
  SocketLoads Loads;
  float BetaS = 0;
  float Ho = 0;            // kN, horizontal at the socket's top
  float Zv = 0;            // kN, in the vertical tie
  float AsHorizontal = 0;  // cm² for each side
  float AsVertical = 0;
  Bars HorizontalBars;
  Bars VerticalBars;
};

SocketResult DesignSocket(const SocketSize& size, const SocketLoads& loads, float beta_s);

// What the socket and the soil around it put on the plate, in kN.
struct SocketWeight {
  float Concrete = 0;
  float SoilCover = 0;

  float Total() const { return Concrete + SoilCover; }
};

// The plate's area is in m².
SocketWeight SocketWeightOf(const SocketSize& size, float plate_area);

}  // namespace dravok::fumo
