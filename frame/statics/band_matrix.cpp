/*
 * Solves symmetric band equations in two steps: Factor eliminates in place, and Solve then applies
 * the stored pivots and multipliers to a right-hand side. Each stored row begins at its diagonal,
 * so entry k of row n belongs to column n + k. Solve needs a Factor that returned true.
 */
#include "frame/statics/band_matrix.h"

#include <algorithm>
#include <cmath>

namespace dravok::frame {
namespace {

constexpr double SmallestPivot = 1E-5;

// Nearly all of an analysis's time is spent here. Taken in pairs, the entries share one instruction.
void SubtractMultiple(double* target, const double* source, size_t count, double factor) {
  size_t i = 0;
  for (; i + 1 < count; i += 2) {
    const double first = target[i] - source[i] * factor;
    const double second = target[i + 1] - source[i + 1] * factor;
    target[i] = first;
    target[i + 1] = second;
  }
  if (i < count) target[i] -= source[i] * factor;
}

}  // namespace

bool BandMatrix::Factor() {
  for (size_t n = 0; n < Size_; ++n) {
    double* const row = &Entries_[n * Width_];
    const double pivot = row[0];
    // A comparison with NaN is false, so only the finiteness test stops a NaN pivot.
    if (!std::isfinite(pivot) || pivot < SmallestPivot) return false;
    const size_t length = RowLength(n);
    for (size_t k = 1; k < length; ++k) {
      if (row[k] == 0) continue;
      const double multiplier = row[k] / pivot;
      SubtractMultiple(row + k * Width_, row + k, length - k, multiplier);
      // Stored after the subtraction, which needs the undivided entry; later k read only entries
      // to the right.
      row[k] = multiplier;
    }
  }
  return true;
}

void BandMatrix::Solve(std::vector<double>& values) const {
  for (size_t n = 0; n < Size_; ++n) {
    const double* const row = &Entries_[n * Width_];
    SubtractMultiple(values.data() + n + 1, row + 1, RowLength(n) - 1, values[n]);
    values[n] /= row[0];
  }
  for (size_t n = Size_; n-- > 0;) {
    const double* const row = &Entries_[n * Width_];
    double value = values[n];
    for (size_t k = 1; k < RowLength(n); ++k) value -= values[n + k] * row[k];
    values[n] = value;
  }
}

size_t BandMatrix::RowLength(size_t row) const {
  // The last rows are cut off by the matrix edge: size 5 and width 3 give 3, 3, 3, 2, 1.
  return std::min(Width_, Size_ - row);
}

}  // namespace dravok::frame
