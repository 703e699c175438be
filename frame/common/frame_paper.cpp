/*
 * Breaks the output of the reports into pages with a header and a footer. A report starts with
 * BeginPrintout or ContinuePrintout, charges its lines with Spend, has the page changed when the
 * budget in State_ runs low, and ends with EndPrintout or leaves the page open for a later report.
 * An open page is known by the header text stored in State_, which outlives the paper.
 */
#include "frame/common/frame_paper.h"

#include "platform/sheets.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::frame {
namespace {

constexpr int BodyLines = 55;
constexpr int LinesBelowFooter = 8;
constexpr int LinesKeptFree = 5;

}  // namespace

std::string_view FramePrinterCodeSet::operator[](Code code) const {
  const bool is_margin = code == Code::LeftMargin7 || code == Code::LeftMargin10;
  if (Type == FramePrinter::NoName) return is_margin ? "    " : "  ";
  // The Epson's margins lie two columns further right, and it is given the right margin too.
  if (Type == FramePrinter::Epson && is_margin)
    return code == Code::LeftMargin7 ? "\033X\011P" : "\033X\014P";
  return PrinterCodeSet{PrinterType::EpsonFx}[code];
}

void FramePaper::LineWithUnderline(std::string_view line) {
  Send(Code::UnderlineOn);
  Write(line);
  Send(Code::UnderlineOff);
  Line();
}

void FramePaper::BeginPrintout(int empty_lines_above) {
  if (KeepsOpenPage()) return;
  Send(Code::Reset);
  EmptyLines(empty_lines_above);
  State_.FramePageNumber = 1;
  FramePageHeader();
}

void FramePaper::ContinuePrintout() {
  if (State_.FramePageNumber == 0) return BeginPrintout();
  if (!KeepsOpenPage()) FramePageHeader();
}

void FramePaper::NextPage() {
  FramePageFooter();
  FramePageHeader();
}

void FramePaper::EndPrintout() {
  if (State_.OpenHeader.empty()) return;
  FramePageFooter();
  Send(Code::Reset);
}

void FramePaper::NextPageIfAtMost(int lines_left) {
  if (State_.LinesLeft <= lines_left) NextPage();
}

void FramePaper::PrintRows(const TextLines& rows, const std::function<void()>& repeat_heading) {
  for (const std::string& row : rows) {
    Line(row);
    Spend(1);
    // Comparing addresses finds the last row even if its text occurs twice; after it no new page
    // is begun. On a fresh page of 55 lines, 50 rows fit before the break at 5.
    if (State_.LinesLeft <= LinesKeptFree && &row != &rows.back()) {
      NextPage();
      repeat_heading();
    }
  }
}

void FramePaper::EndLine() {
  Port_.Line();
  ++LinesBelowHeader_;
}

std::string FramePaper::HeaderText() const {
  // Firm and address are left out, so a change in the footer texts alone does not close an open
  // page.
  return Heading_.Lines.Project + '\n' + Heading_.Lines.Order + '\n' + Heading_.FrameDateText;
}

// Nothing is printed below the header of another project or date: such a page is closed.
bool FramePaper::KeepsOpenPage() {
  if (State_.OpenHeader == HeaderText()) return true;
  EndPrintout();
  return false;
}

void FramePaper::FramePageHeader() {
  Send(Code::LetterQualityOff, Code::LeftMargin7);
  Line(PageRule);
  Send(Code::DoubleStrikeOn);
  Line("{}     {}", Left(Heading_.Lines.Project, HeaderWidth), Heading_.FrameDateText);
  Write("{}     Seite:####", Left(Heading_.Lines.Order, HeaderWidth), State_.FramePageNumber);
  Send(Code::DoubleStrikeOff);
  Lines({"", PageRule});
  Send(Code::LeftMargin10);
  Line();
  State_ = {
      .FramePageNumber = State_.FramePageNumber + 1, .LinesLeft = BodyLines, .OpenHeader = HeaderText()};
  // EndLine has counted the header's own lines too; from here the count covers the body alone.
  LinesBelowHeader_ = 0;
}

void FramePaper::FramePageFooter() {
  // Cleared first, so that a page whose footer fails to print already counts as closed.
  State_.OpenHeader.clear();
  EmptyLines(FillLines());
  Send(Code::LetterQualityOff, Code::LeftMargin7);
  Line(PageRule);
  Send(Code::DoubleStrikeOn);
  Line(Left(Heading_.Lines.Firm, FooterWidth));
  Write(Left(Heading_.Lines.Address, FooterWidth));
  Send(Code::DoubleStrikeOff);
  Lines({"", PageRule});
  // With 5 header, 55 body and 4 footer lines, these 8 make 72 from one header to the next.
  if (Kind_.Feed == PageFeed::EmptyLines) return EmptyLines(LinesBelowFooter);
  Port_.FormFeed();
  Line();
}

int FramePaper::FillLines() const {
  if (Kind_.Feed == PageFeed::FormFeed) return State_.LinesLeft;
  // Without a form feed, only the lines really printed bring the next header to the top of a sheet.
  return (BodyLines + SheetLines - LinesBelowHeader_ % SheetLines) % SheetLines;
}

void PrintOrReport(Machine& machine, const std::function<void()>& print) {
  try {
    print();
    // Inside the try, so that a failure which shows up only at the flush is reported too.
    machine.Port.Flush();
  } catch (const RuntimeError& error) {
    ErrorTrapHandler(machine.Screen, error);
  }
}

}  // namespace dravok::frame
