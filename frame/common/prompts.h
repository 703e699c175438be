// The prompts that the frame programs and POLYF share.
#pragma once

#include <functional>
#include <string_view>

#include "platform/console.h"

namespace dravok::frame {

// Clears the screen after the key.
void FrameWaitKey(Console& console);
void FrameWrongInput(Console& console);

// Repeats a question in its place, after FrameWrongInput, until `ask` accepts the answer.
void AskUntilValid(Console& console, const std::function<bool()>& ask);

// False after a RuntimeError, whose cause then stands at the foot of the screen until the next answer.
bool Succeeds(Console& console, const std::function<void()>& step);

// The number that the answer begins with, or 0.
double AskValue(Console& console, std::string_view prompt);
// A "(1/RET)" question: exactly 1 is yes.
bool AskOffer(Console& console, std::string_view prompt);

// The number of a choice or a row that a typed fraction stands for; halves go to the even number.
int NearestWhole(double value);

}  // namespace dravok::frame
