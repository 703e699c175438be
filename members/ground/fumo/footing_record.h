// FUMO.DAT and the project files: everything that was last typed or accepted for one position.
#pragma once

#include <string>
#include <string_view>

#include "members/ground/fumo/footing.h"
#include "members/ground/fumo/socket.h"
#include "toolbox/project_file_dialog.h"

namespace dravok::fumo {

inline constexpr std::string_view LastFootingFile = "FUMO.DAT";

struct FootingRecord {
  FileChoice ProjectFile;
  std::string Job;
  Footing Input;
  float ConcreteCode = 0;
  float SteelCode = 0;
  float StripRatio = 0;      // %
  float ProposalFactor = 0;  // LX / LY; 9 or more for no proposal
  float SocketColumnWidth = 0;
  SocketLoads SocketLoad;
};

// Throws unless the whole file is sound.
FootingRecord ReadFootingRecord(std::string_view path);
void WriteFootingRecord(std::string_view path, const FootingRecord& record);

}  // namespace dravok::fumo
