// What TOVIS2, T2MODUL1 and T2MODUL2 hand on to each other.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/common/frame_paper.h"
#include "frame/common/heading.h"
#include "frame/statics/model.h"
#include "platform/programs.h"
#include "toolbox/screen_mode_file.h"

namespace dravok::frame {

// Where T2MODUL1 begins. Every hand-over to it says so anew.
enum class Restart { NewSystem, NewLoadCase, Correction };

struct FrameCommon {
  int GraphicsScreenMode = 0;
  ScreenResolution Resolution;
  std::string WorkPath;

  Restart RestartMode = Restart::NewSystem;
  int LoadCaseNumber = 1;

  FrameHeading Heading;
  PageState Page;

  FrameSystem System;
  LoadCase Loads;
};

[[noreturn]] void ChainToInput(Machine& machine, FrameCommon& common, Restart restart);
[[noreturn]] void ChainToAnalysis(Machine& machine, const FrameCommon& common);

// The whole of main() for T2MODUL1 and T2MODUL2.
int RunChainedProgram(std::string_view name, const std::function<void(Machine&, FrameCommon&)>& body);

// Gives the report the chain's printout, and tells the user if the printer fails.
void Print(Machine& machine, FrameCommon& common, const std::function<void(FramePaper&)>& report);

// One of the three offers to save, after an empty line.
enum class ProjectPart { HeaderFiles, System, Loads };
void OfferToSave(Console& console, const FrameCommon& common, ProjectPart part, std::string_view question);

}  // namespace dravok::frame
