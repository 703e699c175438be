/*
 * Runs a program's work and the return to the sub-menu as separate attempts within one session.
 */
#include "girder/chain.h"

namespace dravok::girder {

int RunChainProgram(const ProgramTitle& title, const std::function<void(Session&)>& work) {
  return RunDesignProgram(title, [&](Session& session) {
    session.Attempt([&] { work(session); });
    session.Attempt([&] { TransferToProgram(session.Pc, "dv-1ft-m"); });
  });
}

}  // namespace dravok::girder
