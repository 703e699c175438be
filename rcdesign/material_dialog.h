#pragma once

#include <optional>
#include <string_view>

#include "platform/console.h"
#include "rcdesign/materials.h"

namespace dravok {

// The defaults of the material page, as typed or stored.
struct MaterialCodes {
  float Concrete = 0;
  float Steel = 0;
};

// Where the programs' material pages differ.
struct MaterialPageRules {
  // A default above these is a grade, and is shown as its code.
  float LargestConcreteCode = 5;
  float LargestSteelCode = 5;
  bool TakesSteelStrength = true;
  bool EmptyLineAfterAnswers = true;
  // Otherwise only the steel question is asked again.
  bool RefusedSteelRepeatsPage = false;
  // The defaults that a refused concrete code brings back.
  std::optional<MaterialCodes> StoredCodes;
};

// The page "Materialeingabe :", repeated until it is confirmed. `codes` keeps the answers.
Materials AskMaterials(Console& console, MaterialCodes& codes, const MaterialPageRules& rules);

// The lists of the programs that have material pages of their own. B45 is starred as the default; the
// mark follows BSt 500.
void WriteConcreteCodes(TextOut& out);
void WriteSteelCodes(TextOut& out, std::string_view default_mark = "");

}  // namespace dravok
