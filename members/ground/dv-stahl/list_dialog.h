// The sequences of questions in which a list is made and changed. Each leaves it sorted.
#pragma once

#include "members/ground/dv-stahl/bar_list.h"
#include "toolbox/session.h"

namespace dravok::stahl {

void NewBarList(Session& session, BarList& list);
void CorrectPositions(Session& session, BarList& list);
// After a load: a new plan number, the list, corrections and further positions.
void ReviewBarList(Session& session, BarList& list);
// The same, and one more offer to correct.
void ExtendBarList(Session& session, BarList& list);

}  // namespace dravok::stahl
