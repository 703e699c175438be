#pragma once

#include "girder/dv-quer2/section_design.h"
#include "girder/girder_section.h"
#include "toolbox/session.h"

namespace dravok::girder::quer2 {

bool WantsDesign(Console& console);

// Asks for materials and forces, keeps them as the next defaults, and shows the results.
SectionDesign DesignSection(Session& session, const GirderSection& section);

}  // namespace dravok::girder::quer2
