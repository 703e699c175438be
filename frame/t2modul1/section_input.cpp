/*
 * Asks for the modulus of elasticity and for the cross-section of each member, then offers the
 * table for correction. A first input marks all members as having no section, takes sections for
 * whole groups of members and then asks on until no mark is left. The mark is a negative IY, so
 * the same check also runs after corrections. The modulus is asked for in both forms, before the
 * table is shown.
 */
#include "frame/t2modul1/section_input.h"

#include <algorithm>

#include "frame/t2modul1/listings.h"
#include "platform/number_form.h"
#include "platform/text.h"

namespace dravok::t2modul1 {
namespace {

// The IY of a member that has not been given a section; any negative value counts as this.
constexpr double NoSection = -1;

double ModulusOf(const std::string& answer) {
  // The first character decides, since an E may also belong to a number: 2.9E4 starts with a digit
  // and gives 29000, while E4 is a proposal and gives 10000000. An empty answer yields an empty
  // substring and is read as a number.
  const bool is_number = ContainsAny(answer.substr(0, 1), "0123456789.+-");
  if (is_number || !ContainsAny(answer, "Ee")) return LeadingNumber<double>(answer);
  // An E stands somewhere in the answer here, so back() has a character to return. Endings other
  // than 2, 3 and 4, as in E7, take the value for steel.
  switch (answer.back()) {
    case '2': return 30'000'000;
    case '3': return 34'000'000;
    case '4': return 10'000'000;
    default: return 210'000'000;
  }
}

double AskModulus(Console& console) {
  while (true) {
    console.Clear();
    console.LineAt(5, 1, "Vorschläge für ");
    console.Underlined(Left(ModulusLabel, 28));
    console.Lines({"Stahl        210.000.000     E1", "Beton B25     30.000.000     E2",
                   "Beton B35     34.000.000     E3", "Nadelholz II  10.000.000     E4"});
    console.Rule("-", 28);
    console.Lines({"Eingabe E1-E4 oder neuer Wert !", ""});
    console.Write(ModulusLabel);
    // A negative modulus is refused and the whole page is drawn again.
    if (const double modulus = ModulusOf(console.AskText(" ")); modulus >= 0) return modulus;
  }
}

void AskSection(Console& console, FrameSystem& system, const ListFlags& members) {
  const auto area = console.AskNumber<double>("Fläche                 A (m^2)   = ");
  const auto inertia = console.AskNumber<double>("Trägheitsmoment        I (m^4)   = ");
  for (const int number : members) {
    system.Members[number - 1].A = area;
    system.Members[number - 1].IY = inertia;
  }
}

// False if the user ends the groups.
bool AskSectionGroup(Console& console, FrameSystem& system, int group) {
  const std::optional<ListFlags> members = AskMemberGroup(console, group, system.NS());
  if (members) AskSection(console, system, *members);
  return members.has_value();
}

// Names each member without a section and runs `ask`, until none is left.
void AskMissingSections(Console& console, const FrameSystem& system, const std::function<void(int)>& ask) {
  while (true) {
    // The search starts from the first member after every answer, because one answer may cover
    // several members or miss the one named. A negative inertia typed in leaves the member
    // missing, whereas zero counts as given.
    const auto missing =
        std::ranges::find_if(system.Members, [](const Member& member) { return member.IY < 0; });
    if (missing == system.Members.end()) return;
    const int number = static_cast<int>(missing - system.Members.begin()) + 1;
    console.Line("Stab Nr.{} sind keine Querschnittswerte zugewiesen !", number);
    ask(number);
  }
}

void AskAllSections(Console& console, FrameSystem& system) {
  console.Clear();
  console.Line();
  // Sections from earlier input are cancelled first; otherwise members forgotten in the groups
  // would keep them unnoticed.
  for (Member& member : system.Members) member.IY = NoSection;
  int group = 0;
  // At most one group per member is asked for, and a missing list ends the loop sooner.
  while (group < system.NS() && AskSectionGroup(console, system, ++group)) {
  }
  // The group number goes on counting from the loop above, so no number appears twice.
  AskMissingSections(console, system, [&](int /*member*/) { AskSectionGroup(console, system, ++group); });
}

Table SectionTable(const FrameSystem& system) {
  const std::string count = CountLine(MemberCountLabel, system.NS());
  const std::string columns = "       A (m^2)  IY (m^4)";
  Table table{
      .Heading = {count, ShortRule, ModulusLine(system.E), "Stab", columns},
      .LaterHeading = {count, ShortRule, Format("{}{}", ModulusLabel, system.E), "Stab Knoten", columns}};
  int number = 0;
  for (const Member& member : system.Members)
    table.Rows.push_back(Format("###", ++number) + SectionColumns(member));
  return table;
}

}  // namespace

void InputSections(GroupRun& run) {
  Console& console = run.Screen;
  FrameSystem& system = run.Common.System;
  system.E = AskModulus(console);
  if (run.IsFirstInput()) AskAllSections(console, system);

  const auto ask_member = [&](int number) {
    console.Line("Zugehörige Stabnummer            : {}", number);
    AskSection(console, system, {number});
    console.Line();
  };
  // AfterRows keeps the dialog from ending with a member that has no section, for instance when a
  // correction gave it a negative inertia.
  CorrectTable(console, {.Listing = [&] { return SectionTable(system); },
                         .Rows = {17, 18},
                         .RowCount = [&] { return system.NS(); },
                         .OnExcess = [&](int /*row*/) { return TableTooLarge(run); },
                         .AskRow = ask_member,
                         .AfterRows = [&] { AskMissingSections(console, system, ask_member); }});
}

}  // namespace dravok::t2modul1
