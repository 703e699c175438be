// The drawings in the left half of the section dialog. In text mode only their labels show.
#pragma once

#include "rcdesign/section.h"
#include "toolbox/session.h"

namespace dravok::girder {

// A double T that names the eight dimensions.
void DrawSectionSketch(Session& session);

// Width and depth each fill the drawing, so they have scales of their own.
void DrawSectionToScale(Session& session, const SectionDimensions& dimensions);

}  // namespace dravok::girder
