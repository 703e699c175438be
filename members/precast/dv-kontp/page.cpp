/*
 * Turns a refusal or the answer to the correction question into the page that the caller returns
 * as next.
 */
#include "members/precast/dv-kontp/page.h"

#include "toolbox/prompts.h"

namespace dravok::kontp {

Page SendBack(Console& console, std::string_view reason, Page page) {
  console.Line(reason);
  WaitForKey(console);
  return page;
}

Page RepeatOrGoOn(Console& console, Page same, Page next) {
  return WantsCorrection(console, RepeatOn::AnyPositive) ? same : next;
}

}  // namespace dravok::kontp
