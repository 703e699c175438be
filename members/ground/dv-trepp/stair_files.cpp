/*
 * Reads and writes the flight's geometry and its design input as plain sequences of numbers.
 * Nothing in the files names a value, so each reader has to take them in exactly the order in
 * which its writer puts them out, and a change to one needs the same change to the other.
 */
#include "members/ground/dv-trepp/stair_files.h"

namespace dravok::trepp {

StairGeometry ReadStairGeometry(RecordReader in) {
  StairGeometry geometry;
  in.Read(geometry.Length, geometry.Height, geometry.RiserCount);
  // Pointers, because Read has to fill the members of geometry itself; the writer's loops can do
  // with copies.
  for (Steps* steps : {&geometry.Treads, &geometry.Risers})
    in.Read(steps->First, steps->General, steps->Last);
  for (Support* end : {&geometry.Bottom, &geometry.Top}) {
    in.Read(end->LandingHeight, end->CorbelHeight, end->CorbelLength);
  }
  return geometry;
}

// Fifteen numbers: three totals, three treads, three risers, then three sizes for the bottom
// support and three for the top.
void WriteStairGeometry(RecordWriter& out, const StairGeometry& geometry) {
  out.Values(geometry.Length, geometry.Height, geometry.RiserCount);
  for (const Steps& steps : {geometry.Treads, geometry.Risers}) {
    out.Values(steps.First, steps.General, steps.Last);
  }
  for (const Support& end : {geometry.Bottom, geometry.Top}) {
    out.Values(end.LandingHeight, end.CorbelHeight, end.CorbelLength);
  }
}

StairDesignRecord ReadStairDesign(RecordReader in) {
  StairSlab slab;
  MaterialCodes stored;
  // The codes stand between the thickness and the loads, though these two belong to the same slab.
  in.Read(slab.Thickness, stored.Concrete, stored.Steel);
  in.Read(slab.Loads.Finish, slab.Loads.Soffit, slab.Loads.LiveLoad);
  return {slab, {ConcreteCodeOf(stored.Concrete), SteelCodeOf(stored.Steel)}};
}

void WriteStairDesign(RecordWriter& out, const StairDesignRecord& record) {
  const AreaLoads& loads = record.Slab.Loads;
  out.Values(record.Slab.Thickness, record.Codes.Concrete, record.Codes.Steel);
  out.Values(loads.Finish, loads.Soffit, loads.LiveLoad);
}

}  // namespace dravok::trepp
