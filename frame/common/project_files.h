// The files of a frame project. `stem` is the working path and the project name, without an extension.
// A reader throws for a file that is missing, short, damaged or of another kind.
#pragma once

#include <string>
#include <string_view>

#include "frame/common/heading.h"
#include "frame/statics/model.h"

namespace dravok::frame {

inline constexpr std::string_view FirmLineExtension = ".KO3";
inline constexpr std::string_view AddressLineExtension = ".KO4";
inline constexpr std::string_view SystemExtension = ".SYS";
inline constexpr std::string_view LoadExtension = ".BEL";

std::string FullFileName(const std::string& stem, std::string_view extension);

// A whole number from `lowest` to `highest`.
int ReadNumberIn(RecordReader& in, int lowest, int highest);

// The firm line or the address line; an empty file leaves it as it is.
void ReadHeaderFile(const std::string& stem, std::string_view extension, std::string& line);
void WriteHeaderFiles(const std::string& stem, const HeaderLines& lines);

struct FrameSystemFile {
  HeaderLines Lines;
  FrameSystem System;
};

FrameSystemFile ReadSystemFile(const std::string& stem);
void WriteSystemFile(const std::string& stem, const HeaderLines& lines, const FrameSystem& system);

// The file does not name its system; it fits if its tables have exactly the rows of this one.
LoadCase ReadLoadFile(const std::string& stem, const FrameSystem& system);
void WriteLoadFile(const std::string& stem, const LoadCase& loads);

}  // namespace dravok::frame
