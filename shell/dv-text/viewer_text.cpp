/*
 * Reads a guide into lines once and hands them out by slot, so that screen and paper need no
 * special case for the end of the text.
 */
#include "shell/dv-text/viewer_text.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace dravok::text {

// The marker stands 20 slots behind the last line: 555 lines just fit, 556 do not.
ViewerText::ViewerText(std::string_view file) : Lines_(Split(ReadTextFile(file), '\n')) {
  if (EndMarkerSlot() > LastSlot) {
    throw RuntimeError(Fault::DamagedFile, "Datei " + std::string(file) + " hat zu viele Zeilen.");
  }
}

std::string ViewerText::Slot(int slot) const {
  if (slot <= LineCount()) return Fit(Lines_[static_cast<size_t>(slot - 1)], ViewerWidth);
  if (slot > EndMarkerSlot()) return {};
  return Fit(slot == EndMarkerSlot() ? "<Textende>" : "", ViewerWidth);
}

}  // namespace dravok::text
