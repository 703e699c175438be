#pragma once

#include <string>
#include <string_view>
#include <vector>

struct VTerm;

namespace dravok {

// What a terminal shows at one moment. Rows and columns count from 1.
struct Frame {
  std::vector<std::string> Rows;
  std::vector<std::string> Colours;
  int CursorRow = 0;
  int CursorColumn = 0;

  // Without closing blanks.
  std::string Row(int row) const;
  std::string Text() const;
  // The PC's colour number, 0 to 15.
  int ColourAt(int row, int column) const;
};

// A real terminal emulator that reads what a program wrote.
class VirtualTerminal {
 public:
  explicit VirtualTerminal(int rows = 25, int columns = 80);
  VirtualTerminal(const VirtualTerminal&) = delete;
  VirtualTerminal& operator=(const VirtualTerminal&) = delete;
  ~VirtualTerminal();

  void Resize(int rows, int columns);
  const Frame& Feed(std::string_view output);

 private:
  void ReadRow(int row);

  VTerm* Terminal_;
  Frame Frame_;
  std::vector<bool> Damaged_;
};

}  // namespace dravok
