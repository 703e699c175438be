/*
 * Asks for the texts of the page header and footer and for the date, and writes them straight into
 * the caller's heading. InputHeader walks through the four lines on a first input and in either
 * case ends in a menu that shows the current texts and takes corrections until none is named. Firm
 * and address can come from a file in the working path; otherwise they are typed.
 */
#include "frame/common/header_dialog.h"

#include "frame/common/file_offers.h"
#include "frame/common/number_list.h"
#include "frame/common/project_files.h"
#include "frame/common/prompts.h"
#include "platform/date.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::frame {
namespace {

// Keeps the date and the page number in their columns of the page header.
const std::string Filler = Blanks(59) + '.';
constexpr std::string_view FooterRulerEnd = "         5         6        7";

constexpr ListedOffer FirmOffer{"Vorhandene Projekt - Dateien auf Disk :", FirmLineExtension,
                                "Name des Projektes von Disk ?  (1/RET) = "};
constexpr ListedOffer AddressOffer{"Vorhandene Anschrift - Dateien auf Disk :", AddressLineExtension,
                                   "Anschrift ect. von Disk ?      (1/RET) = "};

// 0, which no date has, for a text that is no whole number.
int DateNumber(const std::string& text) {
  const double number = ParseNumber<double>(text).value_or(0);
  return IsWhole(number) ? TruncateToInt(number) : 0;
}

class HeaderDialog {
 public:
  HeaderDialog(Console& console, FrameHeading& heading, const std::optional<std::string>& work_path)
      : Console_(console), Heading_(heading), Lines_(heading.Lines), WorkPath_(work_path) {}

  void InputAllLines() {
    InputProjectLine();
    InputOrderLine();
    InputFirmLine();
    InputAddressLine();
  }

  void HeaderMenu() {
    while (true) {
      ShowMenu();
      const ListFlags named = AskNumberList(Console_);
      if (named.empty()) return;
      // The entries are handled in menu order and not in the typed order: 3,2 asks for the project
      // first. Numbers without an entry just bring the menu back.
      if (named.contains(1)) InputDate();
      if (named.contains(2)) InputProjectLine();
      if (named.contains(3)) InputOrderLine();
      if (named.contains(4)) InputFirmLine();
      if (named.contains(5)) InputAddressLine();
    }
  }

 private:
  void ShowMenu() {
    // Renewed at each display, so a date set by InputDate shows up, and the heading gets a date
    // even if nothing is corrected.
    Heading_.FrameDateText = DateText(Today());
    Console_.Clear();
    Console_.Lines({"", PageRule});
    Console_.Line("Datum     (Nr.1) :{}{}", Blanks(42), Heading_.FrameDateText);
    Console_.Line("Projekt   (Nr.2) : {}", Left(Lines_.Project, HeaderWidth));
    Console_.Line("Auftrag   (Nr.3) : {}", Left(Lines_.Order, HeaderWidth));
    Console_.Line("Büro      (Nr.4) : {}", Left(Lines_.Firm, 60));
    Console_.Line("Anschrift (Nr.5) : {}", Left(Lines_.Address, 60));
    Console_.Line(PageRule);
  }

  void InputDate() {
    Date date;
    AskUntilValid(Console_, [&] {
      date.Day = DateNumber(Console_.AskText("Tag          : "));
      date.Month = DateNumber(Console_.AskText("Monat        : "));
      const std::string year = Console_.AskText("Jahr 19..    : ");
      // A year below 1900 gets 19 in front: 87 becomes 1987, while 1991 stays as typed.
      date.Year = DateNumber(LeadingNumber<double>(year) < 1900 ? "19" + year : year);
      return IsValidDate(date);
    });
    if (!Succeeds(Console_, [&] { SetDate(date); })) FrameWrongInput(Console_);
    Console_.Line();
  }

  void InputProjectLine() {
    Console_.Clear();
    // The filler brings a short text to more than the 55 characters that the header prints: a text
    // of 12 is followed by 43 blanks, and the date keeps its column.
    Lines_.Project =
        AskLine("Projektbezeichnung           (max. 55 Zeichen)  : ", "          5   .") + Filler;
  }

  void InputOrderLine() {
    Console_.Line();
    Lines_.Order = AskLine("Auftraggeber                 (max. 55 Zeichen)  :", "         5   .") + Filler;
  }

  void InputFirmLine() {
    if (TakesFromFile(FirmOffer, Lines_.Firm)) return;
    Console_.Clear();
    Console_.Line();
    // No filler here, since the footer prints nothing to the right of this line.
    Lines_.Firm = AskLine("Firma, Büro, Dipl. Ingenieur (max. 70 Zeichen)  :", FooterRulerEnd);
  }

  void InputAddressLine() {
    if (TakesFromFile(AddressOffer, Lines_.Address)) return;
    // Without a path no file list has filled the screen, and on a first input the address is asked
    // below the firm on the same page.
    if (WorkPath_) Console_.Clear();
    Console_.Line();
    Lines_.Address = AskLine("Eigene Anschrift             (max. 70 Zeichen)  :", FooterRulerEnd);
  }

  bool TakesFromFile(const ListedOffer& offer, std::string& line) {
    // Without a path no file is offered and the result is false, which leads the caller on to
    // typing.
    return WorkPath_ && OfferListedFile(Console_, *WorkPath_, offer, [&](const std::string& stem) {
             ReadHeaderFile(stem, offer.Extension, line);
           });
  }

  std::string AskLine(std::string_view title, std::string_view ruler_end) {
    Console_.Line(title);
    Console_.Line(" 0         1         2         3         4{}", ruler_end);
    std::string line;
    AskUntilValid(Console_, [&] {
      // The blank prompt matches the blank that opens the ruler, so the first character stands
      // under 0. The length named in the title is not checked; the page header and footer cut a
      // longer text when they print it.
      line = Console_.AskText(" ");
      return IsHeaderText(line);
    });
    return line;
  }

  Console& Console_;
  FrameHeading& Heading_;
  HeaderLines& Lines_;
  const std::optional<std::string>& WorkPath_;
};

}  // namespace

void InputHeader(Console& console, FrameHeading& heading, Form form,
                 const std::optional<std::string>& work_path) {
  HeaderDialog dialog(console, heading, work_path);
  if (form == Form::FirstInput) dialog.InputAllLines();
  dialog.HeaderMenu();
}

}  // namespace dravok::frame
