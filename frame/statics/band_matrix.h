#pragma once

#include <cstddef>
#include <vector>

namespace dravok::frame {

// The upper band of a symmetric matrix, row by row. Rows and columns count from 0.
class BandMatrix {
 public:
  BandMatrix(size_t size, size_t width) : Size_(size), Width_(width), Entries_(size * width) {}

  // The column lies from the diagonal to the band's edge.
  void Add(size_t row, size_t column, double value) { Entries_[row * Width_ + column - row] += value; }

  // Elimination without a pivot search; the pivots and multipliers replace the entries. False at a
  // pivot that is next to 0 (a mechanism) or negative (a load beyond the buckling load).
  bool Factor();
  // After Factor: turns the right-hand side into the solution.
  void Solve(std::vector<double>& values) const;

 private:
  size_t RowLength(size_t row) const;

  size_t Size_;
  size_t Width_;
  std::vector<double> Entries_;
};

}  // namespace dravok::frame
