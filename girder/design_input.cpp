/*
 * Reads and writes the design input as five values. Both functions must keep the same order,
 * because two programs share the file.
 */
#include "girder/design_input.h"

namespace dravok::girder {

SectionDesignInput ReadSectionDesignInput(RecordReader in) {
  SectionDesignInput input;
  in.Read(input.Codes.Concrete, input.Codes.Steel, input.Moment, input.ShearForce, input.AxialForce);
  return input;
}

void WriteSectionDesignInput(RecordWriter& out, const SectionDesignInput& input) {
  out.Values(input.Codes.Concrete, input.Codes.Steel, input.Moment, input.ShearForce, input.AxialForce);
}

}  // namespace dravok::girder
