#pragma once

#include <array>
#include <string>

#include "platform/printer.h"
#include "toolbox/printer_codes.h"

namespace dravok {

using LetterheadLines = std::array<std::string, 2>;
inline constexpr int LetterheadWidth = 55;

struct PrintJob {
  std::string LastAnswer;  // to the question whether to print
  std::string JobNumber;
  std::string PositionNumber;
  std::string FreeText;
};

// What the top of every page shows.
struct PageHeading {
  LetterheadLines Letterhead;
  std::string DateText;
  PrintJob Job;
};

// The printer as the reports see it: named codes and framed pages. Reports count their own lines.
class Paper : public TextOut {
 public:
  explicit Paper(Printer& port) : Port_(port) {}

  PrinterCodeSet Codes;
  PageHeading Heading;

  template <class... More>
  void Send(Code code, More... more) {
    Port_.Send(Codes[code]);
    (Port_.Send(Codes[more]), ...);
  }

  // The codes, then a line end.
  template <class... More>
  void SendLine(Code code, More... more) {
    Send(code, more...);
    Line();
  }

  // Eight lines; it leaves the left margin at 10. Pages are numbered on through the whole run.
  void PrintPageHeader();
  void EndPage();
  void FormFeed() { Port_.FormFeed(); }

  int Column() const override { return Port_.Column(); }

 private:
  void Put(std::string_view text) override { Port_.Write(text); }
  void EndLine() override { Port_.Line(); }
  void PrintLetterhead();
  void PrintJobLines();

  Printer& Port_;
  int PageNumber_ = 1;
};

}  // namespace dravok
