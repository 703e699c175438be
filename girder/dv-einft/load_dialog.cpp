/*
 * Builds the load list of the girder on the screen, one load to a row, beginning with the stored
 * loads. InputLoads gives each entry its row and takes a stored load as it stands or hands over to
 * AskLoad, which asks for a type and its values until the user confirms them. Values are checked
 * against the span as they are typed. Load type 0 or MostLoads entries end the list.
 */
#include "girder/dv-einft/load_dialog.h"

#include <optional>

#include "girder/dv-einft/load_effects.h"
#include "girder/dv-einft/load_labels.h"
#include "platform/number_form.h"
#include "toolbox/prompts.h"

namespace dravok::girder::einft {
namespace {

// ShowLoadTypes fills rows 1 to 5, so the list runs from row 6 to row 20.
constexpr int FirstRow = 6;
constexpr size_t RowsPerPage = 15;
constexpr LoadColumns Columns{13, 36, 59};

void ShowLoadTypes(Console& console) {
  console.Clear();
  console.Use(Role::Title);
  console.Line("Belastung :              [Kn, m]");
  console.Rule("-", 63);
  console.Use(Role::Normal);
  console.Line("EinzelLast     = 1       Gleichlast  = 2       EinzelMoment = 3");
  console.Line("Teilgleichlast = 4       Dreiecklast = 5       Trapezlast   = 6");
  console.Rule("-", 63);
}

void TurnPage(Console& console) {
  for (int row = FirstRow; row < FirstRow + static_cast<int>(RowsPerPage); ++row)
    BlankAt(console, row, 1, ScreenColumns);
  console.Use(Role::Result);
  console.WriteAt(1, 28, "Fortsetzung");
  console.Use(Role::Normal);
}

// Whatever a refused answer has left in the rest of the row is erased first.
float AskAt(Console& console, int row, int column, std::string_view prompt) {
  BlankAt(console, row, column, ScreenColumns - column + 1);
  return console.AskNumber(prompt);
}

// Nothing for the 0 that ends the list.
std::optional<LoadType> AskLoadType(Console& console, int row) {
  while (true) {
    const float answer = AskAt(console, row, 1, "Lastart = ");
    // 0 must be caught before the range check, which would refuse it and ask again.
    if (answer == 0) return std::nullopt;
    if (answer >= 1 && answer <= LoadTypeCount && IsWhole(answer))
      return static_cast<LoadType>(TruncateToInt(answer));
  }
}

Load InputLoadOfType(Console& console, int row, LoadType type, float span) {
  const LoadLabels& labels = LabelsOf(type);
  const auto ask = [&](size_t index) { return AskAt(console, row, Columns[index], labels[index]); };
  Load load{type, ask(0)};
  if (type == LoadType::Uniform) return load;
  // A refused width asks for the position again as well, since either may be wrong, while P1
  // stays. With a span of 10, position 1 and width 3 would begin at -0.5 and are refused.
  while (true) {
    load.P2 = ask(1);
    if (!PositionFits(load, span)) continue;
    if (type != LoadType::Partial) return load;
    load.P3 = ask(2);
    if (WidthFits(load, span)) return load;
  }
}

std::optional<Load> AskLoad(Console& console, int row, float span) {
  std::optional<Load> load;
  RepeatUntilConfirmed(console, [&] {
    const std::optional<LoadType> type = AskLoadType(console, row);
    // A round that was not confirmed may have left a load here, which a 0 in the next round must
    // not return.
    load.reset();
    if (type) load = InputLoadOfType(console, row, *type, span);
  });
  return load;
}

void ShowStoredLoad(Console& console, int row, const Load& load, std::string_view mark) {
  console.Use(Role::Prompt);
  console.WriteAt(row, 1, mark);
  console.Use(Role::Normal);
  WriteLoad(console, load, Columns);
}

}  // namespace

std::vector<Load> InputLoads(Console& console, float span, const std::vector<Load>& stored,
                             std::string_view mark) {
  ShowLoadTypes(console);
  std::vector<Load> loads;
  for (size_t entry = 0; entry < MostLoads; ++entry) {
    // The page turns once, at entry 15, so the two pages hold at most 30 loads.
    if (entry == RowsPerPage) TurnPage(console);
    const int row = FirstRow + static_cast<int>(entry % RowsPerPage);
    const bool is_stored = entry < stored.size();
    if (is_stored) ShowStoredLoad(console, row, stored[entry], mark);
    const std::optional<Load> load =
        is_stored && !WantsCorrection(console) ? stored[entry] : AskLoad(console, row, span);
    // A 0 given while correcting a stored load also drops the stored loads after it.
    if (!load) break;
    loads.push_back(*load);
  }
  return loads;
}

}  // namespace dravok::girder::einft
