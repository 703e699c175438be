#pragma once

#include "girder/dv-quer1/girder_geometry.h"
#include "girder/span.h"
#include "toolbox/session.h"

namespace dravok::girder::quer1 {

SpanGeometry AskGirderSpan(Session& session, SpanGeometry defaults);
GirderGeometry AskGirderType(Console& console, float span);

// Announces a section and returns its position, which is asked for where the type does not fix it.
float PlaceSection(Console& console, const GirderGeometry& geometry, int number, float previous_position);

}  // namespace dravok::girder::quer1
