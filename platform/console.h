#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/ansi_painter.h"
#include "platform/answer.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/text_out.h"

namespace dravok {

// A colour number for each Role.
using ScreenColours = std::array<int, 5>;

// The PC's screen and keyboard. Every wait for input throws InputEnded when no more can come.
class Console : public TextOut {
 public:
  // `before_wait` runs before every wait for a key.
  explicit Console(std::function<void()> before_wait);
  ~Console() override;

  void Clear();
  // Rows and columns count from 1.
  void Locate(int row, int column = 1);
  int Row() const { return Screen_.Row(); }
  int Column() const override { return Screen_.Column(); }

  template <class... Values>
  void WriteAt(int row, int column, std::string_view text, const Values&... values) {
    Locate(row, column);
    Write(text, values...);
  }

  template <class... Values>
  void LineAt(int row, int column, std::string_view text, const Values&... values) {
    Locate(row, column);
    Line(text, values...);
  }

  void SetColour(int colour) { Screen_.SetColour(colour); }
  // Until roles have colours, Use changes nothing.
  void SetRoleColours(const std::optional<ScreenColours>& colours) { RoleColours_ = colours; }
  void Use(Role role) override;

  void ShowSoftKeys(const SoftKeyLabels& labels);
  void HideSoftKeys();
  // A line of explanation at the foot of the screen, gone after the next answer or key.
  void ShowNotice(std::string_view text) { Screen_.SetNotice(text); }

  // Mode 0 is text only. A change of mode clears the screen; false if the mode cannot be shown here.
  bool SwitchMode(int mode);
  void DrawLine(Point from, Point to);
  void DrawCircle(Point centre, double radius);

  // One key, without echo.
  Key ReadKey();
  // Sleeps until a key arrives or the time is over, and tells which. The key is not consumed.
  bool Pause(std::chrono::milliseconds duration);

  // For a message that no wait for a key follows.
  void ShowNow() { Pause({}); }

  // The questions echo the answer and end the line. An answer of the wrong kind is erased and asked
  // for again in the same place.

  // The whole line as typed, commas included.
  std::string AskLine(std::string_view prompt);

  // Items parted by commas: `const auto [area, remark] = console.Ask<float, std::string>("...")`.
  template <class... Items>
  std::tuple<Items...> Ask(std::string_view prompt) {
    std::tuple<Items...> values;
    AskItems(prompt, sizeof...(Items), [&](const std::vector<std::string>& items) {
      auto item = items.begin();
      return std::apply([&](Items&... value) { return (ConvertItem(*item++, value) && ...); }, values);
    });
    return values;
  }

  std::string AskText(std::string_view prompt) { return std::get<0>(Ask<std::string>(prompt)); }

  // An empty answer is 0.
  template <class Real = float>
  Real AskNumber(std::string_view prompt) {
    return std::get<0>(Ask<Real>(prompt));
  }

  // An empty answer is `current`.
  float AskNumberOr(std::string_view prompt, float current);

  // For programs.cpp: shows the last screen and gives the terminal to another program, or takes it back.
  void Release();
  void Resume();

 private:
  using ItemTest = std::function<bool(const std::vector<std::string>&)>;

  void Put(std::string_view text) override;
  void EndLine() override;
  void AskItems(std::string_view prompt, size_t count, const ItemTest& convert);
  std::string EditLine();
  Key NextKey();
  bool WaitForInput(int milliseconds);
  void Paint();

  std::function<void()> BeforeWait_;
  Screen Screen_;
  AnsiPainter Painter_;
  std::optional<ScreenColours> RoleColours_;
  int Mode_ = 0;
  // A program that has shown nothing leaves the screen of the one before it.
  bool IsUsed_ = false;
};

}  // namespace dravok
