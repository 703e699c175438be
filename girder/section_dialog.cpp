/*
 * Leads the user through the entry of one cross-section until it can be computed and is accepted.
 * DimensionForm writes each accepted answer straight into the section, so a repeated form offers
 * the latest answers as defaults. ComputeValues then derives the values, and ConfirmSection shows
 * them beside a drawing to scale; a failure in the first or a wish for corrections in the second
 * leads back to the form. OfferGaussTable is a separate step for the caller, once the values
 * exist.
 */
#include "girder/section_dialog.h"

#include "girder/section_drawing.h"
#include "girder/section_values_report.h"
#include "platform/text.h"
#include "toolbox/prompts.h"

namespace dravok::girder {
namespace {

constexpr int LabelColumn = 53;
constexpr int ValueColumn = 63;

struct FormField {
  int Row;
  std::string_view Label;
  // A pointer to the member, so the constant form below can show and change the dimensions of
  // whichever section is being edited.
  float SectionDimensions::*Value;
};

struct FlangeFields {
  FormField Width;
  FormField Depth;
  FormField Haunch;
};

constexpr FlangeFields TopFlange{
    {5, "B oben   =", &SectionDimensions::TopWidth},
    {6, "H oben   =", &SectionDimensions::TopDepth},
    {7, "HV oben  =", &SectionDimensions::TopHaunch},
};
constexpr FormField Web{9, "B Steg   =", &SectionDimensions::WebWidth};
constexpr FlangeFields BottomFlange{
    {11, "B unten  =", &SectionDimensions::BottomWidth},
    {12, "H unten  =", &SectionDimensions::BottomDepth},
    {13, "HV unten =", &SectionDimensions::BottomHaunch},
};
constexpr FormField TotalDepth{15, "H        =", &SectionDimensions::Depth};

// Below the form, clear of the drawing.
std::string AskKey(Console& console, std::string_view message) {
  console.Use(Role::Result);
  console.WriteAt(20, 50, message);
  const Key key = console.ReadKey();
  // Erased after the key, so that no message remains beside the next prompt.
  BlankAt(console, 20, 50, Width(message));
  console.Use(Role::Normal);
  return KeyText(key);
}

bool WantsFormAgain(Console& console) {
  return IsYes(AskKey(console, "Korrektur erwünscht ? (j/n)"));
}

void ShowHeading(Console& console, std::string_view title) {
  console.Use(Role::Title);
  console.WriteAt(2, 47, title);
  console.WriteAt(3, 47, Repeat("-", Width(title)));
  console.Use(Role::Normal);
}

class DimensionForm {
 public:
  DimensionForm(Console& console, SectionDimensions& dimensions)
      : Console_(console), Dimensions_(dimensions) {}

  void Fill() {
    ShowHeading(Console_, "Eingabe Querschnittsdaten in cm");
    ShowFields();
    AskFlange(TopFlange);
    AskPositive(Web);
    AskFlange(BottomFlange);
    // Asked last, because the least depth depends on the flanges and haunches just accepted.
    AskPositive(TotalDepth, LeastDepth(Dimensions_));
    ShowFields();
  }

 private:
  void ShowFields() {
    for (const FormField& field : {TopFlange.Width, TopFlange.Depth, TopFlange.Haunch, Web,
                                   BottomFlange.Width, BottomFlange.Depth, BottomFlange.Haunch, TotalDepth}) {
      Console_.WriteAt(field.Row, LabelColumn, field.Label);
      ShowValue(field);
    }
  }

  void ShowValue(const FormField& field) {
    // Blanks the row to the screen's edge, as the typed text may be longer than the number; the +
    // 1 takes in the last column.
    BlankAt(Console_, field.Row, ValueColumn, ScreenColumns - ValueColumn + 1);
    Console_.Write("####.#", Dimensions_.*field.Value);
  }

  float Ask(const FormField& field) {
    Console_.Locate(field.Row, ValueColumn);
    return InputDefault(Console_.AskText(" "), Dimensions_.*field.Value);
  }

  void Accept(const FormField& field, float value) {
    Dimensions_.*field.Value = value;
    ShowValue(field);
  }

  void AskPositive(const FormField& field, float least = 0) {
    while (true) {
      const float value = Ask(field);
      // The test for > 0 is needed besides the limit, which can itself be negative: depth 15 with
      // a haunch of -900 gives about -885.
      if (value > 0 && value >= least) return Accept(field, value);
      // Nothing was stored, so this puts the earlier value back in place of the refused one.
      ShowValue(field);
      AskKey(Console_, "Bitte korrigieren  > 0  !");
    }
  }

  void AskFlange(const FlangeFields& flange) {
    const float width = Ask(flange.Width);
    if (width <= 0) {
      // Depth and haunch must become 0 too. Left at 15 and 5, they would still demand 20 cm of
      // total depth for a flange that is not there.
      for (const FormField& field : {flange.Width, flange.Depth, flange.Haunch}) Accept(field, 0);
      return;
    }
    Accept(flange.Width, width);
    AskPositive(flange.Depth);
    // Taken without a test, so a haunch may be 0 or negative; ComputeValues refuses it if no area
    // remains.
    Accept(flange.Haunch, Ask(flange.Haunch));
  }

  Console& Console_;
  SectionDimensions& Dimensions_;
};

void AskDimensions(Session& session, SectionDimensions& dimensions) {
  session.ClearToScreenMode();
  DrawSectionSketch(session);
  do {
    DimensionForm(session.Screen, dimensions).Fill();
  } while (WantsFormAgain(session.Screen));
}

// Reports dimensions that give no section: absurd sizes, or negative haunches that leave no area.
bool ComputeValues(Session& session, GirderSection& section) {
  if (!session.Attempt([&] { section.Values = GaussSectionValues(section.Dimensions); })) return false;
  // Refuse gives the report and also the false that sends the user back to the form.
  return section.Values.A > 0 || Refuse(session.Screen);
}

bool ConfirmSection(Session& session, const GirderSection& section) {
  session.ClearToScreenMode();
  DrawSectionToScale(session, section.Dimensions);
  Console& console = session.Screen;
  ShowHeading(console, "Gewählter Querschnitt in cm");
  console.WriteAt(5, LabelColumn, "z,s      =##.#### m", section.Values.Zs);
  console.WriteAt(6, LabelColumn, "Fläche   =##.#### m2", section.Values.A);
  console.WriteAt(7, LabelColumn, "Eg       =####.## KN/m", section.OwnWeight());
  return !WantsFormAgain(console);
}

}  // namespace

GirderSection SectionDimensionDialog(Session& session, const SectionDimensions& defaults) {
  GirderSection section{defaults};
  // The order in the condition matters: the drawing and the figures of ConfirmSection are reached
  // only after the values have been computed.
  do {
    AskDimensions(session, section.Dimensions);
  } while (!ComputeValues(session, section) || !ConfirmSection(session, section));
  return section;
}

bool OfferGaussTable(Console& console, const SectionValues& values, TableOn rule) {
  const std::string answer = AskKey(console, "Flächenmomente-Gauss ? (j/n)");
  // A key that is neither yes nor no shows the table under AnyButNo and skips it under Yes.
  if (rule == TableOn::Yes ? !IsYes(answer) : IsNo(answer)) return false;
  ShowGaussSectionValues(console, values);
  WaitForKey(console);
  return true;
}

}  // namespace dravok::girder
