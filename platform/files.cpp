/*
 * Finds PC-style paths in the host's case-sensitive directories and reads, writes and lists the
 * files there. Paths pass through HostPath before the host sees them, while errors name the path
 * as the caller gave it. The text functions only convert between code page and UTF-8 around
 * ReadBytes and WriteBytes, so checks and safe replacement live in those two.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/text.h"

namespace dravok {
namespace {

std::optional<struct stat> Status(const std::string& host_path) {
  struct stat status {};
  if (stat(host_path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// Sorting makes listings, and the choice among names that differ only in case, repeatable. An
// empty result leaves errno as opendir set it, which ListFiles relies on.
std::optional<std::vector<std::string>> SortedEntries(const std::string& directory) {
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(directory.c_str()), closedir);
  if (!stream) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(stream.get())) names.emplace_back(entry->d_name);
  std::sort(names.begin(), names.end());
  return names;
}

// The exact spelling wins, then the first entry in sorted order that differs only in case. Without
// a match the name stays as given, which is how a new file gets its spelling.
std::string MatchingEntry(const std::string& directory, const std::string& name) {
  if (Status(directory + name)) return name;
  for (const std::string& entry : SortedEntries(directory).value_or(std::vector<std::string>())) {
    if (EqualsIgnoringCase(entry, name)) return entry;
  }
  return name;
}

bool StartsWithDrive(std::string_view path) {
  return Width(path) >= 2 && Left(path, 2).ends_with(':') && !ContainsAny(Left(path, 1), "/\\");
}

// A link is written through, so that the file it shares stays shared.
std::string FollowLinks(const std::string& host_path) {
  // realpath fails for a file that does not exist yet; the path is then used as it stands. Its
  // result comes from malloc, hence free.
  const std::unique_ptr<char, void (*)(void*)> resolved(realpath(host_path.c_str(), nullptr), free);
  return resolved ? resolved.get() : host_path;
}

// The mask can only be read by setting it, so the old one is put back at once.
mode_t ModeOfNewFiles() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// With a directory Proj1 present, "C:\PROJ1\a.fum" becomes "./Proj1/a.fum". A zero byte is refused
// because the host would take the name as ending there.
std::string HostPath(std::string_view path) {
  if (Contains(path, std::string_view("\0", 1))) throw FileError(path, EILSEQ);
  std::string rest = StartsWithDrive(path) ? Right(path, Width(path) - 2) : std::string(path);
  std::replace(rest.begin(), rest.end(), '\\', '/');

  // Tested on the path as given: only a leading '/' is absolute, while "\x" and "C:/x" start in
  // the working directory.
  std::string host_path = path.starts_with('/') ? "/" : "./";
  for (const std::string& name : Split(rest, '/')) {
    if (name.empty()) continue;
    if (!host_path.ends_with('/')) host_path += '/';
    // Each part is looked up in the directory found so far, so the case may differ at every level.
    host_path += MatchingEntry(host_path, name);
  }
  return host_path;
}

bool IsPlainName(std::string_view text) {
  return !ContainsAny(text, "/\\:");
}

bool FileExists(std::string_view path) {
  return Status(HostPath(path)).has_value();
}

std::string ReadBytes(std::string_view path) {
  const std::string host_path = HostPath(path);
  // Checked before opening, since opening a pipe would wait for a writer.
  if (const auto status = Status(host_path); status && !S_ISREG(status->st_mode))
    throw FileError(path, EISDIR);
  const Descriptor file(open(host_path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string bytes;
  if (!file.IsOpen() || !ReadAll(file.Number(), bytes)) throw FileError(path, errno);
  return bytes;
}

void WriteBytes(std::string_view path, std::string_view bytes) {
  const std::string target = FollowLinks(HostPath(path));
  const std::optional<struct stat> old = Status(target);
  // The rename below needs rights to the directory only, so a write-protected file has to be
  // refused here.
  if (old && (!S_ISREG(old->st_mode) || access(target.c_str(), W_OK) != 0)) throw FileError(path, EACCES);

  // The temporary file lies beside the target because rename cannot cross file systems.
  std::string temporary = target.substr(0, target.rfind('/')) + "/.dravok-XXXXXX";
  const Descriptor file(mkstemp(temporary.data()));
  // ENOENT here means that the directory is missing, not the file.
  if (!file.IsOpen()) throw FileError(path, errno == ENOENT ? ENOTDIR : errno);
  // mkstemp creates files that only their owner can open.
  fchmod(file.Number(), old ? old->st_mode & 0777 : ModeOfNewFiles());
  // The order matters: the bytes must be on disk before the rename puts them in the old file's
  // place.
  if (!WriteAll(file.Number(), bytes) || fsync(file.Number()) != 0 ||
      std::rename(temporary.c_str(), target.c_str()) != 0) {
    // Saved because unlink may change errno.
    const int error_number = errno;
    unlink(temporary.c_str());
    throw FileError(path, error_number);
  }
}

std::string ReadTextFile(std::string_view path) {
  std::string text = ReadBytes(path);
  // \x1A is the PC's end-of-file mark; without one, min makes this erase nothing.
  text.erase(std::min(text.find('\x1A'), text.size()));
  std::erase(text, '\r');
  if (!IsUtf8(text)) return FromCodePage(text);

  const std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
  return text;
}

void WriteTextFile(std::string_view path, std::string_view text) {
  std::string bytes;
  for (const char byte : ToCodePage(text)) {
    if (byte == '\n') bytes += '\r';
    bytes += byte;
  }
  WriteBytes(path, bytes);
}

std::vector<std::string> ListFiles(std::string_view pattern) {
  const std::string host_pattern = HostPath(pattern);
  const size_t name_start = host_pattern.rfind('/') + 1;
  const std::string name_pattern = ToLower(host_pattern.substr(name_start));
  // The pattern must contain a '*': otherwise start and end would both be the whole name.
  const size_t star = name_pattern.rfind('*');
  const std::string start = name_pattern.substr(0, star);
  const std::string end = name_pattern.substr(star + 1);

  std::optional<std::vector<std::string>> names = SortedEntries(host_pattern.substr(0, name_start));
  if (!names) throw FileError(pattern, errno == ENOENT ? ENOTDIR : errno);
  std::erase_if(*names, [&](const std::string& entry) {
    const std::string name = ToLower(entry);
    // The length test keeps start and end from overlapping: "ab*ba" must not match "aba".
    return name.size() < start.size() + end.size() || !name.starts_with(start) || !name.ends_with(end);
  });
  return *names;
}

}  // namespace dravok
