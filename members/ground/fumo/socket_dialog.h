#pragma once

#include "members/ground/fumo/work.h"
#include "toolbox/session.h"

namespace dravok::fumo {

// From the socket's input pages to its own menu and printout.
void RunSocketDesign(Session& session, Work& work);

}  // namespace dravok::fumo
