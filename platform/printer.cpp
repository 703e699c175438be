/*
 * Bytes to print pass through Deliver, which sends them at once to a named device or else adds
 * them to a printout in memory. Flush rewrites both files from the whole printout, so between
 * flushes they can lag behind it. A failure goes to the error handler; if the handler returns, the
 * rest of that line is dropped, and StartLine lets output resume with the next one.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/pdf.h"
#include "platform/text.h"

namespace dravok {
namespace {

std::string TimeStamp(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local)};
}

// Creating the .prn claims the name; if it is taken, the next second is tried.
std::string ClaimPrintoutName(const std::string& program) {
  const std::string directory = HostPath("ausdruck");
  if (mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) throw FileError("ausdruck", errno);
  for (std::time_t time = std::time(nullptr);; ++time) {
    std::string name = Format("{}/{}-{}", directory, TimeStamp(time), program);
    // A .pdf without its .prn also makes the name count as taken, since Flush would overwrite it.
    if (FileExists(name + ".pdf")) continue;
    // O_EXCL makes test and creation one step, so two programs that print in the same second get
    // different names.
    const Descriptor file(open((name + ".prn").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.IsOpen()) return name;
    if (errno != EEXIST) throw FileError(name + ".prn", errno);
  }
}

}  // namespace

Printer::Printer(std::string_view program, Printout begun) : Program_(program), Printout_(std::move(begun)) {
  if (const char* path = std::getenv("DRAVOK_PRINTER")) DevicePath_ = path;
}

void Printer::Send(std::string_view code) {
  Deliver(code, false);
}

void Printer::FormFeed() {
  Send("\f");
  StartLine();
}

void Printer::Flush() {
  // The flag is cleared before writing, so a failed flush is reported once and not tried again
  // until more is printed.
  if (Printout_.Name.empty() || !std::exchange(FilesAreBehind_, false)) return;
  try {
    WriteBytes(Printout_.Name + ".prn", Printout_.Bytes);
    WriteBytes(Printout_.Name + ".pdf", SheetsAsPdf(LayOutSheets(Printout_.Bytes)));
  } catch (const RuntimeError& error) {
    OnError_(error);
  }
}

void Printer::Put(std::string_view text) {
  Column_ += Width(text);
  // Only the codes steer the printer: a control character in a text, from a damaged file say, is a blank.
  std::string printable(text);
  std::replace_if(
      printable.begin(), printable.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; }, ' ');
  // Blanks, line ends and codes claim no file name. They wait in the printout and come out with
  // the first visible text.
  Deliver(ToCodePage(printable), !Trim(printable).empty());
}

void Printer::EndLine() {
  Send("\r\n");
  StartLine();
}

void Printer::StartLine() {
  Column_ = 1;
  LineHasFailed_ = false;
}

void Printer::Deliver(std::string_view bytes, bool is_visible) {
  if (bytes.empty() || LineHasFailed_) return;
  try {
    if (!DevicePath_.empty()) return WriteToDevice(bytes);
    if (is_visible && Printout_.Name.empty()) Printout_.Name = ClaimPrintoutName(Program_);
    Printout_.Bytes += bytes;
    FilesAreBehind_ = true;
  } catch (const RuntimeError& error) {
    OnError_(error);
    // Not reached if the handler throws: then the line is given up, and the next failure is news.
    LineHasFailed_ = true;
  }
}

void Printer::WriteToDevice(std::string_view bytes) {
  // The device stays open between deliveries; after a failed opening, the next delivery tries
  // again.
  if (!Device_ || !Device_->IsOpen()) {
    Device_.emplace(open(DevicePath_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
  }
  if (!WriteAll(Device_->Number(), bytes)) {
    throw RuntimeError(Fault::PrinterFailed, "Drucker " + DevicePath_ + " ist nicht bereit.");
  }
}

}  // namespace dravok
