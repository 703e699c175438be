/*
 * Turns the system and the loads into lines and tables of text, so that input pages and protocol
 * show the same columns. Every table is built afresh from the model at each call and keeps no link
 * to it. Load rows pass through LoadedRows where unloaded entries are to be left out, and Numbered
 * adds the correction numbers last, once the rows are final.
 */
#include "frame/t2modul1/listings.h"

#include "platform/text.h"

namespace dravok::t2modul1 {
namespace {

const std::string DirectionHeading = "        YR        ZR        XR";
// Must stay below DirectionHeading, which is initialised first. Cutting its 30 characters to 26
// makes up for the four of "Nr. ", so the columns keep their places.
const std::string NodeValuesHeading = "Nr. " + Right(DirectionHeading, 26);

template <size_t Size>
std::string LoadRow(int number, const std::array<double, Size>& values) {
  return Format("###", number) + InColumns("+#####.###", values);
}

template <class Row>
TextLines LoadedRows(const std::vector<Row>& table) {
  TextLines rows;
  for (int number = 1; number <= Count(table); ++number) {
    // The number is the place in the full table, not in the listing: if only node 2 is loaded, the
    // single row starts with 2.
    if (IsLoaded(table[number - 1])) rows.push_back(LoadRow(number, table[number - 1]));
  }
  return rows;
}

Table Numbered(Table table, CorrectionNumbers numbers) {
  if (numbers == CorrectionNumbers::Without) return table;
  table.Heading.back() += "     Korr.-Nr.:";
  int number = 0;
  // Counts the listed rows, whatever node or member they show: displacements at nodes 2 and 5 get
  // the numbers 1 and 2.
  for (std::string& row : table.Rows) row += Format("############", ++number);
  return table;
}

}  // namespace

std::string CountLine(std::string_view label, int count) {
  return Format("{}{}", label, count);
}

std::string ModulusLine(double modulus) {
  return Format("{}############,.", ModulusLabel, modulus);
}

std::string SupportCodes(const Node& node, std::string_view picture) {
  std::string codes;
  for (const bool fixed : node.Fixed) codes += Format(picture, fixed ? 1 : 0);
  return codes;
}

std::string SectionColumns(const Member& member) {
  return Format(" ##.###### ##.######", member.A, member.IY);
}

Table HingeTable(const FrameSystem& system, CorrectionNumbers numbers) {
  Table table{.Heading = {CountLine(HingeCountLabel, system.NG()), LongRule,
                          "Stab     Anfang   Ende   fest=1, frei=0", "         Y  Z  X  Y  Z  X"}};
  for (const int number : system.HingeMembers) {
    // A row that was just added names no member yet.
    const Member member = system.HasMember(number) ? system.Members[number - 1] : Member();
    std::string& row = table.Rows.emplace_back(Format("###    ", number));
    // Releases hold true for a free direction while the text shows 1 for a fixed one, so the value
    // is turned round. A member released only in its last direction reads 1 1 1 1 1 0.
    for (const bool released : member.Releases) row += Format("###", released ? 0 : 1);
  }
  return Numbered(table, numbers);
}

Table NodalLoadTable(const LoadCase& loads) {
  return {{"Knotenlasten", ShortRule, NodeValuesHeading}, LoadedRows(loads.NodalLoad)};
}

Table HingeLoadTable(const FrameSystem& system, const LoadCase& loads) {
  Table table{.Heading = {CountLine(HingeLoadCountLabel, loads.NGL), LongRule,
                          "Stab    Anfang" + Blanks(24) + "Ende", ' ' + DirectionHeading + DirectionHeading}};
  // HingeLoads runs parallel to HingeMembers, so one index serves both. Unloaded rows are listed
  // too, which keeps the listing in step with the row numbers used for corrections.
  for (int row = 0; row < system.NG(); ++row) {
    table.Rows.push_back(LoadRow(system.HingeMembers[row], loads.HingeLoads[row]));
  }
  return table;
}

Table MemberLoadTable(const LoadCase& loads) {
  return {{"Stabbelastung", ShortRule, "Stab    vertikal            horizontal",
           "        Anfang  Ende        Anfang  Ende"},
          LoadedRows(loads.MemberLoad)};
}

Table DisplacementTable(const LoadCase& loads, CorrectionNumbers numbers) {
  return Numbered(
      {{"Zwangsverformung", ShortRule, NodeValuesHeading}, LoadedRows(loads.PrescribedDisplacement)},
      numbers);
}

}  // namespace dravok::t2modul1
