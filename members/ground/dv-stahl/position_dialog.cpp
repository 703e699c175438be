/*
 * Lets positions be typed into a table on the screen, field by field, and corrects single fields
 * by the number printed in the heading. Four PositionField constants tie a text of BarPosition to
 * its columns, so one set of routines asks, checks and blanks whichever field is meant. A new
 * position goes through AskPosition and ConfirmRow before it joins the list, while a correction
 * writes straight into the position it was handed. A withdrawn diameter draws a warning but is not
 * refused for it.
 */
#include "members/ground/dv-stahl/position_dialog.h"

#include <array>
#include <optional>

#include "members/ground/dv-stahl/bar_list_file.h"
#include "members/ground/dv-stahl/bar_list_prompts.h"
#include "members/ground/dv-stahl/bar_weights.h"
#include "platform/number_form.h"
#include "platform/record.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::stahl {
namespace {

constexpr int FirstInputRow = 11;
constexpr int RowsPerScreen = 10;

struct Columns {
  int First;
  int Width;
};

struct PositionField {
  std::string BarPosition::*Text;
  Columns Typed;
  Columns Shown;  // by ShowPosition
};

// The typing columns follow one another without a gap, 5 + 11 = 16, 16 + 7 = 23, 23 + 9 = 32, and
// end at column 70, the width that EnterPositions blanks.
constexpr PositionField NumberField{&BarPosition::Number, {5, 11}, {1, 6}};
constexpr PositionField BarCountField{&BarPosition::BarCount, {16, 7}, {7, 11}};
constexpr PositionField DiameterField{&BarPosition::Diameter, {23, 9}, {18, 8}};
constexpr PositionField CutLengthField{&BarPosition::CutLength, {32, 39}, {26, 12}};

std::optional<PositionField> FieldByNumber(float number) {
  // The range is tested before the cast to an index, so 0, 5 and 2.5 give no field and 1 gives the
  // first.
  if (number < 1 || number > 4 || !IsWhole(number)) return std::nullopt;
  const std::array fields{NumberField, BarCountField, DiameterField, CutLengthField};
  return fields[static_cast<size_t>(number) - 1];
}

bool Accepts(const PositionField& field, std::string_view text) {
  if (!CanBeQuoted(text)) return false;
  // Spaces alone are no number either. The empty answer that ends the entry is let through by
  // AskPosition before it calls this.
  if (field.Text == NumberField.Text) return !Trim(text).empty();
  return field.Text != DiameterField.Text || IsListedDiameter(LeadingNumber<double>(text));
}

// Empty for a diameter that needs none.
std::string DiameterWarning(const BarPosition& position) {
  if (!IsWithdrawnDiameter(LeadingNumber<double>(position.Diameter))) return "";
  return Format("φ {} sind nicht mehr zulässig !", position.Diameter);
}

void StartScreen(Console& console, std::string_view title) {
  console.Clear();
  console.Underlined(title, "=");
  console.Lines({"", "   Pos.      Stück      φ      Länge ", "                     [ mm ]    [ M ]"});
  console.Rule("-", 41);
  console.Line("     1          2       3        4            Korrektur Nr.");
  console.Rule("-", 41);
}

void ShowPosition(Console& console, int row, const BarPosition& position) {
  console.LineAt(row, 1, "######~###########~########~########.###", position.Number,
                 LeadingNumber<double>(position.BarCount), LeadingNumber<double>(position.Diameter),
                 LeadingNumber<double>(position.CutLength));
}

void Blank(Console& console, int row, Columns columns) {
  BlankAt(console, row, columns.First, columns.Width);
}

template <class Test>
std::string AskUntil(Console& console, int row, Columns columns, const Test& is_accepted) {
  console.Locate(row, columns.First);
  while (true) {
    std::string text = console.AskText(" ");
    if (is_accepted(text)) return text;
    ShowInputError(console);
    Blank(console, row, columns);
  }
}

void AskField(Console& console, int row, const PositionField& field, BarPosition& position) {
  position.*field.Text =
      AskUntil(console, row, field.Typed, [&](std::string_view text) { return Accepts(field, text); });
}

void AskFieldAgain(Console& console, int row, const PositionField& field, BarPosition& position) {
  AskField(console, row, field, position);
  // The next question takes the message row at once, so the warning has to stand below it.
  if (field.Text == DiameterField.Text) console.ShowNotice(DiameterWarning(position));
}

// An answer of 0 accepts the row, 1 to 4 reopen that field, and other numbers bring the question
// again. The row still stands as it was typed, hence the Typed columns.
void ConfirmRow(Console& console, int row, BarPosition& position) {
  while (true) {
    const float answer = BarListAskCorrection(console);
    if (answer == 0) return;
    if (const std::optional<PositionField> field = FieldByNumber(answer)) {
      Blank(console, row, field->Typed);
      AskFieldAgain(console, row, *field, position);
    }
  }
}

// Nothing when the user ends the entry, which is all that a full list allows.
std::optional<BarPosition> AskPosition(Console& console, int row, bool list_is_full) {
  BarPosition position;
  position.Number = AskUntil(console, row, NumberField.Typed, [&](std::string_view text) {
    return text.empty() || (!list_is_full && Accepts(NumberField, text));
  });
  if (position.Number.empty()) return std::nullopt;
  AskField(console, row, BarCountField, position);
  AskField(console, row, DiameterField, position);
  // The message row is free until ConfirmRow asks, so the warning can stand there while the length
  // is typed.
  console.WriteAt(MessageRow, 1, DiameterWarning(position));
  AskField(console, row, CutLengthField, position);
  ConfirmRow(console, row, position);
  return position;
}

}  // namespace

void EnterPositions(Console& console, BarList& list) {
  const int count_before = list.Count();
  while (true) {
    const int row = FirstInputRow + list.Count() % RowsPerScreen;
    // With 13 positions in the list, entry starts in row 14 on a fresh screen; the next fresh
    // screen comes at 20 positions, when the row is 11 again.
    if (row == FirstInputRow || list.Count() == count_before) {
      StartScreen(console, "Eingabe der Stahlpositionen  (Ende: Pos.=RET)");
    }
    const std::optional<BarPosition> position = AskPosition(console, row, list.Count() >= MostPositions);
    if (!position) return;
    list.Positions.push_back(*position);
    // The finished position moves up by one: typed in row 12, it ends in row 11, right below its
    // predecessor in row 10.
    BlankAt(console, row, 1, 70);
    ShowPosition(console, row - 1, *position);
  }
}

void CorrectPosition(Console& console, BarPosition& position) {
  StartScreen(console, "Korrektur der Stahlpositionen");
  ShowPosition(console, FirstInputRow, position);
  if (const std::optional<PositionField> field = FieldByNumber(BarListAskCorrection(console))) {
    // ShowPosition drew this row, and its columns differ from the typing columns: the diameter
    // shows in 18 to 25 but is typed again from 23.
    Blank(console, FirstInputRow, field->Shown);
    AskFieldAgain(console, FirstInputRow, *field, position);
  }
}

}  // namespace dravok::stahl
