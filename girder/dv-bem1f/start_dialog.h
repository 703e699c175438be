#pragma once

#include "girder/dv-bem1f/girder_job.h"
#include "toolbox/session.h"

namespace dravok::girder::bem1f {

// Shows the span, asks for materials and axial force, and reads what DV-QUER1 and DV-EINFT have left.
// Throws if one of their files is missing or damaged.
GirderJob PrepareJob(Session& session);

void ShowOverview(Console& console, const GirderJob& job);

}  // namespace dravok::girder::bem1f
