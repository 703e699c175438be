#pragma once

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace dravok {

// The values are the error numbers that the user is shown.
enum class Fault {
  IllegalValue = 5,
  Overflow = 6,
  PrinterFailed = 25,
  FileNotOpen = 52,
  FileNotFound = 53,
  DamagedFile = 54,
  DeviceFailed = 57,
  DiskFull = 61,
  PastEndOfFile = 62,
  BadFileName = 64,
  PermissionDenied = 70,
  PathNotFound = 76,
};

// A failure that a program can report and survive. what() is German and names the file or cause.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(Fault fault, const std::string& cause) : std::runtime_error(cause), Fault_(fault) {}

  Fault Kind() const { return Fault_; }

 private:
  Fault Fault_;
};

// If a handler returns, the failed step is skipped and the work goes on.
using ErrorHandler = std::function<void(const RuntimeError&)>;

[[noreturn]] inline void ThrowError(const RuntimeError& error) {
  throw error;
}

// Stops a result that overflowed or came from a division by zero before anything is decided by it.
template <class... Reals>
void RequireFinite(Reals... values) {
  if (!(std::isfinite(values) && ...)) {
    throw RuntimeError(Fault::Overflow, "Mit diesen Eingaben ist kein Ergebnis berechenbar (Überlauf).");
  }
}

// Thrown by a wait for a key when no key can come any more; only RunProgram catches it.
struct InputEnded {};

}  // namespace dravok
