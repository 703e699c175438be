#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/error.h"
#include "platform/text_out.h"

namespace dravok {

// What a program run has printed, when the layer itself is the printer.
struct Printout {
  std::string Name;  // without extension; empty until something visible is printed
  std::string Bytes;
};

// The printer port: code page 437, CR LF and control codes. The bytes go to the file or device that
// DRAVOK_PRINTER names, or else to ausdruck/ as a .prn and a .pdf.
class Printer : public TextOut {
 public:
  Printer(std::string_view program, Printout begun);

  // The handler hears of each line that fails; the default one throws.
  void OnError(ErrorHandler handler) { OnError_ = std::move(handler); }

  // Control codes, which take no column.
  void Send(std::string_view code);
  void FormFeed();
  int Column() const override { return Column_; }

  // Brings the files in ausdruck/ up to date.
  void Flush();
  const Printout& SoFar() const { return Printout_; }

 private:
  void Put(std::string_view text) override;
  void EndLine() override;
  void Deliver(std::string_view bytes, bool is_visible);
  void WriteToDevice(std::string_view bytes);
  void StartLine();

  std::string Program_;
  std::string DevicePath_;
  std::optional<Descriptor> Device_;
  Printout Printout_;
  ErrorHandler OnError_ = ThrowError;
  int Column_ = 1;
  bool LineHasFailed_ = false;
  bool FilesAreBehind_ = false;
};

}  // namespace dravok
