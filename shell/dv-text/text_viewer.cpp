/*
 * Shows a guide on the screen or prints it whole, as the print dialog decides. The text is loaded
 * once and then passed along; while browsing, the one thing that changes is the position, which
 * each key moves before the page is drawn anew. Printer faults are treated in two ways: a sheet
 * printed while reading gives a notice and goes on, a whole printout is given up with the fatal
 * screen. Each way sets its own error handler before it prints.
 */
#include "shell/dv-text/text_viewer.h"

#include <algorithm>

#include "shell/dv-text/doc_screens.h"
#include "shell/dv-text/text_report.h"
#include "toolbox/print_job.h"

namespace dravok::text {
namespace {

// Keys next to each other share a label. For "Seite" they differ in direction: F3 goes back a page
// and F4 ahead.
constexpr SoftKeyLabels SoftKeys{"Oben  ", "Oben  ", "Seite ", "Seite ", "Unten ",
                                 "Unten ", "Druck ", "Druck ", "Ende  ", "Ende  "};

// One line stays in view.
constexpr int PageStep = ViewerRows - 1;

bool IsOneOf(Key key, std::initializer_list<Key> choices) {
  return std::ranges::find(choices, key) != choices.end();
}

bool LeavesViewer(Key key) {
  return IsOneOf(key, {U'q', U'Q', U'e', U'E', U' ', keys::Return, keys::Escape, keys::F9, keys::F10});
}

bool PrintsPage(Key key) {
  return IsOneOf(key, {U'd', U'D', U'p', U'P', keys::F7, keys::F8});
}

// Positive towards the end of the text.
int LinesScrolledBy(Key key) {
  if (IsOneOf(key, {keys::Up, keys::F1, keys::F2, keys::F11})) return -1;
  if (IsOneOf(key, {keys::Down, keys::F5, keys::F6, keys::F12})) return 1;
  if (IsOneOf(key, {keys::Left, keys::F3, U'9'})) return -PageStep;
  if (IsOneOf(key, {keys::Right, keys::F4, U'3', keys::Tab, U'0', U',', U'.'})) return PageStep;
  // A step of LastSlot is longer than any text that loads, so the clamp in Browse turns it into a
  // jump to the beginning or the end.
  if (key == U'7') return -ViewerText::LastSlot;
  // Other keys scroll by 0, the print keys among them, so the same page is drawn again.
  return key == U'1' ? ViewerText::LastSlot : 0;
}

void ShowPage(Console& console, std::string_view title, const ViewerText& text, int top_line) {
  console.Clear();
  console.SetColour(HeaderColour);
  WriteViewerHeading(console, title);
  console.Line();
  console.SetColour(TextColour);
  for (int row = 1; row <= ViewerRows; ++row) console.Line(text.Slot(top_line + row));
}

void PrintScreenPage(Session& session, std::string_view title, const ViewerText& text, int top_line) {
  Console& console = session.Screen;
  console.SetColour(KeyRequestColour);
  // Row 3 is the empty line below the heading; the next ShowPage clears the prompt away.
  console.WriteAt(3, 1, "Drucker bereitstellen !  Blattanfang kontrollieren ! Durch Return bestätigen !");
  console.ReadKey();
  // A printer fault does not interrupt the reading.
  session.Pc.Port.OnError([&console](const RuntimeError& error) { console.ShowNotice(error.what()); });
  PrintTextPage(session.Report, title, text, top_line);
}

void Browse(Session& session, std::string_view title, const ViewerText& text) {
  Console& console = session.Screen;
  console.ShowSoftKeys(SoftKeys);
  int top_line = 1;  // the slot above the first one shown
  while (true) {
    ShowPage(console, title, text, top_line);
    const Key key = console.ReadKey();
    if (LeavesViewer(key)) break;
    if (PrintsPage(key)) PrintScreenPage(session, title, text, top_line);
    top_line = std::clamp(top_line + LinesScrolledBy(key), 1, text.LineCount() + 1);
  }
  console.HideSoftKeys();
}

// The first printer fault ends the printout and throws.
void PrintOrFail(Session& session, const ViewerText& text) {
  session.Pc.Port.OnError(ThrowError);
  PrintWholeText(session.Report, text);
  // Brings out a fault in output still waiting while ThrowError is in force and TextViewer can
  // catch it.
  session.Pc.Port.Flush();
}

}  // namespace

bool TextViewer(Session& session, const Guide& guide) {
  // Asked before the file is opened, so a missing guide is reported after the dialog.
  const bool prints = AskPrintJob(session);
  try {
    // Loading the whole text first means that a guide which does not fit is refused before
    // anything is printed.
    const ViewerText text(guide.File);
    if (prints) {
      PrintOrFail(session, text);
    } else {
      Browse(session, guide.Title, text);
    }
    return prints;
  } catch (const RuntimeError& error) {
    FatalFileError(session.Screen, error);
    return false;
  }
}

}  // namespace dravok::text
