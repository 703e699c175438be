// A plane frame and a load case on it, in m and kN.
//
// The coordinate Y runs to the right and Z upward. Loads and displacements count positive to the right
// (Y), downward (Z) and clockwise (X). Nodes and members are numbered from 1.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace dravok::frame {

inline constexpr int DofPerNode = 3;
inline constexpr int EndsPerMember = 2;
inline constexpr int DofPerMember = DofPerNode * EndsPerMember;
// Of nodes, members, or the rows of any other table.
inline constexpr int LargestCount = 100'000;

// Y, Z, X.
using NodeVector = std::array<double, DofPerNode>;
// Y, Z, X at a member's start, then at its end.
using EndVector = std::array<double, DofPerMember>;
// kN/m: vertical at start and end, on the horizontal projection; horizontal at start and end, on the
// vertical projection.
using TrapezoidalLoad = std::array<double, 4>;

struct Node {
  double Y = 0;
  double Z = 0;
  std::array<bool, DofPerNode> Fixed{};
};

struct Member {
  std::array<int, EndsPerMember> Nodes{};
  double A = 0;
  double IY = 0;
  // In the directions of the frame, not in those of the member.
  std::array<bool, DofPerMember> Releases{};
};

template <class Row>
int Count(const std::vector<Row>& rows) {
  return static_cast<int>(rows.size());
}

struct FrameSystem {
  std::vector<Node> Nodes;
  std::vector<Member> Members;
  // The rows of the support table and of the hinge table.
  std::vector<int> SupportNodes;
  std::vector<int> HingeMembers;
  double E = 0;  // kN/m²

  int N() const { return Count(Nodes); }
  int NS() const { return Count(Members); }
  int NR() const { return Count(SupportNodes); }
  int NG() const { return Count(HingeMembers); }

  bool HasNode(int number) const { return number >= 1 && number <= N(); }
  bool HasMember(int number) const { return number >= 1 && number <= NS(); }
};

struct LoadCase {
  std::vector<NodeVector> NodalLoad;               // for every node
  std::vector<EndVector> HingeLoads;               // for every row of the hinge table
  std::vector<TrapezoidalLoad> MemberLoad;         // for every member
  std::vector<NodeVector> PrescribedDisplacement;  // for every node; 0 prescribes nothing
  // The counts that the user gave for the four tables. They are never below the number of loaded rows.
  int NQ = 0;
  int NGL = 0;
  int NP = 0;
  int NZ = 0;
};

template <std::size_t Size>
bool IsLoaded(const std::array<double, Size>& row) {
  return row != std::array<double, Size>{};
}

// Gives every table the rows that the system needs; new rows are 0.
void FitToSystem(LoadCase& loads, const FrameSystem& system);
LoadCase NoLoads(const FrameSystem& system);

// Raises each count to the number of loaded rows.
void RaiseCounts(LoadCase& loads);

}  // namespace dravok::frame
