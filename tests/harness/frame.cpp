#include "tests/harness/frame.h"

#include <vterm.h>

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace dravok {
namespace {

int MarkDamage(VTermRect area, void* damaged_rows) {
  auto& damaged = *static_cast<std::vector<bool>*>(damaged_rows);
  std::fill(damaged.begin() + area.start_row, damaged.begin() + area.end_row, true);
  return 1;
}

constexpr VTermScreenCallbacks Callbacks{.damage = MarkDamage};

char PcColour(const VTermColor& colour) {
  const std::array<char, 16> from_ansi{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  return VTERM_COLOR_IS_INDEXED(&colour) ? from_ansi[colour.indexed.idx % 16] : from_ansi[7];
}

}  // namespace

std::string Frame::Row(int row) const {
  const auto index = static_cast<size_t>(row - 1);
  return index < Rows.size() ? Rows[index] : "";
}

std::string Frame::Text() const {
  std::string text;
  for (const std::string& row : Rows) text += row + '\n';
  return text;
}

int Frame::ColourAt(int row, int column) const {
  return Colours.at(static_cast<size_t>(row - 1)).at(static_cast<size_t>(column - 1));
}

VirtualTerminal::VirtualTerminal(int rows, int columns) : Terminal_(vterm_new(rows, columns)) {
  vterm_set_utf8(Terminal_, 1);
  VTermScreen* screen = vterm_obtain_screen(Terminal_);
  vterm_screen_reset(screen, 1);
  Resize(rows, columns);
  vterm_screen_set_callbacks(screen, &Callbacks, &Damaged_);
}

VirtualTerminal::~VirtualTerminal() {
  vterm_free(Terminal_);
}

void VirtualTerminal::Resize(int rows, int columns) {
  const auto count = static_cast<size_t>(rows);
  Damaged_.assign(std::max(count, Damaged_.size()), true);
  Frame_.Rows.resize(count);
  Frame_.Colours.resize(count);
  vterm_set_size(Terminal_, rows, columns);
}

const Frame& VirtualTerminal::Feed(std::string_view output) {
  vterm_input_write(Terminal_, output.data(), output.size());
  for (size_t row = 0; row < Frame_.Rows.size(); ++row) {
    if (Damaged_[row]) ReadRow(static_cast<int>(row));
    Damaged_[row] = false;
  }
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(Terminal_), &cursor);
  Frame_.CursorRow = cursor.row + 1;
  Frame_.CursorColumn = cursor.col + 1;
  return Frame_;
}

void VirtualTerminal::ReadRow(int row) {
  int columns = 0;
  vterm_get_size(Terminal_, nullptr, &columns);
  std::u32string text;
  std::string colours;
  for (int column = 0; column < columns; ++column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_obtain_screen(Terminal_), {row, column}, &cell);
    text += cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
    colours += PcColour(cell.fg);
  }
  text.erase(text.find_last_not_of(U' ') + 1);
  Frame_.Rows[static_cast<size_t>(row)] = Encode(text);
  Frame_.Colours[static_cast<size_t>(row)] = colours;
}

}  // namespace dravok
