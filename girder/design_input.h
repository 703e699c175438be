// The last design input, which DV-QUER2 and DV-BEM1F share.
#pragma once

#include <string_view>

#include "platform/record.h"
#include "rcdesign/material_dialog.h"

namespace dravok::girder {

inline constexpr std::string_view SectionDesignInputFile = "schnitt2.1ft";

struct SectionDesignInput {
  MaterialCodes Codes;   // DV-QUER2 stores the codes, DV-BEM1F the grades
  float Moment = 0;      // kNm
  float ShearForce = 0;  // kN
  float AxialForce = 0;  // kN, tension positive
};

SectionDesignInput ReadSectionDesignInput(RecordReader in);
void WriteSectionDesignInput(RecordWriter& out, const SectionDesignInput& input);

}  // namespace dravok::girder
