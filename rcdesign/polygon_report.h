/*
 * Writes the values of a polygon as a labelled German table to any TextOut. The caller chooses the
 * number picture and whether units appear, and one local function builds each line from these.
 * Nothing is computed here, so the values must come from PolygonSectionValues beforehand.
 */
#pragma once

#include <string_view>

#include "platform/text_out.h"
#include "rcdesign/polygon.h"

namespace dravok {

inline constexpr std::string_view PolygonValuesTitle =
    "Flächenmomente nach dem Verfahren von Gauss - Flessner :";

// Unnamed suits vertices whose unit is not known. It drops every unit, the degree sign of the
// angle included.
enum class PolygonUnits { Unnamed, Metres };

// The fourteen values in five groups, an empty line between the groups.
template <class Real>
void WritePolygonValues(TextOut& out, const PolygonValues<Real>& values, std::string_view picture,
                        PolygonUnits units) {
  const auto line = [&](std::string_view label, Real value, std::string_view unit) {
    // The number is formatted by the caller's picture first and then inserted as text. Labels are
    // padded to one width so that the equals signs line up.
    out.Line("{} =  {}{}", label, Format(picture, value), units == PolygonUnits::Metres ? unit : "");
  };
  line("Gesamtfläche                      A    ", values.A, " m2");
  line("Schwerpunktkoordinate             y,s  ", values.Ys, " m");
  line("                                  z,s  ", values.Zs, " m");
  out.Line();
  line("Stat. Moment um die Achse         Sy   ", values.Sy, " m3");
  line("                                  Sz   ", values.Sz, " m3");
  out.Line();
  line("Trägheitsmoment um die Achse      Iy   ", values.Iy, " m4");
  line("                                  Iz   ", values.Iz, " m4");
  line("Zentrifugalmoment                 Iyz  ", values.Iyz, " m4");
  out.Line();
  // Where the principal value is smaller in size, Iys already holds it, and this line shows the
  // same number as Iy',a.
  line("Trägheitsmoment durch Schwerpunkt Iy,s ", values.Iys, " m4");
  line("                                  Iz,s ", values.Izs, " m4");
  line("Zentrifugalmoment                 Iyz,s", values.Iyzs, " m4");
  out.Line();
  line("Winkel der Hauptachsen            alpha", values.Alpha, " °");
  line("Hauptträgheitsmoment              Iy',a", values.Iya, " m4");
  line("                                  Iz',a", values.Iza, " m4");
}

}  // namespace dravok
