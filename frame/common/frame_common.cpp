/*
 * Hands the state of the frame programs from one program to the next as a string of bytes. The
 * ChainTo functions pack FrameCommon through VisitMembers, and RunChainedProgram unpacks it
 * through the same function before it runs the body, so both directions visit the members in one
 * order. Print and OfferToSave turn that state into printouts and project files.
 */
#include "frame/common/frame_common.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "frame/common/file_offers.h"
#include "frame/common/project_files.h"
#include "platform/error.h"

namespace dravok::frame {
namespace {

// The block passes only between programs of one build, so values travel as their bytes.
template <class Value>
concept FlatValue = std::is_trivially_copyable_v<Value>;

// Trivially copyable values go in as raw bytes; other values must be containers of such items and
// go in as their size followed by the items. With an eight-byte size_t, the string abc takes 8 + 3
// = 11 bytes.
class Packer {
 public:
  template <class... Values>
  void operator()(const Values&... values) {
    (Add(values), ...);
  }

  const std::string& Block() const { return Block_; }

 private:
  template <class Value>
  void Add(const Value& value) {
    if constexpr (FlatValue<Value>) {
      Block_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      Add(value.size());
      for (const FlatValue auto& item : value) Add(item);
    }
  }

  std::string Block_;
};

// Reads back in the order in which Packer wrote. It holds a view, so the block must outlive it.
class Unpacker {
 public:
  explicit Unpacker(std::string_view block) : Rest_(block) {}

  template <class... Values>
  void operator()(Values&... values) {
    (Take(values), ...);
  }

 private:
  template <class Value>
  void Take(Value& value) {
    if constexpr (FlatValue<Value>) {
      RequireBytes(sizeof value);
      std::memcpy(&value, Rest_.data(), sizeof value);
      Rest_.remove_prefix(sizeof value);
    } else {
      size_t size = 0;
      Take(size);
      // Checked before resize: an item takes at least one byte, so a size larger than the rest of
      // the block throws here instead of allocating.
      RequireBytes(size);
      value.resize(size);
      for (FlatValue auto& item : value) Take(item);
    }
  }

  void RequireBytes(size_t count) const {
    if (Rest_.size() < count) {
      throw RuntimeError(Fault::IllegalValue, "Dieses Programm läuft nicht allein: bitte TOVIS2 starten.");
    }
  }

  std::string_view Rest_;
};

template <class Common, class Visitor>
void VisitMembers(Common& common, Visitor& visit) {
  // The binding must name each member of FrameCommon, so a new one there stops the build until it
  // is listed. A new member inside heading, page, system or loads does not, and is lost at the
  // hand-over unless it is added below.
  auto& [mode, resolution, work_path, restart, load_case_number, heading, page, system, loads] = common;
  visit(mode, resolution, work_path, restart, load_case_number);
  visit(heading.Lines.Project, heading.Lines.Order, heading.Lines.Firm, heading.Lines.Address);
  visit(heading.FrameDateText, page.FramePageNumber, page.LinesLeft, page.OpenHeader);
  visit(system.Nodes, system.Members, system.SupportNodes, system.HingeMembers, system.E);
  visit(loads.NodalLoad, loads.HingeLoads, loads.MemberLoad, loads.PrescribedDisplacement);
  visit(loads.NQ, loads.NGL, loads.NP, loads.NZ);
}

[[noreturn]] void Chain(Machine& machine, std::string_view program, const FrameCommon& common) {
  Packer packer;
  VisitMembers(common, packer);
  ChainToProgram(machine, program, packer.Block());
}

FrameCommon Unpack(std::string_view block) {
  FrameCommon common;
  Unpacker unpacker(block);
  VisitMembers(common, unpacker);
  return common;
}

}  // namespace

void ChainToInput(Machine& machine, FrameCommon& common, Restart restart) {
  // Set before packing, since the next program gets the packed copy.
  common.RestartMode = restart;
  Chain(machine, "T2MODUL1", common);
}

void ChainToAnalysis(Machine& machine, const FrameCommon& common) {
  Chain(machine, "T2MODUL2", common);
}

int RunChainedProgram(std::string_view name, const std::function<void(Machine&, FrameCommon&)>& body) {
  return RunProgram(name, [&](Machine& machine) {
    FrameCommon common = Unpack(std::move(machine.ChainedBlock).value_or(""));
    body(machine, common);
  });
}

void Print(Machine& machine, FrameCommon& common, const std::function<void(FramePaper&)>& report) {
  // Page goes in by reference, so the next report goes on where this one leaves the page.
  FramePaper paper(machine.Port, {}, common.Heading, common.Page);
  PrintOrReport(machine, [&] { report(paper); });
}

void OfferToSave(Console& console, const FrameCommon& common, ProjectPart part, std::string_view question) {
  console.Line();
  OfferToSave(console, common.WorkPath, question, [&](const std::string& stem) {
    switch (part) {
      case ProjectPart::HeaderFiles: return WriteHeaderFiles(stem, common.Heading.Lines);
      case ProjectPart::System: return WriteSystemFile(stem, common.Heading.Lines, common.System);
      case ProjectPart::Loads: return WriteLoadFile(stem, common.Loads);
    }
  });
}

}  // namespace dravok::frame
