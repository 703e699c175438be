#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace dravok {

// Remembers what the terminal shows and works out the ANSI sequences that bring it up to date.
class AnsiPainter {
 public:
  explicit AnsiPainter(bool uses_colour) : UsesColour_(uses_colour) {}

  // Empty if nothing has changed. `rows` is 24 on a terminal without room for the soft keys.
  std::string Update(const Screen& screen, int rows);
  // Puts the cursor below everything shown, where the next prompt or program can begin.
  std::string ParkCursor() const;
  // Something else has written to the terminal; the next update starts from a cleared one.
  void Forget() { Shown_.clear(); }

 private:
  std::string ChangedCells(const Screen& screen, int rows);

  bool UsesColour_;
  std::vector<Glyph> Shown_;
  std::string CursorPlace_;
};

}  // namespace dravok
