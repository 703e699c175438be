// Keys for the pages of the girder chain, for its jobs and its own tests.
#pragma once

#include <string>

namespace dravok::girder::typed {

inline const std::string AnyKey = " ";
inline const std::string Confirm = "\r";
inline const std::string Print = "j\r\r\r\r" + Confirm;
inline const std::string NoPrint = "n\r" + Confirm;
inline const std::string ProposedSymbol = "\r" + Confirm;
inline const std::string Span10 = "9.9\r.15\r" + Confirm;
inline const std::string B25Bst420 = "2\r4\r" + Confirm;
inline const std::string EndOfLoads = "0\r" + Confirm;

// The section dialog, up to the question about the table of values.
inline std::string Rectangle(int width, int depth) {
  return "0\r" + std::to_string(width) + "\r0\r" + std::to_string(depth) + "\rnn";
}

// DV-QUER1 without a printout.
inline std::string ParallelGirder(int width, int depth, const std::string& span = Span10) {
  return AnyKey + span + "1\r" + Confirm + NoPrint + AnyKey + Rectangle(width, depth) + "n";
}

// DV-EINFT up to its load list, with the stored span.
inline std::string Supports(int left, int right) {
  return AnyKey + std::to_string(left) + "\r" + std::to_string(right) + "\r\r\r" + Confirm;
}

inline std::string UniformLoad(const std::string& load) {
  return "2\r" + load + "\r" + Confirm;
}

// DV-BEM1F up to its bending result.
inline std::string DesignStart(const std::string& axial_force = "0") {
  return AnyKey + AnyKey + B25Bst420 + axial_force + "\r" + Confirm + AnyKey;
}

}  // namespace dravok::girder::typed
