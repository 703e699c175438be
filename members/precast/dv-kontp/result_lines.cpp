/*
 * Writes the headings and result blocks that the dialogue pages and the printout have in common.
 * Each function takes a TextOut, so the same wording goes to the console or to the paper. The
 * values arrive calculated, apart from the bolt count and area, which are derived from the
 * connection here. Only the proofs differ between the two outputs, by way of ProofStyle.
 */
#include "members/precast/dv-kontp/result_lines.h"

#include "platform/text.h"

namespace dravok::kontp {
namespace {

// Matches the three blanks at the start of the texts; change both together, or the underlines
// shift against their lines.
constexpr int Indent = 3;

// What differs between the two proofs. The formula is only shown: the figures come ready in a
// Proof, so a change to the calculation must be repeated in this text.
struct ProofTexts {
  std::string_view Heading;
  std::string_view Formula;
  std::string_view Symbol;
};

constexpr ProofTexts ShearTexts{
    "Nachweis auf Abscheren :", "Zul T = beta r / 3 * ((d ^ 2.1) / (333 + f * 12.2)) * alpha * alpha", "T"};
constexpr ProofTexts TensionTexts{"Nachweis auf Zug :", "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l", "Z"};

void WriteProof(TextOut& out, const ProofTexts& texts, const Proof& proof, ProofStyle style) {
  // Does nothing in the Compact style, so the steps below need not ask for the style themselves.
  const auto underline = [&](int length) {
    if (style == ProofStyle::Underlined) out.Rule("-", length, Indent);
  };
  out.Line("   {}", texts.Heading);
  underline(Width(texts.Heading));
  out.Line("   {}", texts.Formula);
  // The sign and the advice below both follow Holds(), so they cannot disagree. A proof that fails
  // with 25 allowable and 30 present reads 25.0 kN < 30.0 kN and is followed by the advice.
  out.Line("   Zul {} =#####.# kN {} vorh. Max {}=#####.# kN", texts.Symbol, proof.Allowable,
           proof.Holds() ? ">" : "<", texts.Symbol, proof.Force);
  // Reaches under the allowable value alone: "Zul T =" has 7 characters, the number field 7 and "
  // kN" 3. A symbol of more than one letter would need a longer rule.
  underline(17);
  if (!proof.Holds()) out.Line("   Bolzen - Anzahl oder Durchmesser und ggf. Platten-größe NEU wählen !");
}

// The layout brings its own number field for the length. The hint to bend the bolt goes directly
// below the length it concerns.
void WriteAnchorageLength(TextOut& out, std::string_view layout, AnchorageLength anchorage) {
  out.Line(layout, anchorage.Length);
  if (anchorage.ExceedsDepth) out.Line("        > Fertigteiltiefe, muß abgewinkelt werden !");
}

}  // namespace

void WriteHeading(TextOut& out, std::string_view heading, std::string_view rule) {
  out.Underlined(heading, rule, Indent);
}

// Spelled out because the rule changes from dashes to = under the last word, while WriteHeading
// takes one rule for the whole heading. A change to the text needs the same change in the line
// below.
void WriteProgramHeading(TextOut& out) {
  out.Line("   Geschweißte Verbindungen im Betonfertigteilbau : KONTAKTPLATTEN");
  out.Line("   -------------------------------------------------==============");
}

void WriteMaterials(TextOut& out) {
  WriteHeading(out, "Material - Güten :", "-");
  out.Line("   Betongüte B45 und Stahlgüte St37 sowie BSt500 liegen im LF H vor !");
}

void WriteChosenBolts(TextOut& out, const Connection& connection) {
  out.Line("   Gewählt wurden {} Bolzen  d={} mm  =####.# cm2", BoltCount(connection),
           connection.BoltDiameter, BoltArea(connection));
  out.Line("                  ----------------------");
}

void WriteBoltDistances(TextOut& out, const BoltLayout& layout) {
  out.Line("   Erf. Randabstand der Bolzen zur Kontaktplatte = {} mm", layout.BoltEdgeDistance);
  out.Line("   Erf. Achsabstand der Bolzen, untereinander    = {} mm", layout.BoltSpacing);
  out.Line();
}

void WriteBoltForces(TextOut& out, const BoltForces& forces) {
  WriteHeading(out, "Beanspruchung der Bolzen :", "-");
  out.Line("   Max T , Abscheren    =#####.# kN", forces.BoltShear);
  out.Line("   Max Z , Zug          =#####.# kN", forces.BoltTension);
}

// The three lines read as one sentence, joined by "oder" and "mit": straight, or a loop with the
// given bend diameter. Their order must stay, though a hint may come between them.
void WriteAnchorage(TextOut& out, const Anchorage& anchorage) {
  WriteHeading(out, "Verankerung der Bolzen :", "-");
  WriteAnchorageLength(out, "   Erf. Verankerungstiefe L1, gerade       =##### mm   oder",
                       anchorage.StraightAnchorage);
  WriteAnchorageLength(out, "   Erf. Verankerungstiefe L1, Schlaufe     =##### mm   mit",
                       anchorage.LoopAnchorage);
  out.Line("   Biegerollen - Durchmesser  D br         =##### mm", anchorage.BendDiameter);
}

void WriteBoltProofs(TextOut& out, const BoltProofs& proofs, ProofStyle style) {
  WriteProof(out, ShearTexts, proofs.Shear, style);
  if (style == ProofStyle::Underlined) out.Line();
  WriteProof(out, TensionTexts, proofs.Tension, style);
}

// Serves the table's value and the elastic one alike; the caller writes the source above it.
void WriteRequiredThickness(TextOut& out, float thickness) {
  out.Line("   erf. Platten - Dicke          =##### mm", thickness);
}

void WriteWeldSize(TextOut& out, float size) {
  out.Line("   Vorschlag :  a Kehl = {} mm", size);
  out.Line("                ----------------");
}

}  // namespace dravok::kontp
