// The last flight, one number to a line.
#pragma once

#include <string_view>

#include "members/ground/dv-trepp/stair_geometry.h"
#include "members/ground/dv-trepp/stair_statics.h"
#include "platform/record.h"
#include "rcdesign/material_dialog.h"

namespace dravok::trepp {

// The CAD program's macro reads this one too, so its order is fixed.
inline constexpr std::string_view StairGeometryFile = "treppe.dat";
inline constexpr std::string_view StairDesignFile = "treppe.bem";

struct StairDesignRecord {
  StairSlab Slab;
  MaterialCodes Codes;
};

StairGeometry ReadStairGeometry(RecordReader in);
void WriteStairGeometry(RecordWriter& out, const StairGeometry& geometry);

// Grades in the place of the material codes are read as their codes.
StairDesignRecord ReadStairDesign(RecordReader in);
void WriteStairDesign(RecordWriter& out, const StairDesignRecord& record);

}  // namespace dravok::trepp
