/*
 * Reads values in sequence from a text held in memory, with one position that the reads move
 * forward; blanks, commas and line ends separate the values. Faults go to the error handler. If it
 * returns, the variable concerned keeps its old value and reading can go on, so callers should set
 * defaults first. For writing, the whole record is collected in memory before the file is touched.
 */
#include "platform/record.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok {
namespace {

constexpr std::string_view WhiteSpace = " \t\n";

}  // namespace

RecordReader::RecordReader(std::optional<std::string> text, std::string_view name, ErrorHandler on_error)
    : IsOpen_(text.has_value()),
      Text_(std::move(text).value_or("")),
      Name_(name),
      OnError_(std::move(on_error)) {}

void RecordReader::ReadQuoted(std::string& text) {
  Skip(WhiteSpace);
  if (!HasMore()) return;
  // The search stops at a line end too, so a missing closing quote cannot swallow the following
  // lines. In "ab",5 the closing quote is at 3, the text is the 2 characters from 1, and the next
  // read starts at the 5.
  const size_t closing = Text_.find_first_of("\"\n", Position_ + 1);
  if (Text_[Position_] != '"' || closing == std::string::npos || Text_[closing] != '"') {
    // The rest of the damaged line is dropped, so the next read starts on a new line.
    TakeLine();
    return Require(false);
  }
  text = Text_.substr(Position_ + 1, closing - Position_ - 1);
  Position_ = closing + 1;
  SkipSeparator();
}

void RecordReader::ReadLine(std::string& line) {
  if (const auto taken = TakeLine()) line = *taken;
}

// A comma is not white space here, so one left over means that the record goes on.
bool RecordReader::AtEnd() const {
  return Text_.find_first_not_of(WhiteSpace, Position_) == std::string::npos;
}

void RecordReader::Require(bool condition) {
  if (!condition) OnError_({Fault::DamagedFile, "Datei " + Name_ + " ist fehlerhaft."});
}

void RecordReader::ReadValue(float& value) {
  value = TakeNumber<float>().value_or(value);
}

void RecordReader::ReadValue(double& value) {
  value = TakeNumber<double>().value_or(value);
}

void RecordReader::ReadValue(int& value) {
  const std::optional<double> number = TakeNumber<double>();
  if (!number) return;
  // A whole number may be written with decimals: 3.0 equals its truncation, but 3.5 does not and
  // is a fault.
  const bool fits = *number == TruncateToInt(*number);
  Require(fits);
  if (fits) value = TruncateToInt(*number);
}

void RecordReader::ReadValue(std::string& text) {
  const std::optional<std::string_view> line = TakeLine();
  if (!line) return;
  text = Trim(*line);
  // Quotes are removed only if the second one ends the text: "a" becomes a, while "a" "b" or a
  // single quote stays as it is.
  if (text.starts_with('"') && text.find('"', 1) == text.size() - 1) text = text.substr(1, text.size() - 2);
}

template <class Real>
std::optional<Real> RecordReader::TakeNumber() {
  Skip(WhiteSpace);
  if (!HasMore()) return std::nullopt;
  const std::optional<Real> number = ParseNumber<Real>(TakeUntil(" \t\n,"));
  // The separator is passed before the fault is reported, so an unreadable number does not block
  // the next read.
  SkipSeparator();
  Require(number.has_value());
  return number;
}

// The result is a view into Text_ and holds only as long as the reader does. Commas belong to the
// line.
std::optional<std::string_view> RecordReader::TakeLine() {
  if (!HasMore()) return std::nullopt;
  const std::string_view line = TakeUntil("\n");
  SkipSeparator();
  return line;
}

std::string_view RecordReader::TakeUntil(std::string_view stops) {
  const size_t start = Position_;
  Position_ = std::min(Text_.find_first_of(stops, start), Text_.size());
  return std::string_view(Text_).substr(start, Position_ - start);
}

void RecordReader::Skip(std::string_view characters) {
  Position_ = std::min(Text_.find_first_not_of(characters, Position_), Text_.size());
}

// Takes one separator at most, so an empty line after a number is still there for ReadLine.
void RecordReader::SkipSeparator() {
  Skip(" \t");
  if (Position_ < Text_.size() && (Text_[Position_] == ',' || Text_[Position_] == '\n')) ++Position_;
}

bool RecordReader::HasMore() {
  if (Position_ < Text_.size()) return true;
  OnError_(IsOpen_ ? RuntimeError(Fault::PastEndOfFile, "Datei " + Name_ + " ist unvollständig.")
                   : RuntimeError(Fault::FileNotOpen, "Datei " + Name_ + ": Wert nicht gelesen."));
  return false;
}

RecordReader OpenRecord(std::string_view path, const ErrorHandler& on_error) {
  std::optional<std::string> text;
  try {
    text = ReadTextFile(path);
  } catch (const RuntimeError& error) {
    on_error(error);
  }
  // If the handler returned, the reader has no text, and reads from it report a file that is not
  // open.
  return RecordReader(std::move(text), path, on_error);
}

// ReadQuoted ends at the first quote it meets and knows no escape, so a text with a quote would
// come back cut short.
bool CanBeQuoted(std::string_view text) {
  return !Contains(text, "\"");
}

std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

void SaveRecord(std::string_view path, const std::function<void(RecordWriter&)>& write) {
  RecordWriter out;
  // If the callback throws, WriteTextFile is not reached and the old file stays.
  write(out);
  WriteTextFile(path, out.Text());
}

}  // namespace dravok
