/*
 * Puts a guide on paper, either as one sheet that continues from the current screen position or as
 * the whole text in numbered pages. Both take their lines from the slots of ViewerText. The single
 * sheet may run on into the blank slots and the end marker, whereas the whole text stops at the
 * last real line.
 */
#include "shell/dv-text/text_report.h"

#include <algorithm>

namespace dravok::text {
namespace {

constexpr int LinesOnSinglePage = 56;
constexpr int LinesBelowPageHeader = 54;

void WriteSlots(TextOut& out, const ViewerText& text, int first, int last) {
  for (int slot = first; slot <= last; ++slot) out.Line(text.Slot(slot));
}

}  // namespace

void WriteViewerHeading(TextOut& out, std::string_view title) {
  out.Line("Kurzbeschreibung - Dokumentation zu Programmsystem {}", title);
  out.Rule("_", 74);
}

void PrintTextPage(Paper& paper, std::string_view title, const ViewerText& text, int top_line) {
  paper.EmptyLines(3);
  WriteViewerHeading(paper, title);
  paper.EmptyLines(2);
  // With 555 lines and top_line 538 the sheet ends at slot 575 after 37 slots instead of 56.
  WriteSlots(paper, text, top_line + 1, std::min(top_line + LinesOnSinglePage, ViewerText::LastSlot));
  paper.FormFeed();
}

void PrintWholeText(Paper& paper, const ViewerText& text) {
  int printed = 0;
  // The test at the end gives at least one page. 108 lines make two pages, 109 a third with one
  // line.
  do {
    paper.PrintPageHeader();
    paper.Send(Code::LeftMargin1);
    WriteSlots(paper, text, printed + 1, std::min(printed + LinesBelowPageHeader, text.LineCount()));
    paper.EndPage();
    printed += LinesBelowPageHeader;
  } while (printed < text.LineCount());
}

}  // namespace dravok::text
