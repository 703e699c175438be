// Files under the PC's names: any letter case matches, every drive is the working directory, and '\'
// separates like '/'. Failures throw RuntimeError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravok {

// Where the host keeps, or would keep, the file of this name.
std::string HostPath(std::string_view path);

// Whether typed text may become part of a file's name without changing its directory.
bool IsPlainName(std::string_view text);

bool FileExists(std::string_view path);

// In memory a text is UTF-8 with '\n'; on disk it is code page 437 with CR LF.
std::string ReadTextFile(std::string_view path);
void WriteTextFile(std::string_view path, std::string_view text);

std::string ReadBytes(std::string_view path);
// The old file stays whole until the new one is complete on disk.
void WriteBytes(std::string_view path, std::string_view bytes);

// The sorted names, without their directory, that match a pattern with one '*': "C:\PROJ1\*.fum".
// Finding none is no error; a directory that cannot be read is.
std::vector<std::string> ListFiles(std::string_view pattern);

}  // namespace dravok
