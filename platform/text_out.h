#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dravok {

// What a text is for; the screen gives each role a colour. The order is that of ScreenColours.
enum class Role { Prompt, Normal, Warning, Result, Title };

using Field = std::variant<float, double, int, std::string_view>;

// Fills a layout's fields in turn: a picture such as "####.##" takes a number, and "{}" takes a text
// as it is or a number in the plain number form. Pictures that touch are parted by '~', which is not
// written: "###~####.##". Text that the user typed belongs in a field, never in the layout.
std::string FormatFields(std::string_view layout, std::span<const Field> fields, bool keep_apart = false);

template <class... Values>
std::string Format(std::string_view layout, const Values&... values) {
  return FormatFields(layout, std::array<Field, sizeof...(Values)>{Field(values)...});
}

// Lines of text on the screen, on paper or in a file.
class TextOut {
 public:
  TextOut() = default;
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  virtual ~TextOut() = default;

  // A text without values is written as it stands; with values it is a layout, as for Format.
  template <class... Values>
  void Write(std::string_view text, const Values&... values) {
    if constexpr (sizeof...(Values) == 0) {
      Put(text);
    } else {
      Put(FormatFields(text, std::array{Field(values)...}, KeepsFieldsApart()));
    }
  }

  template <class... Values>
  void Line(std::string_view text = {}, const Values&... values) {
    Write(text, values...);
    EndLine();
  }

  void Lines(std::initializer_list<std::string_view> lines);
  void EmptyLines(int count);
  void Rule(std::string_view character, int length, int indent = 0);
  // A title, underlined over its whole length.
  void Underlined(std::string_view title, std::string_view rule = "-", int indent = 0);
  // Blanks up to this print position (from 1); nothing if the line is already past it.
  void Tab(int column);

  // Only the screen has colours.
  virtual void Use(Role /*role*/) {}
  // Where the next character goes, from 1.
  virtual int Column() const = 0;

 protected:
  virtual void Put(std::string_view text) = 0;
  virtual void EndLine() = 0;
  virtual bool KeepsFieldsApart() const { return false; }
};

// Collects the lines in memory, each ended by '\n'.
class TextBuffer : public TextOut {
 public:
  const std::string& Text() const { return Text_; }
  int Column() const override;

 private:
  void Put(std::string_view text) override { Text_ += text; }
  void EndLine() override { Text_ += '\n'; }

  std::string Text_;
};

}  // namespace dravok
