/*
 * Guesses the kind of a section from the proportions of its dimensions, and prints the sketch that
 * belongs to a kind. The two halves share nothing but the numbering of SectionSymbol, by which the
 * sketches are also ordered: a new kind needs its sketch at the same place in the table. The guess
 * is a proposal, and the printing takes whatever symbol its caller settled on.
 */
#include "girder/section_symbol.h"

#include <array>

#include "platform/text.h"

namespace dravok::girder {
namespace {

// In the order of SectionSymbol, from Slab on.
constexpr std::array<std::string_view, 10> Sketches{
    "          ╔═════════════════════╗       Decke / Platte\n"
    "          ║                     ║\n"
    "          ╚═════════════════════╝\n",

    "          ╔════════════╗                Quadrat\n"
    "          ║            ║\n"
    "          ║            ║\n"
    "          ║            ║\n"
    "          ║            ║\n"
    "          ║            ║\n"
    "          ║            ║\n"
    "          ╚════════════╝\n",

    "          ╔══════════════╗              T-Binder\n"
    "          ║              ║\n"
    "          ╚════╗    ╔════╝\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "               ╚════╝\n",

    "          ╔═════════════════════════════╗         Pi-Platte\n"
    "          ╚════╗   ╔═══════════╗   ╔════╝\n"
    "               ║   ║           ║   ║\n"
    "               ║   ║           ║   ║\n"
    "               ║   ║           ║   ║\n"
    "               ╚═══╝           ╚═══╝\n",

    "          ╔══════════════╗              TT-Binder\n"
    "          ║              ║\n"
    "          ╚════╗    ╔════╝\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "            ╔══╝    ╚══╗\n"
    "            ║          ║\n"
    "            ╚══════════╝\n",

    "          ╔══════╗                      Rechteck\n"
    "          ║      ║\n"
    "          ║      ║\n"
    "          ║      ║\n"
    "          ║      ║\n"
    "          ║      ║\n"
    "          ╚══════╝\n",

    "               ╔════╗                   Hut-Profil\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "            ╔══╝    ╚══╗\n"
    "            ║          ║\n"
    "            ╚══════════╝\n",

    "                ╔═══╗                   Einseitige-Konsole\n"
    "                ║   ║\n"
    "                ║   ║\n"
    "            ╔═══╝   ║\n"
    "            ║       ║\n"
    "            ║       ║\n"
    "            ╚═══════╝\n",

    "               ╔════╗                   Kreuz\n"
    "               ║    ║\n"
    "            ╔══╝    ╚══╗\n"
    "            ║          ║\n"
    "            ╚══╗    ╔══╝\n"
    "               ║    ║\n"
    "               ║    ║\n"
    "               ╚════╝\n",

    "          ╔═══╗                         Wand\n"
    "          ║   ║\n"
    "          ║   ║\n"
    "          ║   ║\n"
    "          ║   ║\n"
    "          ║   ║\n"
    "          ╚═══╝\n",
};

}  // namespace

// The tests build on one another, so their order is part of the result. None and OneSidedLedge are
// never proposed, the latter because the three widths cannot tell on which side a ledge lies; both
// remain open to a caller who names them.
SectionSymbol ProposeSectionSymbol(const SectionDimensions& dimensions) {
  const float top = dimensions.TopWidth;
  const float web = dimensions.WebWidth;
  const float bottom = dimensions.BottomWidth;
  if (top > web) {
    if (bottom > web) return SectionSymbol::DoubleT;
    // With a web of 30, a top of 150 still makes a T and one of 151 a Pi.
    return top > 5 * web ? SectionSymbol::Pi : SectionSymbol::T;
  }
  // From here on the top is no wider than the web. Slenderness is tested before the other shapes:
  // with a web of 20 and no wider bottom, a depth of 101 makes a Wall, while 100 goes on to the
  // next tests.
  if (bottom <= web && dimensions.Depth > 5 * web) return SectionSymbol::Wall;
  if (bottom >= web) return SectionSymbol::Hat;
  if (top < web) return SectionSymbol::Cross;
  // Only exact equality makes a Square: beside a web of 40, a depth of 40.1 is a Rectangle and one
  // of 39.9 a Slab.
  if (dimensions.Depth == web) return SectionSymbol::Square;
  return dimensions.Depth > web ? SectionSymbol::Rectangle : SectionSymbol::Slab;
}

void PrintSectionSymbol(Paper& paper, SectionSymbol symbol) {
  // None has no sketch. Without this return the index below would wrap around from 0 and reach far
  // outside the table.
  if (symbol == SectionSymbol::None) return;
  paper.Line();
  paper.SendLine(Code::DoubleStrikeOn);
  // Slab is 1 and has the sketch at index 0, Wall is 10 and has the one at index 9. The sketch
  // goes out line by line between the two double-strike codes.
  for (const std::string& line : Split(Sketches[static_cast<size_t>(symbol) - 1], '\n')) paper.Line(line);
  paper.Send(Code::DoubleStrikeOff);
}

}  // namespace dravok::girder
