/*
 * Lays out the input protocol for the screen and for the printer from the same tables. Both ways
 * list the system first if this is load case 1, then the load case title and the tables that
 * LoadTables finds worth listing. ShowBlock pages a table by screen rows and waits for keys, while
 * PrintBlock reports its lines to the paper through Spend. Neither way changes the model.
 */
#include "frame/t2modul1/protocol.h"

#include <set>
#include <utility>

#include "frame/common/prompts.h"
#include "frame/t2modul1/listings.h"
#include "platform/text.h"

namespace dravok::t2modul1 {
namespace {

Table NodeTable(const FrameSystem& system) {
  Table table{.Heading = {CountLine(NodeCountLabel, system.N()), ShortRule,
                          "Nr.      Koordinaten    fest=1, frei=0", "         Y         Z      Y Z X"}};
  // Codes are shown for nodes in SupportNodes alone; a node outside the list keeps its coordinates
  // without codes, which sets it apart from a support.
  const std::set<int> supports(system.SupportNodes.begin(), system.SupportNodes.end());
  int number = 0;
  for (const Node& node : system.Nodes) {
    std::string& row = table.Rows.emplace_back(CoordinateRow(++number, node.Y, node.Z));
    if (supports.contains(number)) row += "  " + SupportCodes(node, "##");
  }
  return table;
}

Table MemberTable(const FrameSystem& system) {
  Table table{.Heading = {CountLine(MemberCountLabel, system.NS()), ModulusLine(system.E), "Stab Knoten",
                          "    Anfang  Ende    A (m^2)  IY (m^4)"}};
  int number = 0;
  for (const Member& member : system.Members) {
    table.Rows.push_back(EndNodesRow(++number, member.Nodes) + "  " + SectionColumns(member));
  }
  return table;
}

std::vector<Table> LoadTables(const FrameSystem& system, const LoadCase& loads) {
  std::vector<Table> tables;
  if (loads.NQ != 0) tables.push_back(NodalLoadTable(loads));
  // NGL may be above zero although no hinged member is left, in which case the table would have a
  // heading and no rows.
  if (loads.NGL != 0 && system.NG() != 0) tables.push_back(HingeLoadTable(system, loads));
  if (loads.NP != 0) tables.push_back(MemberLoadTable(loads));
  if (loads.NZ != 0) tables.push_back(DisplacementTable(loads, CorrectionNumbers::Without));
  return tables;
}

bool ListsSystem(const FrameCommon& common) {
  return common.LoadCaseNumber == 1;
}

// The protocol's first screen takes one line of the table more than those after a key.
void ShowBlock(Console& console, const Table& table, bool opens_protocol = false) {
  // Heading and rows share 21 lines. The four heading lines of the node table leave 17 rows, and
  // 18 on the screen that opens the protocol.
  const int rows = 21 - Count(table.Heading);
  ShowTable(console, table, {opens_protocol ? rows + 1 : rows, rows}, [&] { FrameWaitKey(console); });
  // The last rows wait for a key as well, or the next block would push them away unread.
  FrameWaitKey(console);
}

void ShowSystem(Console& console, const FrameCommon& common) {
  console.Clear();
  WriteScreenHeading(console, common.Heading, 9);
  console.Lines({LongRule, "System   : " + Left(common.Heading.Lines.Firm, HeaderWidth), LongRule, ""});
  ShowBlock(console, NodeTable(common.System), true);
  ShowBlock(console, MemberTable(common.System));
  if (common.System.NG() != 0) ShowBlock(console, HingeTable(common.System, CorrectionNumbers::Without));
}

void PrintTitle(FramePaper& paper, std::string_view title) {
  paper.Send(Code::LetterQualityOn, Code::WideLine);
  paper.Write(title);
  paper.Send(Code::DoubleWidthOff);
  paper.EmptyLines(2);
  paper.Spend(2);
}

void PrintHeading(FramePaper& paper, const TextLines& heading) {
  paper.Send(Code::LetterQualityOn);
  // The heading must have at least one line: the first is underlined and the others follow it, and
  // the whole count is then spent at once.
  paper.LineWithUnderline(heading.front());
  WriteLines(paper, {heading.begin() + 1, heading.end()});
  paper.Spend(Count(heading));
}

void PrintBlock(FramePaper& paper, const Table& table, int empty_lines_above = 1) {
  paper.MakeRoomForTable();
  // Room is made before the empty lines, so that they count towards the page on which the table
  // starts.
  paper.EmptyLines(empty_lines_above);
  paper.Spend(empty_lines_above);
  PrintHeading(paper, table.Heading);
  // The heading is passed as a function, so it can be printed again above rows that continue
  // elsewhere, with its lines spent each time.
  paper.PrintRows(table.Rows, [&] { PrintHeading(paper, table.Heading); });
}

void PrintSystem(FramePaper& paper, const FrameSystem& system) {
  paper.BeginPrintout(1);
  PrintTitle(paper, "  System  ");
  PrintBlock(paper, NodeTable(system));
  PrintBlock(paper, MemberTable(system), 3);
  if (system.NG() != 0) PrintBlock(paper, HingeTable(system, CorrectionNumbers::Without));
  paper.NextPage();
}

}  // namespace

void ShowInputProtocol(Console& console, const FrameCommon& common) {
  if (ListsSystem(common)) ShowSystem(console, common);
  console.Clear();
  console.Lines({LongRule, CountLine(LoadCaseLabel, common.LoadCaseNumber), LongRule, "", ""});
  // Only the first table shown may take the extra row. If the system was listed, that chance is
  // used up; otherwise the exchange grants it to the first load table and clears the flag.
  bool opens_protocol = !ListsSystem(common);
  for (const Table& table : LoadTables(common.System, common.Loads)) {
    ShowBlock(console, table, std::exchange(opens_protocol, false));
  }
}

void PrintInputProtocol(FramePaper& paper, const FrameCommon& common) {
  if (ListsSystem(common)) PrintSystem(paper, common.System);
  // Joins the page that PrintSystem began or, from the second load case on, the printout that is
  // already under way.
  paper.ContinuePrintout();
  PrintTitle(paper, "  " + CountLine(LoadCaseLabel, common.LoadCaseNumber));
  for (const Table& table : LoadTables(common.System, common.Loads)) PrintBlock(paper, table);
  paper.NextPage();
}

}  // namespace dravok::t2modul1
