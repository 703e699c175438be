#pragma once

#include <string_view>

#include "platform/text_out.h"
#include "rcdesign/strut_and_tie.h"

namespace dravok {

inline constexpr std::string_view EnlargeCorbelText = "   ***  Konsole muß vergrößert werden !!  ***";

// h', z and a/h' with its verdict.
void WriteCorbelCondition(TextOut& out, const StrutAndTie& result);
// From the tie force to the strut stress; where the strut fails, the advice to enlarge follows.
void WriteStrutAndTie(TextOut& out, const StrutAndTie& result);
// Without a line end.
void WriteTieSteel(TextOut& out, const StrutAndTie& result, std::string_view unit);

}  // namespace dravok
