// What the menu items share while the program runs.
#pragma once

#include <optional>

#include "members/ground/fumo/footing_design.h"
#include "members/ground/fumo/footing_record.h"

namespace dravok::fumo {

enum class ProposalState { None, Searching, Found };

struct Work {
  // The defaults of all questions.
  FootingRecord Record;
  // The dimensions last confirmed. They differ from the record's while a size is searched, and after a
  // socket has offered its width, until the dimension pages have been passed again.
  Dimensions Size;

  ProposalState Proposal = ProposalState::None;
  Dimensions ProposedSize;

  int SocketDesignCount = 0;
  SocketSize Socket;

  // A stage is replaced only by one that has come to its end.
  std::optional<SoilResult> Soil;
  std::optional<FootingDesign> Design;
};

}  // namespace dravok::fumo
