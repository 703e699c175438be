#pragma once

#include <string_view>

#include "members/ground/fumo/socket.h"
#include "toolbox/paper.h"

namespace dravok::fumo {

// The surfaces and joints that the design assumes.
void WriteSocketJoints(TextOut& out);

void ShowSocket(TextOut& out, const SocketResult& socket);

// One page, which is left open for comments.
void PrintSocket(Paper& paper, std::string_view position, const SocketResult& socket);

}  // namespace dravok::fumo
