// The suite's data files: numbers and texts in a fixed order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/text_out.h"

namespace dravok {

// A read that fails goes to the error handler and leaves its variable as it was. With the default
// handler the first failure throws; read into a copy, and a damaged file changes nothing.
class RecordReader {
 public:
  // Without a text, the file could not be opened and every read fails.
  explicit RecordReader(std::optional<std::string> text, std::string_view name = {},
                        ErrorHandler on_error = ThrowError);

  // Numbers are parted by blanks, commas or line ends; an int must be a whole number.
  // A text is the rest of its line without the blanks around it, so a comma in it shifts nothing.
  template <class... Values>
  void Read(Values&... values) {
    (ReadValue(values), ...);
  }

  // A text between double quotes; several may stand back to back.
  void ReadQuoted(std::string& text);
  // The rest of the line, blanks included.
  void ReadLine(std::string& line);

  // Whether nothing but blanks and line ends is left.
  bool AtEnd() const;
  // For a format's own checks: reports the file as damaged unless the condition holds.
  void Require(bool condition);

 private:
  void ReadValue(float& value);
  void ReadValue(double& value);
  void ReadValue(int& value);
  void ReadValue(std::string& text);

  template <class Real>
  std::optional<Real> TakeNumber();
  std::optional<std::string_view> TakeLine();
  std::string_view TakeUntil(std::string_view stops);
  void Skip(std::string_view characters);
  void SkipSeparator();
  bool HasMore();

  bool IsOpen_;
  std::string Text_;
  size_t Position_ = 0;
  std::string Name_;
  ErrorHandler OnError_;
};

RecordReader OpenRecord(std::string_view path, const ErrorHandler& on_error = ThrowError);

// A buffer in which a number that fills its picture is kept apart from its neighbour in the layout.
class RecordWriter : public TextBuffer {
 public:
  // One per line: numbers in the plain number form, texts bare.
  template <class... Items>
  void Values(const Items&... items) {
    (Line("{}", items), ...);
  }

 private:
  bool KeepsFieldsApart() const override { return true; }
};

// A text with a double quote in it would not read back.
bool CanBeQuoted(std::string_view text);
std::string Quoted(std::string_view text);

// Replaces the file by what `write` produces; if anything fails, the old file stays.
void SaveRecord(std::string_view path, const std::function<void(RecordWriter&)>& write);

}  // namespace dravok
