/*
 * Translates the dialogs' codes, typed strengths and stored grades into material values.
 */
#include "rcdesign/materials.h"

#include <cmath>

#include "platform/number_form.h"

namespace dravok {

std::optional<Concrete> ConcreteByCode(float code) {
  // Range and wholeness are checked before the cast, so 2.5 is refused and not cut to 2.
  if (code < 1 || code > 5 || !IsWhole(code)) return std::nullopt;
  return ConcreteGradeTable[static_cast<size_t>(code) - 1];
}

std::optional<float> SteelByCode(float code) {
  if (code == 2) return 220.0f;
  if (code == 4) return 420.0f;
  if (code == 5) return 500.0f;
  return std::nullopt;
}

std::optional<float> SteelByCodeOrStrength(float answer) {
  return answer >= 200 ? answer : SteelByCode(answer);
}

float ConcreteCodeOf(float stored, float largest_code) {
  // The last digit is dropped: 45 gives 4.
  return stored > largest_code ? std::floor(stored / 10) : stored;
}

float SteelCodeOf(float stored, float largest_code) {
  // Here two digits are dropped: 420 gives 4.
  return stored > largest_code ? std::floor(stored / 100) : stored;
}

}  // namespace dravok
