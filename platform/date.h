#pragma once

#include <string>

namespace dravok {

struct Date {
  int Day = 0;
  int Month = 0;
  int Year = 0;

  bool operator==(const Date&) const = default;
};

// A day of the calendar from 1980 to 2099, the range of the PC's clock.
bool IsValidDate(Date date);

// The date set today with SetDate, or else the host's.
Date Today();
// Holds for all programs in this working directory until the real day changes.
void SetDate(Date date);

// dd.mm.yyyy
std::string DateText(Date date);

}  // namespace dravok
