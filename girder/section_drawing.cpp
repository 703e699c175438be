/*
 * Draws a girder section's outline with its dimension lines and labels, either as a fixed sketch
 * with names or to scale with values. Both entry points hand a twelve-cornered Shape and eight
 * texts to a Drawing, which turns fractions of the canvas into pixels for lines and into rows and
 * columns for text. Lines and circles go out at once, while labels gather in Labels_, each checked
 * against those before it, and are written at the end. Labels_ is not emptied, so a Drawing serves
 * for one Draw.
 */
#include "girder/section_drawing.h"

#include <algorithm>
#include <array>
#include <string>

#include "girder/canvas.h"
#include "girder/girder_section.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::girder {
namespace {

// Points in this file are fractions of the screen's width and height.
using Shape = std::array<Point, 12>;

// In the order of Outline().
enum Corner : size_t {
  BottomLeft,
  BottomRight,
  BottomFlangeRight,
  WebFootRight,
  WebHeadRight,
  TopFlangeRight,
  TopRight,
  TopLeft,
  TopFlangeLeft,
  WebHeadLeft,
  WebFootLeft,
};

constexpr Shape SketchShape{{
    {0.15, 0.90},
    {0.35, 0.90},
    {0.35, 0.75},
    {0.30, 0.70},
    {0.30, 0.22},
    {0.40, 0.20},
    {0.40, 0.10},
    {0.10, 0.10},
    {0.10, 0.20},
    {0.20, 0.22},
    {0.20, 0.70},
    {0.15, 0.75},
}};

// An empty text leaves its dimension line out.
struct Labels {
  std::string TopWidth, TopDepth, TopHaunch, WebWidth, BottomWidth, BottomDepth, BottomHaunch, Depth;
};

// Halves go up, also those that rounding has left a little short.
int NearestCell(double position) {
  // 0.10 · 75 is 7.5 and gives column 8 even if the product comes out as 7.4999999.
  return RoundToInt(position + 1e-5);
}

int RowAt(double y) {
  return NearestCell(y * 24);
}

double MiddleHeight(Point from, Point to) {
  return (from.Y + to.Y) / 2;
}

class Drawing {
 public:
  Drawing(Session& session, const Shape& shape)
      : Console_(session.Screen), Size_(CanvasSize(session.Display)), Shape_(shape) {}

  void Draw(const Labels& labels) {
    Console_.Use(Role::Title);
    for (size_t i = 0; i < Shape_.size(); ++i)
      Console_.DrawLine(InPixels(Shape_[i]), InPixels(Shape_[(i + 1) % Shape_.size()]));
    Console_.Use(Role::Normal);
    // The widths must come first: where two labels clash, the later one moves down a row, so the
    // depth gives way to the web's width.
    DrawWidths(labels);
    DrawDepths(labels);
    // Last, so that no line or circle comes to lie in a label's blanks.
    for (const Label& label : Labels_) Console_.WriteAt(label.Row, label.Column, label.Text);
  }

 private:
  struct Label {
    int Row;
    int Column;
    // Points into the Labels given to Draw, which must live until the texts are written.
    std::string_view Text;

    int End() const { return Column + Width(Text); }
    // The blanks in front of a value may be written over.
    bool IsCoveredBy(const Label& other) const {
      // The digits begin at End() less the trimmed width. With "  30.0" at column 10 they fill
      // columns 12 to 15, so a label that ends at 12 does no harm.
      return Row == other.Row && other.Column < End() && other.End() > End() - Width(Trim(Text));
    }
  };

  Point InPixels(Point point) const { return {point.X * Size_.X, point.Y * Size_.Y}; }

  void DrawDimension(Point from, Point to, std::string_view text, int row, int column_offset) {
    if (text.empty()) return;
    Console_.DrawLine(InPixels(from), InPixels(to));
    for (const Point end : {from, to}) Console_.DrawCircle(InPixels(end), 0.01 * Size_.Y);
    Label label{row, NearestCell(from.X * 75) + column_offset, text};
    // Without a top flange the depth is written near the web's width, and the two could read as one number.
    if (std::ranges::any_of(Labels_, [&](const Label& earlier) { return earlier.IsCoveredBy(label); }))
      ++label.Row;
    Labels_.push_back(label);
  }

  void DrawWidths(const Labels& labels) {
    const auto draw = [&](Corner left, Corner right, double y, std::string_view text, int column_offset) {
      DrawDimension({Shape_[left].X, y}, {Shape_[right].X, y}, text, RowAt(y) + 1, column_offset);
    };
    draw(BottomLeft, BottomRight, Shape_[BottomLeft].Y + 0.03, labels.BottomWidth, 6);
    draw(WebFootLeft, WebFootRight, MiddleHeight(Shape_[WebFootRight], Shape_[WebHeadRight]), labels.WebWidth,
         3);
    draw(TopLeft, TopRight, Shape_[TopRight].Y - 0.04, labels.TopWidth, 10);
  }

  int MiddleRow(Corner lower, Corner upper) const {
    return RowAt(MiddleHeight(Shape_[lower], Shape_[upper]));
  }

  void DrawDepths(const Labels& labels) {
    const double left = Shape_[TopFlangeLeft].X - 0.05;
    DrawDimension({left, Shape_[BottomLeft].Y}, {left, Shape_[TopLeft].Y}, labels.Depth,
                  MiddleRow(BottomLeft, TopLeft) + 1, 2);

    const double right = Shape_[TopFlangeRight].X + 0.05;
    const auto draw = [&](Corner lower, Corner upper, std::string_view text, int row) {
      DrawDimension({right, Shape_[lower].Y}, {right, Shape_[upper].Y}, text, row, 4);
    };
    // In the sketch the flange's middle, 0.825, gives row 20 and its label row 21; the haunch's
    // label stands in row 19. With corners at 0.90, 0.86 and 0.85 the flange's label is in row 22,
    // and the haunch's goes to row 21 instead of 23.
    const int flange_row = MiddleRow(BottomRight, BottomFlangeRight) + 1;
    // In a deep girder the haunch's value would cover that of the flange below it.
    const int haunch_row = std::min(MiddleRow(BottomFlangeRight, WebFootRight) + 2, flange_row - 1);
    draw(BottomRight, BottomFlangeRight, labels.BottomDepth, flange_row);
    draw(BottomFlangeRight, WebFootRight, labels.BottomHaunch, haunch_row);
    draw(WebHeadRight, TopFlangeRight, labels.TopHaunch, MiddleRow(WebHeadRight, TopFlangeRight) + 1);
    draw(TopFlangeRight, TopRight, labels.TopDepth, MiddleRow(TopFlangeRight, TopRight));
  }

  Console& Console_;
  Point Size_;
  Shape Shape_;
  std::vector<Label> Labels_;
};

// Needs a depth and a widest width above 0, as both are divisors, and twelve vertices from Outline
// in the order of Corner. The widest part spans x from 0.10 to 0.40 around the axis at 0.25; Z
// from 0 to Depth runs from y = 0.9 up to 0.1.
Shape ShapeToScale(const SectionDimensions& dimensions) {
  const float widest = std::max({dimensions.TopWidth, dimensions.WebWidth, dimensions.BottomWidth});
  Shape shape;
  std::ranges::transform(Outline(dimensions), shape.begin(), [&](Vertex<float> vertex) {
    const auto from_axis = static_cast<double>((vertex.Y - dimensions.BottomWidth / 2) / widest);
    const auto height = static_cast<double>(vertex.Z / dimensions.Depth);
    return Point{0.25 + 0.3 * from_axis, 0.9 - 0.8 * height};
  });
  return shape;
}

std::string ValueLabel(float length) {
  // A part without length, such as a missing haunch, thus gets neither line nor number.
  return length > 0 ? Format("####.#", length) : "";
}

}  // namespace

// The names follow the order of the fields of Labels, as do the values in DrawSectionToScale. All
// are strings, so a swap would compile and mislabel the drawing.
void DrawSectionSketch(Session& session) {
  Drawing(session, SketchShape)
      .Draw({"B oben", "H oben", "HV oben", "B Steg", "B unten", "H unten", "HV unten", "H"});
}

void DrawSectionToScale(Session& session, const SectionDimensions& dimensions) {
  Drawing(session, ShapeToScale(dimensions))
      .Draw({ValueLabel(dimensions.TopWidth), ValueLabel(dimensions.TopDepth),
             ValueLabel(dimensions.TopHaunch), ValueLabel(dimensions.WebWidth),
             ValueLabel(dimensions.BottomWidth), ValueLabel(dimensions.BottomDepth),
             ValueLabel(dimensions.BottomHaunch), ValueLabel(dimensions.Depth)});
}

}  // namespace dravok::girder
