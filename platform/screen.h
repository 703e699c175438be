#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dravok {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;
inline constexpr int TextRows = 24;

// The PC's colour numbers: 0 to 15, plus 16 to blink.
inline constexpr int DefaultColour = 7;

// In pixels of the graphics mode, y downward.
struct Point {
  double X = 0;
  double Y = 0;
};

using SoftKeyLabels = std::array<std::string_view, 10>;

struct Glyph {
  char32_t Character = U' ';
  int Colour = DefaultColour;

  bool operator==(const Glyph&) const = default;
};

// The PC's screen in memory. Rows and columns count from 1.
class Screen {
 public:
  void Clear();
  void Locate(int row, int column);
  void SetColour(int colour) { Colour_ = colour & 31; }
  void Put(char32_t character);
  void NewLine();
  void EraseLastCharacter();

  int Row() const;
  int Column() const { return Column_; }

  // Shown over row 24, or over row 23 while the cursor is on row 24; the text below it is kept.
  void SetNotice(std::string_view text);
  void SetSoftKeys(const std::optional<SoftKeyLabels>& labels);

  // A size of 0 by 0 pixels is the text mode.
  void SetCanvas(Point size);
  void DrawLine(Point from, Point to);

  Glyph GlyphAt(int row, int column) const;

 private:
  struct Cell {
    Glyph Text;
    unsigned Dots = 0;
    int DotColour = DefaultColour;
  };

  Cell& CellAt(int row, int column);
  void MakeRoom();
  void SetDot(int x, int y);

  std::array<std::array<Cell, ScreenColumns>, ScreenRows> Cells_{};
  // Beyond row 24 or column 80 while a scroll or a wrap waits for the next character.
  int Row_ = 1;
  int Column_ = 1;
  int Colour_ = DefaultColour;
  std::u32string Notice_;
  std::u32string SoftKeyLine_;
  Point CanvasSize_;
};

}  // namespace dravok
