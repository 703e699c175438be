#include "shell/dv-text/doc_list.h"

#include <array>
#include <vector>

#include "platform/number_form.h"
#include "shell/dv-text/doc_screens.h"
#include "shell/dv-text/text_viewer.h"

namespace dravok::text {
namespace {

constexpr int AnswerColumn = 66;

struct DocRow {
  std::string_view Row;
  Guide Opens;
};

// The first row leads to the parts of the frame guide.
// clang-format off
constexpr auto DocTable = std::to_array<DocRow>({
    {"     TOVIS2    Allgemeine Ebene Stabtragwerke                     1", {}},
    {"     FUMO      Exzentrische Einzelfundamente                      2", {"FUMO", "textfumo.doc"}},
    {"     VELOMBAR  Stahlbeton Einfeld- (Fertigteil) Balken            3", {"VELOMBAR", "text-1ft.doc"}},
    {"     TARVINO   Stahlbeton Konsole Bemessung nach DIN 1045         4", {"TARVINO", "text-kon.doc"}},
    {"     SOLDARIN  Verbindungen durch Anschweiß - Kontaktplatten      5", {"SOLDARIN", "text-kpl.doc"}},
    {"     MURENTA   Aufgehangene Fassaden aus Beton incl. Bemessung    6", {"MURENTA", "text-fas.doc"}},
    {"     BARLIS    Rundstahl - Liste                                  7", {"BARLIS", "text-1.doc"}},
    {"     GAVELORN  Winkelstützmauer Standsicherheitsnachweis          8", {"GAVELORN", "textwink.doc"}},
    {"     KOLMIRAN  Stahlbeton - Stützen Bemessung mit lambda < 70     9", {"KOLMIRAN", "text-1.doc"}},
    {"     POLYF     Querschnittsdaten Ermittlung nach Gauss Flessner  10", {"POLYF", "text-1.doc"}},
    {"     KORVALIN  elastisch gebetteter Träger mit Bemessung         11", {"KORVALIN", "text-1.doc"}},
    {"     LAVONE    Allgemeine Plattensysteme mit Öffnungen           12", {"LAVONE", "text-1.doc"}},
    {"     TESKORIN  Allgemeine Stützen, 2-achsig                      13", {"TESKORIN", "text-1.doc"}},
    {"     SKALUN    Fertigteil-Treppenlauf mit CAD-Anbindung          14", {"SKALUN", "text-tr.doc"}},
});
// clang-format on

constexpr int FrameGuideParts = 6;
constexpr auto FrameGuideRows = std::to_array<std::string_view>({
    "     TOVIS2    Allgemeine Ebene Stabtragwerke                      ",
    "     ----------------------------------------",
    "               Allgemeine Ebene Stabtragwerke        Teil 1       1",
    "               Allgemeine Ebene Stabtragwerke        Teil 2       2",
    "               Allgemeine Ebene Stabtragwerke        Teil 3       3",
    "               Allgemeine Ebene Stabtragwerke        Teil 4       4",
    "               Allgemeine Ebene Stabtragwerke        Teil 5       5",
    "               Allgemeine Ebene Stabtragwerke        Teil 6       6",
});

float AskProgram(Console& console) {
  std::vector<std::string_view> rows;
  rows.reserve(DocTable.size());
  for (const DocRow& row : DocTable) rows.push_back(row.Row);
  return AskFromList(console, rows, AnswerColumn);
}

// Like TextViewer, true after a printout.
bool OfferFrameGuide(Session& session) {
  const float part = AskFromList(session.Screen, FrameGuideRows, AnswerColumn);
  if (part < 1 || part > FrameGuideParts || !IsWhole(part)) return false;
  const std::string digit = std::to_string(TruncateToInt(part));
  return TextViewer(session, {"TOVIS2 Teil " + digit, "textt2-" + digit + ".doc"});
}

}  // namespace

void DocList(Session& session) {
  bool printed = false;
  while (!printed) {
    const float number = AskProgram(session.Screen);
    if (number < 1 || number > static_cast<float>(DocTable.size())) return;
    if (!IsWhole(number)) continue;
    const auto index = static_cast<size_t>(TruncateToInt(number) - 1);
    printed = index == 0 ? OfferFrameGuide(session) : TextViewer(session, DocTable[index].Opens);
  }
}

}  // namespace dravok::text
