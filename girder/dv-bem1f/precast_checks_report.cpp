/*
 * Turns the computed stability and erection results into blocks of fixed-width German text. The
 * result writers work from finished structs and a TextOut, so one layout serves both the screen
 * and the paper. Values that may be absent decide which lines appear, and nothing is calculated
 * here beyond a change of units.
 */
#include "girder/dv-bem1f/precast_checks_report.h"

#include "platform/text.h"

namespace dravok::girder::bem1f {
namespace {

// Sets the role to suit the verdict and puts it back to Normal at the end, so the text after it
// does not take on the verdict's role.
void WriteVerdict(TextOut& out, bool is_safe) {
  out.Use(is_safe ? Role::Prompt : Role::Result);
  if (is_safe) {
    out.Lines({
        "Kippsicherheit ist gewährleistet. Obergurt und Obergurt-",
        "bewehrung brauchen zur Kippsicherheit nicht herangezogen",
        "zu werden. Es sind  keine  weiteren Maßnahmen  zur Kipp-",
        "sicherung zu treffen !",
    });
  } else {
    out.Lines({
        "Kippsicherheit ist nicht gewährleistet ! Es sind weitere",
        "Maßnahmen zur Kippsicherung zu treffen, z.B.:  Obergurt-",
        "bewehrung einrechnen, oder in der  Dachebene Schubfelder",
        "ausbilden, etc. ",
    });
  }
  out.Use(Role::Normal);
}

void WriteAnchors(TextOut& out, const LiftingAnchors& anchors) {
  const std::optional<int>& ball_class = anchors.BallAnchorClass;
  const std::optional<Socket>& socket = anchors.ThreadedSocket;
  // With neither anchor found, even the mounting distance and the closing empty line are dropped,
  // since they would describe nothing.
  if (!ball_class && !socket) return;
  if (ball_class) out.Line("- Kugelkopf-Transport Anker, Fa. deha{}KN Laststufe sind zulässig.", *ball_class);
  if (socket)
    out.Line("- Pfeifer-Hülsen Typ RD{}mit{}KN Laststufe sind zulässig.", socket->Thread, socket->LoadClass);
  if (anchors.NeedsFour) out.Line("  * 4 Transportanker sind nötig: 2 links, 2 rechts ! *");
  out.Line("  Einbaumaß links, rechts =####.# m", anchors.Distance);
  out.Line();
}

}  // namespace

void WriteLateralStability(TextOut& out, const LateralStability& result) {
  out.Lines({"Kippsicherheitsnachweis für Gabellagerung nach 'Frantz'", "", ""});
  out.Line("             E Modul         = ###########  KN/m^2", result.Concrete.Modulus);
  out.Line("             G Modul         = ###########  KN/m^2", result.Concrete.ShearModulus);
  out.Line();
  out.Line("               IY            = ###.#####  m^4", result.LateralInertia);
  out.Line("               IT            = ###.#####  m^4", result.TorsionalInertia);
  out.Line();
  out.Line("             Q Kipp          = ######.##  KN/m", result.TiltingLoad);
  out.Line("             Q vorh.         = ######.##  KN/m", result.PresentLoad);
  out.Line("          Sicherheit         = ######.##",
           result.Safety ? Field(*result.Safety) : Field("entfällt"));
  out.EmptyLines(2);
  // An absent safety compares as less than 2, so IsSafe() would be false and a girder without load
  // would get the warning. Hence the test first.
  if (result.Safety) WriteVerdict(out, result.IsSafe());
}

void WriteErection(TextOut& out, const LiftingAnchors& anchors, const std::vector<Bearing>& bearings) {
  out.Line("Eigengewicht Balkenquerschnitt =#####.## kn", anchors.LiftedWeight);
  WriteAnchors(out, anchors);
  for (const Bearing& bearing : bearings) {
    out.Line(bearing.Kind.Text);
    // Sizes are held in cm and written in mm, so 15 cm appears as 150; the thickness is in mm
    // already.
    out.Line("  gew.: Größe##### *##### * ## mm", 10 * bearing.Width, 10 * bearing.Length,
             bearing.Kind.Thickness);
    out.Line();
  }
}

void WriteBearingSketch(TextOut& out) {
  for (const std::string_view row : {"╔═════╗", "║  o  ║", "╚═════╝"}) out.Line("{}{}", Blanks(54), row);
}

}  // namespace dravok::girder::bem1f
