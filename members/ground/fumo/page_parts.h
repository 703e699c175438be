// The header, the error box and the questions that several of FUMO's pages have.
#pragma once

#include <string_view>

#include "members/ground/fumo/footing_record.h"
#include "toolbox/session.h"

namespace dravok::fumo {

// Clears the screen and leaves the cursor on row 5.
void ScreenHeader(Console& console, const FootingRecord& record);

void FumoErrorHandler(Console& console, const FootingRecord& record, const RuntimeError& error);

// The layout shows the value, which only a number replaces; any other answer is asked again.
void AskValue(Console& console, std::string_view layout, float& value);

// Begins a page with the header and the questions for the job and position texts.
void AskJobAndPosition(Console& console, FootingRecord& record);

// Lists the steels and returns βS. `code` takes the answer only if that is a code.
float AskSteel(Console& console, float& code, int empty_rows_above);

// The print dialog; tells whether to print.
bool AskToPrint(Session& session, const FootingRecord& record);

// Asks for three lines of comment, prints them and ends the page.
void EndPageWithComments(Session& session, const FootingRecord& record);

}  // namespace dravok::fumo
