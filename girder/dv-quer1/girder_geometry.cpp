/*
 * Tells where a girder type puts a section. SectionCount must be set first, since it marks the
 * section at the far end.
 */
#include "girder/dv-quer1/girder_geometry.h"

namespace dravok::girder::quer1 {

std::optional<FixedPlace> GirderGeometry::PlaceOf(int number) const {
  const auto place = [](float position, std::string_view name) { return FixedPlace{position, name, name}; };
  if (Type == GirderType::Parallel) return place(Span, "Konstanter Querschnitt");
  if (Type == GirderType::DoublePitch) {
    // Only this place has a shorter name for print; the others use one name for both.
    if (number == 1) return FixedPlace{0, "Trägeranfang = Trägerende", "Trägeranfang = -ende"};
    return place(Span / 2, "Trägermitte");
  }
  if (number == 1) return place(0, "Trägeranfang");
  if (number == SectionCount) return place(Span, "Trägerende");
  return std::nullopt;
}

}  // namespace dravok::girder::quer1
