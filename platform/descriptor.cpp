/*
 * Moves whole byte strings through raw POSIX descriptors and turns errno values into the errors
 * that a program reports. The two loops hide short transfers and interrupted calls from the
 * caller. They signal failure only by false and errno, which FileError can then word for the user.
 */
#include "platform/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace dravok {

Descriptor::~Descriptor() {
  if (IsOpen()) close(Number_);
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    // A write may take only part of the bytes; the rest goes round again.
    if (count >= 0) {
      bytes.remove_prefix(static_cast<size_t>(count));
    } else if (errno == EAGAIN) {
      // The descriptor is non-blocking and full, so poll sleeps until there is room instead of
      // spinning.
      pollfd room{descriptor, POLLOUT, 0};
      poll(&room, 1, -1);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Appends to what bytes already holds; after a failure the part read so far stays in it.
bool ReadAll(int descriptor, std::string& bytes) {
  std::array<char, 16384> buffer{};
  while (true) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.append(buffer.data(), static_cast<size_t>(count));
  }
}

RuntimeError FileError(std::string_view name, int error_number) {
  const std::string file = "Datei " + std::string(name);
  switch (error_number) {
    case ENOENT: return {Fault::FileNotFound, file + " nicht gefunden."};
    case ENOTDIR: return {Fault::PathNotFound, file + ": Verzeichnis nicht gefunden."};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return {Fault::PermissionDenied, file + ": kein Zugriff."};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {Fault::DiskFull, file + ": Datenträger voll."};
    case ENAMETOOLONG:
    case EILSEQ: return {Fault::BadFileName, file + ": unzulässiger Name."};
    default: return {Fault::DeviceFailed, file + ": Lese- oder Schreibfehler."};
  }
}

}  // namespace dravok
