/*
 * Moves the eleven answers between BearingLastInput and a record. The record holds bare values
 * without names, so both functions must list the fields in the same order; a new field has to be
 * added to both at the same place.
 */
#include "members/precast/dv-lager/last_input_file.h"

namespace dravok::lager {

void ReadLastInput(RecordReader& in, BearingLastInput& input) {
  in.Read(input.BearingType, input.ThicknessChoice, input.BeamWidth, input.SupportWidth, input.BeamLength,
          input.SupportLength, input.VerticalLoad, input.HorizontalForce, input.RotationAngle,
          input.DowelConcrete, input.DowelSteel);
}

void WriteLastInput(RecordWriter& out, const BearingLastInput& input) {
  out.Values(input.BearingType, input.ThicknessChoice, input.BeamWidth, input.SupportWidth, input.BeamLength,
             input.SupportLength, input.VerticalLoad, input.HorizontalForce, input.RotationAngle,
             input.DowelConcrete, input.DowelSteel);
}

}  // namespace dravok::lager
