// The program's pages. Each is a function that tells which one comes next.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace dravok::kontp {

enum class Page { Section, Loads, PlateSize, Bolts, Anchorage, Proofs, Thickness, Weld, Sketch, Menu, End };

inline constexpr std::string_view SectionTooSmall =
    "   Fertigteil Querschnitt ist nicht ausreichend !  Bitte NEU wählen!";
inline constexpr std::string_view PlateTooSmall = "   Platten - Größe ist NICHT ausreichend ! NEU wählen !";

// Shows why an answer is refused and waits for a key.
Page SendBack(Console& console, std::string_view reason, Page page);

// The correction question at the foot of a page.
Page RepeatOrGoOn(Console& console, Page same, Page next);

}  // namespace dravok::kontp
