#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravok::text {

inline constexpr int ViewerRows = 19;
inline constexpr int ViewerWidth = 79;

// A guide in slots that count from 1: its lines, a screenful of blank ones and the end marker.
class ViewerText {
 public:
  static constexpr int LastSlot = 575;

  // Throws RuntimeError for a file that cannot be read or does not fit into the slots.
  explicit ViewerText(std::string_view file);

  int LineCount() const { return static_cast<int>(Lines_.size()); }
  // ViewerWidth characters; empty behind the end marker.
  std::string Slot(int slot) const;

 private:
  int EndMarkerSlot() const { return LineCount() + ViewerRows + 1; }

  std::vector<std::string> Lines_;
};

}  // namespace dravok::text
