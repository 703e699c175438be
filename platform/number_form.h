// Numbers as text and back, whatever the host's locale. Every function that writes a number throws
// Fault::Overflow for one that is not finite, so that none reaches a screen, a sheet or a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravok {

// A blank or a minus sign, then the digits, with no zero before the point: " .5", "-12".
std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(int value);

// The plain number form: NumberText and a closing blank.
template <class Number>
std::string Plain(Number value) {
  return NumberText(value) + ' ';
}

// One numeric field of a text: "###", "####.##", "+###.#####" (always signed) or "######,." (thousands
// grouped, a point at the end).
struct Picture {
  int Width = 0;
  int Decimals = 0;
  bool HasPoint = false;
  bool HasSign = false;
  bool GroupsThousands = false;
};

// The picture that the text begins with; it takes up Width bytes of the text.
std::optional<Picture> PictureAt(std::string_view text);

// Right-aligned and rounded half away from zero; a number that is too wide is written in full.
std::string InPicture(const Picture& picture, float value);
std::string InPicture(const Picture& picture, double value);

// The number that is the whole text, blanks around it aside.
template <class Real = float>
std::optional<Real> ParseNumber(std::string_view text);

// The number that the text begins with, or 0: the "numeric value" of an answer.
template <class Real = float>
Real LeadingNumber(std::string_view text);

// Conversions for typed values. Unlike a cast they are safe for any size: they stop at ±1 000 000 000.
int TruncateToInt(float value);
int TruncateToInt(double value);
int RoundToInt(float value);
int RoundToInt(double value);

bool IsWhole(float value);
bool IsWhole(double value);

}  // namespace dravok
