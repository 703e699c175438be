// The printed page of the frame programs and POLYF: five lines of header, 55 of body, four of footer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/common/heading.h"
#include "frame/common/table.h"
#include "platform/programs.h"
#include "toolbox/printer_codes.h"

namespace dravok::frame {

// The frame programs always print for the NEC.
enum class FramePrinter { Epson, Nec, NoName };

// A printer of no name gets blanks in place of every code.
struct FramePrinterCodeSet {
  FramePrinter Type = FramePrinter::Nec;

  std::string_view operator[](Code code) const;
};

enum class PageFeed { FormFeed, EmptyLines };

struct PaperKind {
  FramePrinterCodeSet Codes;
  PageFeed Feed = PageFeed::FormFeed;
};

// Where the printout stands; it outlives a program.
struct PageState {
  int FramePageNumber = 0;  // of the next header; 0 until something is printed
  // The reports' budget, which breaks and fills the pages. It allows some headings more than they print.
  int LinesLeft = 0;
  // What the header of the open page says; empty while no page is open.
  std::string OpenHeader;
};

class FramePaper : public TextOut {
 public:
  FramePaper(Printer& port, PaperKind kind, const FrameHeading& heading, PageState& state)
      : Port_(port), Kind_(kind), Heading_(heading), State_(state) {}

  template <class... Codes>
  void Send(Codes... codes) {
    (Port_.Send(Kind_.Codes[codes]), ...);
  }

  void LineWithUnderline(std::string_view line);

  // Both go on with an open page if there is one. Otherwise the first resets the printer and begins
  // at page 1, and the second numbers on.
  void BeginPrintout(int empty_lines_above = 0);
  void ContinuePrintout();
  void NextPage();
  void EndPrintout();

  void Spend(int lines) { State_.LinesLeft -= lines; }
  void NextPageIfAtMost(int lines_left);
  // A table begins only where a good part of it has room.
  void MakeRoomForTable() { NextPageIfAtMost(20); }
  void PrintRows(const TextLines& rows, const std::function<void()>& repeat_heading);

  int Column() const override { return Port_.Column(); }

 private:
  void Put(std::string_view text) override { Port_.Write(text); }
  void EndLine() override;

  std::string HeaderText() const;
  bool KeepsOpenPage();
  void FramePageHeader();
  void FramePageFooter();
  int FillLines() const;

  Printer& Port_;
  PaperKind Kind_;
  const FrameHeading& Heading_;
  PageState& State_;
  int LinesBelowHeader_ = 0;
};

// Reports a printer that fails, once, and lets the program go on.
void PrintOrReport(Machine& machine, const std::function<void()>& print);

}  // namespace dravok::frame
