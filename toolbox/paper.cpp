/*
 * Prints the header of a page and ends the page. The letterhead stands at left margin 7, the job
 * lines and the report after them at 10, and the end of the page sets the margin back to 1.
 */
#include "toolbox/paper.h"

#include "platform/text.h"

namespace dravok {

void Paper::PrintPageHeader() {
  PrintLetterhead();
  // The letterhead has already printed the old value, so the first page shows 1.
  ++PageNumber_;
  SendLine(Code::LeftMargin10);
  PrintJobLines();
  Line();
}

void Paper::EndPage() {
  FormFeed();
  Send(Code::LeftMargin1);
}

void Paper::PrintLetterhead() {
  Send(Code::LetterQualityOff, Code::LeftMargin7);
  Line("{} <Dravok> {}", Repeat("-", 30), Repeat("-", 30));
  Send(Code::DoubleStrikeOn);
  Line("{}     {}", Fit(Heading.Letterhead[0], LetterheadWidth), Heading.DateText);
  Write("{}     Seite:####", Fit(Heading.Letterhead[1], LetterheadWidth), PageNumber_);
  SendLine(Code::DoubleStrikeOff);
  Rule("-", 70);
}

void Paper::PrintJobLines() {
  const auto write_wide = [&](std::string_view label, std::string_view number) {
    Write(label);
    Send(Code::DoubleWidthOn);
    Write(number);
    Send(Code::DoubleWidthOff);
  };
  // The cut comes first because the tab depends on the width. With 8 characters the counted column
  // is 22 and the tab to 24 adds two blanks; on the sheet that is 13 + 16 + 2.
  const std::string job_number = Left(Heading.Job.JobNumber, 8);
  Send(Code::DoubleStrikeOn);
  write_wide("Auftrags Nr. ", job_number);
  // Column 32 of the sheet, where each character of the job number takes two.
  Tab(32 - Width(job_number));
  write_wide("Position Nr. ", Left(Heading.Job.PositionNumber, 8));
  Line();
  Write(Left(Heading.Job.FreeText, 60));
  SendLine(Code::DoubleStrikeOff);
}

}  // namespace dravok
