// The platform's own access to host files. Programs use files.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/error.h"

namespace dravok {

// Owns a file descriptor; -1 stands for an open that failed.
class Descriptor {
 public:
  explicit Descriptor(int number) : Number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  bool IsOpen() const { return Number_ >= 0; }
  int Number() const { return Number_; }

 private:
  int Number_;
};

// Both return false and leave errno on failure.
bool WriteAll(int descriptor, std::string_view bytes);
bool ReadAll(int descriptor, std::string& bytes);

// The error that an errno value stands for, worded for the user.
RuntimeError FileError(std::string_view name, int error_number);

}  // namespace dravok
