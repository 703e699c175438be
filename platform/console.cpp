/*
 * Keeps a text and graphics screen in memory and shows it on the terminal while the program waits
 * for input. Output merely changes Screen_; WaitForInput paints it, so a message without a
 * following wait needs ShowNow. Questions run through EditLine and NextKey, and AskItems repeats
 * them until the items fit. The terminal is acquired on construction and can be lent to another
 * program between Release and Resume.
 */
#include "platform/console.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "platform/error.h"
#include "platform/terminal.h"
#include "platform/text.h"

namespace dravok {
namespace {

constexpr size_t LongestAnswer = 255;

struct GraphicsMode {
  int Number;
  Point Size;
  bool HasColours;
};

constexpr auto GraphicsModes = std::to_array<GraphicsMode>({
    {1, {320, 200}, true},
    {2, {640, 200}, false},
    {3, {720, 348}, false},
    {7, {320, 200}, true},
    {8, {640, 200}, true},
    {9, {640, 350}, true},
    {10, {640, 350}, false},
    {11, {640, 480}, false},
    {12, {640, 480}, true},
    {13, {320, 200}, true},
});

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

bool AllowsColour() {
  // Any non-empty NO_COLOR turns colours off, which also rules out the graphics modes that have
  // colours.
  return Variable("NO_COLOR").empty();
}

std::optional<Point> CanvasSize(int mode) {
  // Text mode has an empty canvas and is accepted on every terminal, even a dumb one.
  if (mode == 0) return Point{};
  if (Variable("TERM") == "dumb") return std::nullopt;
  for (const GraphicsMode& known : GraphicsModes) {
    if (known.Number == mode && (!known.HasColours || AllowsColour())) return known.Size;
  }
  return std::nullopt;
}

// Without a known size the window is taken to be large enough.
terminal::Size Window() {
  return terminal::WindowSize().value_or(terminal::Size{ScreenRows, ScreenColumns});
}

bool WindowIsTooSmall() {
  const terminal::Size window = Window();
  return window.Rows < TextRows || window.Columns < ScreenColumns;
}

std::string CountComplaint(size_t count) {
  if (count == 1) return "Bitte wiederholen: kein Komma eingeben, Zahlen mit Dezimalpunkt.";
  return "Bitte wiederholen: " + std::to_string(count) + " Werte eingeben, durch Komma getrennt.";
}

}  // namespace

Console::Console(std::function<void()> before_wait)
    : BeforeWait_(std::move(before_wait)), Painter_(AllowsColour()) {
  terminal::Acquire();
}

Console::~Console() {
  terminal::Release();
}

void Console::Clear() {
  IsUsed_ = true;
  Screen_.Clear();
}

void Console::Locate(int row, int column) {
  Screen_.Locate(row, column);
}

void Console::Use(Role role) {
  if (RoleColours_) SetColour((*RoleColours_)[static_cast<size_t>(role)]);
}

void Console::ShowSoftKeys(const SoftKeyLabels& labels) {
  Screen_.SetSoftKeys(labels);
}

void Console::HideSoftKeys() {
  Screen_.SetSoftKeys(std::nullopt);
}

bool Console::SwitchMode(int mode) {
  const std::optional<Point> size = CanvasSize(mode);
  if (!size) return false;
  // Choosing the current mode again leaves the screen as it is; a real change gives it a new
  // canvas.
  if (std::exchange(Mode_, mode) != mode) Screen_.SetCanvas(*size);
  return true;
}

void Console::DrawLine(Point from, Point to) {
  Screen_.DrawLine(from, to);
}

// Draws a polygon of 32 sides. The last side ends at corner 32, a full turn from corner 0, and so
// closes the figure.
void Console::DrawCircle(Point centre, double radius) {
  const int sides = 32;
  const auto corner = [&](int index) {
    const double angle = 2 * std::numbers::pi * index / sides;
    return Point{centre.X + radius * std::cos(angle), centre.Y + radius * std::sin(angle)};
  };
  for (int i = 0; i < sides; ++i) DrawLine(corner(i), corner(i + 1));
}

Key Console::ReadKey() {
  const Key key = NextKey();
  ShowNotice("");
  return key;
}

bool Console::Pause(std::chrono::milliseconds duration) {
  return WaitForInput(static_cast<int>(duration.count()));
}

std::string Console::AskLine(std::string_view prompt) {
  Put(prompt);
  std::string line = EditLine();
  EndLine();
  return line;
}

float Console::AskNumberOr(std::string_view prompt, float current) {
  float value = current;
  AskItems(prompt, 1, [&](const std::vector<std::string>& items) {
    // A refused answer has already set value to 0. Without this line, a typing error followed by
    // an empty answer would give 0 instead of current.
    value = current;
    return items[0].empty() || ConvertItem(items[0], value);
  });
  return value;
}

void Console::Release() {
  if (IsUsed_) {
    // The final screen is painted before the cursor is parked, since ParkCursor goes by what the
    // painter has shown. Forget must come after that, as it drops this knowledge.
    if (!WindowIsTooSmall()) Paint();
    terminal::Write(Painter_.ParkCursor());
  }
  terminal::Release();
  Painter_.Forget();
  IsUsed_ = false;
}

void Console::Resume() {
  terminal::Acquire();
}

void Console::Put(std::string_view text) {
  IsUsed_ = true;
  for (const char32_t character : Decode(text)) Screen_.Put(character);
}

void Console::EndLine() {
  Screen_.NewLine();
}

void Console::AskItems(std::string_view prompt, size_t count, const ItemTest& convert) {
  Put(prompt);
  while (true) {
    const std::string line = EditLine();
    const std::vector<std::string> items = SplitAnswer(line);
    if (items.size() == count && convert(items)) break;
    // Takes back the rejected answer from the screen so that the next one begins right behind the
    // prompt.
    for (int i = Width(line); i > 0; --i) Screen_.EraseLastCharacter();
    // Set after EditLine has cleared the previous notice, so the complaint stays visible until the
    // next answer is finished.
    ShowNotice(items.size() == count ? "Bitte wiederholen: das ist keine gültige Zahl."
                                     : CountComplaint(count));
  }
  EndLine();
}

// Collects characters until Return. Keys without text are ignored, as are further characters once
// the line holds 255, though Backspace still works then.
std::string Console::EditLine() {
  std::u32string line;
  for (Key key = NextKey(); key != keys::Return; key = NextKey()) {
    if (key == keys::Backspace && !line.empty()) {
      line.pop_back();
      Screen_.EraseLastCharacter();
    } else if (!KeyText(key).empty() && line.size() < LongestAnswer) {
      line += key;
      Screen_.Put(key);
    }
  }
  ShowNotice("");
  return Encode(line);
}

Key Console::NextKey() {
  // Input may arrive without yielding a key, in which case the wait starts again.
  while (true) {
    WaitForInput(terminal::Forever);
    if (const std::optional<Key> key = TakeKey()) return *key;
  }
}

// True if input has come, false if the time ran out. A redraw starts the wait afresh with the full
// time.
bool Console::WaitForInput(int milliseconds) {
  // A printout that cannot be saved is reported from here; the question it interrupts stays in place.
  const int row = Screen_.Row();
  const int column = Screen_.Column();
  BeforeWait_();
  // BeforeWait_ may write to the screen, which would otherwise leave the echo of the answer in the
  // wrong place.
  if (Screen_.Row() != row || Screen_.Column() != column) Screen_.Locate(row, column);
  while (true) {
    while (WindowIsTooSmall()) {
      terminal::Write("\x1B[0m\x1B[H\x1B[2JBitte das Fenster vergrößern:\r\nmindestens 80 x 24 Zeichen.");
      // The message bypasses the painter, so its copy of the terminal no longer holds.
      Painter_.Forget();
      if (!terminal::WaitForResize()) throw InputEnded();
    }
    Paint();
    const terminal::Event event = terminal::Wait(milliseconds);
    if (event != terminal::Event::NeedsRedraw) return event == terminal::Event::Input;
    // The terminal's content is unknown after a redraw request, so the next round paints
    // everything anew.
    Painter_.Forget();
  }
}

void Console::Paint() {
  // Rows that the window lacks are left out, so a window of 24 rows goes without the last one.
  terminal::Write(Painter_.Update(Screen_, std::min(Window().Rows, ScreenRows)));
}

}  // namespace dravok
