/*
 * Writes and reads numbers by way of decimal digits, so that rounding works on what the user sees
 * and not on binary fractions. For output ToDecimal refuses values that are not finite and yields
 * digits and a point position, which PlainText or PictureText lays out. For input NumberLength
 * first decides which characters form a number, and only then does from_chars convert them. The
 * standard conversions used in both directions ignore the locale.
 */
#include "platform/number_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace dravok {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// Asks ToDecimal for the fewest digits that read back as the same value; 0 is free for this
// because no real request has 0 digits.
constexpr int Shortest = 0;

// A magnitude as 0.Digits × 10^Point, without closing zeros; zero has no digits.
struct Decimal {
  // 12.5 is "125" with Point 2, and .005 is "5" with Point -2.
  std::string Digits;
  int Point = 0;

  int Count() const { return static_cast<int>(Digits.size()); }
  // Places outside the stored digits read as '0', so callers may ask for leading and closing zeros
  // without checking the range.
  char DigitAt(int index) const {
    return index >= 0 && index < Count() ? Digits[static_cast<size_t>(index)] : '0';
  }

  std::string DigitsBetween(int first, int end) const {
    std::string text(static_cast<size_t>(std::max(end - first, 0)), '0');
    for (int i = first; i < end; ++i) text[static_cast<size_t>(i - first)] = DigitAt(i);
    return text;
  }
};

// Drops the sign, which callers add from the value. With 7 digits 12.5 is first written as
// "1.250000e+01", which gives the digits "125" and Point 2.
template <class Real>
Decimal ToDecimal(Real value, int significant_digits) {
  RequireFinite(value);
  if (value == 0) return {};
  std::array<char, 40> buffer{};
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  const auto scientific = std::chars_format::scientific;
  char* const end = significant_digits == Shortest
                        ? std::to_chars(first, last, std::abs(value), scientific).ptr
                        : std::to_chars(first, last, std::abs(value), scientific, significant_digits - 1).ptr;
  char* const exponent = std::find(first, end, 'e');

  // The first digit moves onto the point, if there is one.
  char* const digits = first[1] == '.' ? first + 1 : first;
  *digits = *first;
  Decimal decimal{std::string(digits, exponent)};
  decimal.Digits.erase(decimal.Digits.find_last_not_of('0') + 1);
  // from_chars accepts a minus sign but no plus, so a plus is skipped.
  std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), end, decimal.Point);
  // Scientific form has its point after the first digit, a Decimal before it.
  ++decimal.Point;
  return decimal;
}

// Rounds the magnitude, half upwards. 99.996 to 2 decimals has kept 4 and a '6' there; the
// remaining "9999" is all nines, so the result is "1" with Point 3, which is 100.
Decimal Rounded(Decimal decimal, int decimals) {
  const int kept = decimal.Point + decimals;
  const bool rounds_up = decimal.DigitAt(kept) >= '5';
  // A negative kept means that the number is far below the last place: DigitAt gives '0' and no
  // digit is left, which is zero.
  decimal.Digits.resize(static_cast<size_t>(std::clamp(kept, 0, decimal.Count())));
  if (!rounds_up) return decimal;
  decimal.Digits.erase(decimal.Digits.find_last_not_of('9') + 1);
  if (decimal.Digits.empty()) return {"1", decimal.Point + 1};
  // The nines are gone, so adding one cannot carry any further.
  ++decimal.Digits.back();
  return decimal;
}

std::string WithExponent(const Decimal& decimal) {
  const int exponent = decimal.Point - 1;
  std::string text = decimal.Digits;
  if (text.size() > 1) text.insert(1, ".");
  text += exponent < 0 ? "E-" : "E+";
  if (std::abs(exponent) < 10) text += '0';
  return text + std::to_string(std::abs(exponent));
}

std::string PlainText(bool negative, const Decimal& decimal, int most_whole_digits) {
  // Zero has no digits and would otherwise come out as a bare sign place.
  if (decimal.Digits.empty()) return " 0";
  std::string text = negative ? "-" : " ";
  // 1e-7 has Point -6 and is still written as .0000001; 1e-8 becomes 1E-08.
  if (decimal.Point > most_whole_digits || decimal.Point < -6) return text + WithExponent(decimal);
  text += decimal.DigitsBetween(0, decimal.Point);
  if (decimal.Count() > decimal.Point) text += '.' + decimal.DigitsBetween(decimal.Point, decimal.Count());
  return text;
}

template <class Real>
std::string PictureText(const Picture& picture, Real value, int reliable_digits) {
  // Rounding to the type's reliable digits first lets a computed 3.9249997 round as the 3.925 it
  // stands for. A picture that shows all of those digits gets whatever more the number has.
  Decimal decimal = ToDecimal(value, reliable_digits);
  // 123456.78f with 2 decimals would show 8 digits, more than the 7 reliable ones, so it is
  // converted afresh.
  if (decimal.Point + picture.Decimals >= reliable_digits) decimal = ToDecimal(value, Shortest);
  decimal = Rounded(std::move(decimal), picture.Decimals);

  std::string text = decimal.Point > 0 ? decimal.DigitsBetween(0, decimal.Point) : "0";
  if (picture.GroupsThousands) {
    // Works from the right, so the positions still to come do not shift: 210000000 gets a comma at
    // 6, then at 3.
    for (size_t at = text.size(); at > 3; at -= 3) text.insert(at - 3, ",");
  }
  if (picture.HasPoint) text += '.' + decimal.DigitsBetween(decimal.Point, decimal.Point + picture.Decimals);
  // A number that rounds to zero loses its minus: -0.004 in "##.##" is 0.00.
  if (value < 0 && !decimal.Digits.empty()) {
    text.insert(0, "-");
  } else if (picture.HasSign) {
    text.insert(0, "+");
  }
  return PadLeft(text, picture.Width);
}

// Returns the text's size when nothing else follows, so the result can be used as a position for
// substr.
size_t Skip(std::string_view text, size_t from, std::string_view characters) {
  return std::min(text.find_first_not_of(characters, from), text.size());
}

size_t SkipSign(std::string_view text, size_t at) {
  return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

// The length of the number at the start of the text; 0 if there is none.
size_t NumberLength(std::string_view text) {
  const std::string_view digits = "0123456789";
  size_t end = Skip(text, SkipSign(text, 0), digits);
  if (end < text.size() && text[end] == '.') end = Skip(text, end + 1, digits);
  // A sign or a point alone is no number.
  if (!ContainsAny(text.substr(0, end), digits)) return 0;
  if (!ContainsAny(text.substr(end, 1), "EeDd")) return end;
  const size_t exponent = SkipSign(text, end + 1);
  const size_t exponent_end = Skip(text, exponent, digits);
  // An exponent letter without digits is not part of the number: "1e" has length 1.
  return exponent_end > exponent ? exponent_end : end;
}

}  // namespace

std::string NumberText(float value) {
  return PlainText(value < 0, ToDecimal(value, FloatDigits), FloatDigits);
}

std::string NumberText(double value) {
  // Shortest may yield up to 17 digits, as for 0.1 + 0.2; up to 16 whole digits are written
  // without an exponent.
  return PlainText(value < 0, ToDecimal(value, Shortest), DoubleDigits + 1);
}

std::string NumberText(int value) {
  return NumberText(static_cast<double>(value));
}

std::optional<Picture> PictureAt(std::string_view text) {
  // A plus belongs to a picture only directly before '#'; elsewhere it is ordinary text.
  Picture picture{.HasSign = text.starts_with("+#")};
  if (!picture.HasSign && !text.starts_with('#')) return std::nullopt;
  size_t end = Skip(text, 1, "#");
  // Steps onto the point, so that both forms go on alike below: "######,." ends with Width 8 and
  // no decimals.
  if (text.substr(end).starts_with(",.")) {
    picture.GroupsThousands = true;
    ++end;
  }
  // A point without '#' after it is punctuation and stays outside the picture, as in "Nr.###.".
  if (picture.GroupsThousands || text.substr(end).starts_with(".#")) {
    const size_t first_decimal = end + 1;
    end = Skip(text, first_decimal, "#");
    picture.HasPoint = true;
    picture.Decimals = static_cast<int>(end - first_decimal);
  }
  picture.Width = static_cast<int>(end);
  return picture;
}

std::string InPicture(const Picture& picture, float value) {
  return PictureText(picture, value, FloatDigits);
}

std::string InPicture(const Picture& picture, double value) {
  return PictureText(picture, value, DoubleDigits);
}

template <class Real>
std::optional<Real> ParseNumber(std::string_view text) {
  std::string number = Trim(text);
  // This also keeps out "nan", "inf" and hexadecimal, which have no length as numbers or leave
  // characters over.
  if (number.empty() || NumberLength(number) != number.size()) return std::nullopt;
  // from_chars knows neither a leading plus nor the exponent letter D, so "+1D2" is turned into
  // "1e2".
  if (number.front() == '+') number.erase(0, 1);
  const size_t exponent = number.find_first_of("EeDd");
  if (exponent != std::string::npos) number[exponent] = 'e';

  Real value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc()) return value;
  // from_chars reports too large and too small alike. A negative exponent, or no exponent and only
  // zeros before the point, means too small, which counts as 0; too large counts as no number.
  const bool is_tiny =
      exponent == std::string::npos ? number[Skip(number, 0, "-0")] == '.' : Contains(number, "e-");
  return is_tiny ? std::optional<Real>(0) : std::nullopt;
}

template <class Real>
Real LeadingNumber(std::string_view text) {
  text.remove_prefix(Skip(text, 0, " \t"));
  return ParseNumber<Real>(text.substr(0, NumberLength(text))).value_or(0);
}

// The templates are defined here and not in the header, so each type that other code uses must be
// listed.
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
template float LeadingNumber(std::string_view);
template double LeadingNumber(std::string_view);

int TruncateToInt(double value) {
  // NaN needs its own test: clamp would pass it on, and casting it to int is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -1e9, 1e9));
}

int TruncateToInt(float value) {
  return TruncateToInt(static_cast<double>(value));
}

int RoundToInt(double value) {
  return TruncateToInt(std::round(value));
}

int RoundToInt(float value) {
  return TruncateToInt(std::round(value));
}

bool IsWhole(double value) {
  // Infinity equals its own floor and counts as whole; NaN does not.
  return value == std::floor(value);
}

bool IsWhole(float value) {
  return value == std::floor(value);
}

}  // namespace dravok
