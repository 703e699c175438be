#pragma once

#include <array>
#include <optional>

namespace dravok {

struct Concrete {
  int Grade = 0;           // 25 for B25
  float BetaR = 0;         // design strength, N/mm²
  float Modulus = 0;       // kN/m²
  float ShearModulus = 0;  // kN/m²
};

// In the order of the dialogs' codes 1 to 5.
inline constexpr std::array<Concrete, 5> ConcreteGradeTable{{
    {15, 10.5f, 2.6e7f, 7.2e6f},
    {25, 17.5f, 3.0e7f, 7.8e6f},
    {35, 23.0f, 3.4e7f, 8.4e6f},
    {45, 27.0f, 3.7e7f, 9.0e6f},
    {55, 30.0f, 3.9e7f, 9.6e6f},
}};

inline constexpr float ConcreteUnitWeight = 25;  // kN/m³

struct Materials {
  dravok::Concrete Concrete;
  float BetaS = 0;  // yield strength of the steel, N/mm²
};

std::optional<Concrete> ConcreteByCode(float code);
// βS for the codes 2, 4 and 5.
std::optional<float> SteelByCode(float code);
// The same, and an answer of 200 or more is βS itself.
std::optional<float> SteelByCodeOrStrength(float answer);

// Files hold either a code or the grade (25, 420); a value above `largest_code` is a grade.
float ConcreteCodeOf(float stored, float largest_code = 5);
float SteelCodeOf(float stored, float largest_code = 5);

}  // namespace dravok
