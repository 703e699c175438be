/*
 * Reads and writes the records of a frame project: two heading files of one line, the system file
 * and the load file. The system must be read before its loads, because the load tables get their
 * sizes from it. Each writer puts out its values in the order in which the reader takes them, so a
 * change to one side needs the same change to the other. Numbers of nodes and members count from 1
 * and are checked as they are read.
 */
#include "frame/common/project_files.h"

#include <set>

#include "platform/files.h"

namespace dravok::frame {
namespace {

// Supports and releases alike are stored as 1 = free, 0 = held.
bool ReadIsFree(RecordReader& in) {
  // A number other than 0 or 1 is refused and does not pass for held.
  return ReadNumberIn(in, 0, 1) == 1;
}

std::vector<int> ReadNumberTable(RecordReader& in, int highest) {
  // The count is checked before it sizes the vector; a negative one would turn into a huge
  // unsigned size.
  std::vector<int> numbers(ReadNumberIn(in, 0, LargestCount));
  for (int& number : numbers) number = ReadNumberIn(in, 1, highest);
  return numbers;
}

void WriteNumberTable(RecordWriter& out, const std::vector<int>& numbers) {
  out.Values(Count(numbers));
  for (const int number : numbers) out.Values(number);
}

// A restraint or release that the file holds outside its table gets a row there, so that none acts unseen.
template <class Item, size_t Size>
void ListTheUnlisted(std::vector<int>& table, const std::vector<Item>& items,
                     std::array<bool, Size> Item::*codes) {
  // Missing numbers go behind the rows of the file in ascending order, so that those rows keep
  // their places: {1, 3} with a restraint at node 2 becomes {1, 3, 2}.
  const std::set<int> listed(table.begin(), table.end());
  for (int number = 1; number <= Count(items); ++number) {
    const bool has_codes = items[number - 1].*codes != std::array<bool, Size>{};
    if (has_codes && !listed.contains(number)) table.push_back(number);
  }
}

void ReadSupports(RecordReader& in, FrameSystem& system) {
  system.SupportNodes = ReadNumberTable(in, system.N());
  for (Node& node : system.Nodes) {
    // The file holds codes for all nodes, listed or not. Fixed is the opposite of the stored
    // value: 0 gives true.
    for (bool& fixed : node.Fixed) fixed = !ReadIsFree(in);
  }
  ListTheUnlisted(system.SupportNodes, system.Nodes, &Node::Fixed);
}

void WriteSupports(RecordWriter& out, const FrameSystem& system) {
  WriteNumberTable(out, system.SupportNodes);
  for (const Node& node : system.Nodes) {
    for (const bool fixed : node.Fixed) out.Values(fixed ? 0 : 1);
  }
}

void ReadHinges(RecordReader& in, FrameSystem& system) {
  system.HingeMembers = ReadNumberTable(in, system.NS());
  // Without hinge members the file has no release codes, as WriteHinges stops at the same test;
  // reading on here would take E for a code.
  if (system.NG() == 0) return;
  for (Member& member : system.Members) {
    for (bool& released : member.Releases) released = ReadIsFree(in);
  }
  ListTheUnlisted(system.HingeMembers, system.Members, &Member::Releases);
}

void WriteHinges(RecordWriter& out, const FrameSystem& system) {
  WriteNumberTable(out, system.HingeMembers);
  if (system.NG() == 0) return;
  for (const Member& member : system.Members) {
    for (const bool released : member.Releases) out.Values(released ? 1 : 0);
  }
}

template <class Row>
void ReadLoadTable(RecordReader& in, int& count, std::vector<Row>& table) {
  in.Read(count);
  in.Require(count >= 0);
  // The count only tells whether values follow. Above 0, the file holds values for every row of
  // the table: a count of 1 in a system with three nodes still means three nodal rows.
  if (count == 0) return;
  for (Row& row : table) {
    for (double& value : row) in.Read(value);
  }
}

template <class Row>
void WriteLoadTable(RecordWriter& out, int count, const std::vector<Row>& table) {
  out.Values(count);
  if (count == 0) return;
  for (const Row& row : table) {
    for (const double value : row) out.Values(value);
  }
}

bool HingeLoadsAreAtHinges(const LoadCase& loads, const FrameSystem& system) {
  for (int row = 0; row < system.NG(); ++row) {
    // A row of HingeLoads belongs to the member that stands in the same row of HingeMembers.
    const Member& member = system.Members[system.HingeMembers[row] - 1];
    for (int k = 0; k < DofPerMember; ++k) {
      if (loads.HingeLoads[row][k] != 0 && !member.Releases[k]) return false;
    }
  }
  return true;
}

}  // namespace

std::string FullFileName(const std::string& stem, std::string_view extension) {
  return stem + std::string(extension);
}

int ReadNumberIn(RecordReader& in, int lowest, int highest) {
  int number = 0;
  in.Read(number);
  in.Require(number >= lowest && number <= highest);
  return number;
}

void ReadHeaderFile(const std::string& stem, std::string_view extension, std::string& line) {
  RecordReader in = OpenRecord(FullFileName(stem, extension));
  if (in.AtEnd()) return;
  std::string text;
  in.Read(text);
  // The text is checked in a local string, so that a refused one leaves the caller's line as it
  // was.
  in.Require(IsHeaderText(text));
  line = text;
}

void WriteHeaderFiles(const std::string& stem, const HeaderLines& lines) {
  WriteTextFile(FullFileName(stem, FirmLineExtension), Quoted(lines.Firm) + '\n');
  WriteTextFile(FullFileName(stem, AddressLineExtension), Quoted(lines.Address) + '\n');
}

FrameSystemFile ReadSystemFile(const std::string& stem) {
  RecordReader in = OpenRecord(FullFileName(stem, SystemExtension));
  FrameSystemFile file{.Lines = ReadHeaderLines(in)};
  FrameSystem& system = file.System;
  // Both sizes must be set before the tables that follow, since node and member numbers are
  // checked against them.
  system.Nodes.resize(ReadNumberIn(in, 1, LargestCount));
  for (Node& node : system.Nodes) in.Read(node.Y, node.Z);
  system.Members.resize(ReadNumberIn(in, 1, LargestCount));
  for (Member& member : system.Members) {
    for (int& node : member.Nodes) node = ReadNumberIn(in, 1, system.N());
  }
  ReadSupports(in, system);
  ReadHinges(in, system);
  in.Read(system.E);
  for (Member& member : system.Members) in.Read(member.A, member.IY);
  // A value left over refuses the file just as a missing one does.
  in.Require(in.AtEnd());
  return file;
}

void WriteSystemFile(const std::string& stem, const HeaderLines& lines, const FrameSystem& system) {
  SaveRecord(FullFileName(stem, SystemExtension), [&](RecordWriter& out) {
    WriteHeaderLines(out, lines);
    out.Values(system.N());
    for (const Node& node : system.Nodes) out.Line("{}{}", node.Y, node.Z);
    out.Values(system.NS());
    for (const Member& member : system.Members) out.Values(member.Nodes[0], member.Nodes[1]);
    WriteSupports(out, system);
    WriteHinges(out, system);
    out.Values(system.E);
    for (const Member& member : system.Members) out.Line("{}{}", member.A, member.IY);
  });
}

LoadCase ReadLoadFile(const std::string& stem, const FrameSystem& system) {
  const std::string name = FullFileName(stem, LoadExtension);
  // A file of another system looks just like a damaged one.
  RecordReader in(ReadTextFile(name), name, [&](const RuntimeError& error) {
    throw RuntimeError(error.Kind(), "Datei " + name + " ist fehlerhaft oder paßt nicht zum System.");
  });
  // The empty load case gives each table its rows; ReadLoadTable fills them and never resizes.
  LoadCase loads = NoLoads(system);
  ReadLoadTable(in, loads.NQ, loads.NodalLoad);
  ReadLoadTable(in, loads.NGL, loads.HingeLoads);
  ReadLoadTable(in, loads.NP, loads.MemberLoad);
  ReadLoadTable(in, loads.NZ, loads.PrescribedDisplacement);
  // Tables of equal size can still belong to another system, so a hinge load other than 0 is also
  // refused where the member has no release.
  in.Require(in.AtEnd() && HingeLoadsAreAtHinges(loads, system));
  RaiseCounts(loads);
  return loads;
}

void WriteLoadFile(const std::string& stem, const LoadCase& loads) {
  SaveRecord(FullFileName(stem, LoadExtension), [&](RecordWriter& out) {
    WriteLoadTable(out, loads.NQ, loads.NodalLoad);
    WriteLoadTable(out, loads.NGL, loads.HingeLoads);
    WriteLoadTable(out, loads.NP, loads.MemberLoad);
    WriteLoadTable(out, loads.NZ, loads.PrescribedDisplacement);
  });
}

}  // namespace dravok::frame
