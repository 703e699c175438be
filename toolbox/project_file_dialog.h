// The pages on which a drive and a file name are chosen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace dravok {

// A letter gets its colon and a directory its closing backslash, so that a name can follow.
std::string CompleteDrive(std::string_view answer);

// The eight lines above the drive question.
void WriteDriveHelp(TextOut& out, std::string_view example_directory, int indent = 13);

// From the cursor's row on, in columns; names beyond `rows` rows are counted instead.
void WriteFileList(TextOut& out, const std::vector<std::string>& names, int rows);

struct FileChoice {
  std::string Drive;
  std::string Name;
};

struct ProjectFilePages {
  std::string_view ExampleDirectory;
  std::string_view ExampleName;
  std::string_view ListTitle;
  int ListTitleRow = 2;
  // Whether a name may have no more than 8 characters; it never may be empty.
  bool ChecksNameLength = true;
  std::function<void()> StartPage;
  std::function<std::vector<std::string>(const std::string& drive)> FilesOn;
};

// Drive, name and the page that shows the choice; the caller then asks its correction question.
FileChoice AskDriveAndName(Console& console, const ProjectFilePages& pages, const FileChoice& last);

}  // namespace dravok
