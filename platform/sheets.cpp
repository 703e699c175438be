/*
 * Turns a stream of printer bytes into sheets of styled text runs. Obey takes one byte at a time:
 * control codes move the head or change the settings, and a character goes to Print, which places
 * it and wraps if needed. ContinueRun then takes the plain characters that follow in one step. A
 * full sheet, a form feed or the end of the bytes leads to Eject, which keeps the sheet only if it
 * has ink.
 */
#include "platform/sheets.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"

namespace dravok {
namespace {

class PrintHead {
 public:
  explicit PrintHead(std::string_view bytes) : Bytes_(bytes) {}

  std::vector<Sheet> Run() {
    while (!Bytes_.empty()) Obey(Take());
    Eject();
    return std::move(Sheets_);
  }

 private:
  struct Settings {
    int Margin = 0;
    bool DoubleStrike = false;
    bool Bold = false;
    bool LetterQuality = false;
    bool Underlined = false;
    bool Wide = false;
    bool WideForThisLine = false;
  };

  char Take() {
    // A sequence cut off by the end of the bytes reads zeros: switch off, margin 0.
    if (Bytes_.empty()) return 0;
    const char byte = Bytes_.front();
    Bytes_.remove_prefix(1);
    return byte;
  }

  // Both 1 and '1' switch on.
  bool TakeSwitch() { return (Take() & 1) != 0; }
  // With a margin of at most 45, even a wide character fits on a fresh line, so Column_ never
  // passes SheetColumns and the room in ContinueRun is never negative.
  int TakeMargin() { return std::min<int>(static_cast<unsigned char>(Take()), SheetColumns / 2); }

  void Obey(char byte) {
    switch (byte) {
      case '\x1B': return ObeyEscape(Take());
      case '\r': return ReturnCarriage();
      case '\n': return FeedLine();
      case '\f': return Eject();
      case '\t': return Print(' ');
      default:
        if (FromCodePage(byte) < U' ') return;
        Print(byte);
        ContinueRun();
    }
  }

  void ObeyEscape(char command) {
    switch (command) {
      case '@':
      case '\x18': Settings_ = {}; break;
      case '\x0E': Settings_.WideForThisLine = true; break;
      case '-': Settings_.Underlined = TakeSwitch(); break;
      case 'x': Settings_.LetterQuality = TakeSwitch(); break;
      case 'G':
      case 'H': Settings_.DoubleStrike = command == 'G'; break;
      case '%': Settings_.DoubleStrike = Take() == 'G'; break;
      case 'E':
      case 'F': Settings_.Bold = command == 'E'; break;
      case 'l': Settings_.Margin = TakeMargin(); break;
      case 'X':
        Settings_.Margin = TakeMargin();
        Take();  // the right margin
        break;
      case 'W':
        Settings_.Wide = TakeSwitch();
        Settings_.WideForThisLine = false;
        break;
      default: break;
    }
  }

  void Print(char byte) {
    const PrintStyle style{Settings_.DoubleStrike || Settings_.Bold || Settings_.LetterQuality,
                           Settings_.Underlined, Settings_.Wide || Settings_.WideForThisLine};
    const int width = style.Wide ? 2 : 1;
    if (!AtLineStart_ && Column_ + width > SheetColumns) FeedLine();
    // A new margin counts only from the next line start; set in mid-line, it leaves the characters
    // that follow where they are.
    if (AtLineStart_) Column_ = Settings_.Margin;
    // A carriage return without a line feed leads here too, so overprinted text becomes another
    // run on the same line.
    if (AtLineStart_ || Sheet_.back().Style != style) Sheet_.push_back({Line_, Column_, style, {}});
    Sheet_.back().Bytes += byte;
    Column_ += width;
    AtLineStart_ = false;
    HasInk_ = HasInk_ || byte != ' ';
  }

  // Up to the next control code the style stays the same; long tables make it worth taking them at once.
  void ContinueRun() {
    const int width = Sheet_.back().Style.Wide ? 2 : 1;
    const std::string_view room = Bytes_.substr(0, static_cast<size_t>((SheetColumns - Column_) / width));
    // Compared as unsigned, so bytes from 0x80 up count as characters and not as control codes.
    const std::string_view plain(room.begin(),
                                 std::ranges::find_if(room, [](unsigned char c) { return c < ' '; }));
    Sheet_.back().Bytes += plain;
    Column_ += width * static_cast<int>(plain.size());
    HasInk_ = HasInk_ || plain.find_first_not_of(' ') != std::string_view::npos;
    Bytes_.remove_prefix(plain.size());
  }

  void ReturnCarriage() {
    AtLineStart_ = true;
    Settings_.WideForThisLine = false;
  }

  void FeedLine() {
    ReturnCarriage();
    if (++Line_ == SheetLines) Eject();
  }

  void Eject() {
    if (std::exchange(HasInk_, false)) Sheets_.push_back(std::move(Sheet_));
    // Also drops the runs of a sheet with nothing but blanks. Settings_ is not reset, so margin
    // and bold carry over to the next sheet.
    Sheet_ = {};
    Line_ = 0;
    ReturnCarriage();
  }

  std::string_view Bytes_;
  Settings Settings_;
  std::vector<Sheet> Sheets_;
  Sheet Sheet_;
  int Line_ = 0;
  int Column_ = 0;
  // While this is false, Sheet_ has a run and back() is the one being written.
  bool AtLineStart_ = true;
  bool HasInk_ = false;
};

}  // namespace

std::vector<Sheet> LayOutSheets(std::string_view printer_bytes) {
  return PrintHead(printer_bytes).Run();
}

}  // namespace dravok
