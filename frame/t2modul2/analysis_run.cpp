/*
 * Solves the frame by numbering its unknowns and running AnalyseFrame once for first order, then
 * SecondOrderPasses times for second order, with each pass fed the results of the one before.
 * Failures go through Stop, which shows the reason, waits for RETURN and gives back an empty
 * optional. AnalyseToSecondOrder needs the results that AnalyseToFirstOrder gave for the same
 * system and loads.
 */
#include "frame/t2modul2/analysis_run.h"

#include <new>

#include "frame/common/prompts.h"

namespace dravok::t2modul2 {
namespace {

using namespace frame;

constexpr std::string_view Singular = "Gleichungssystem ist singulär !";
constexpr std::string_view TooLarge = "Gleichungssystem ist zu groß !  Bitte die Bandbreite verringern.";

std::nullopt_t Stop(Console& console, std::string_view reason) {
  console.Clear();
  console.LineAt(5, 1, reason);
  console.Write(" <RETURN>  -  Taste   drücken !");
  console.AskText(" ");
  return std::nullopt;
}

std::optional<FrameResults> RunAnalysisPass(Console& console, const FrameCommon& common,
                                            const Numbering& numbering, const FrameResults& pass_before) {
  console.Lines(
      {"", "Aufbau                 G", "Lastvektor             QLAST", "Lösung der Gleichungssysteme "});
  // The progress lines have to be on the screen before the solve starts, as nothing is written
  // during it.
  console.ShowNow();
  try {
    std::optional<FrameResults> results = AnalyseFrame(common.System, common.Loads, numbering, pass_before);
    if (!results) return Stop(console, Singular);
    console.Lines({"", "Schnittgrössen       ", "", "Programmteil Ausgabe "});
    console.ShowNow();
    return results;
  } catch (const std::bad_alloc&) {
    // Memory can still run out after FitsInMemory has agreed, so the exception ends in the same
    // message as that check.
    return Stop(console, TooLarge);
  }
}

}  // namespace

std::optional<FrameResults> AnalyseToFirstOrder(Console& console, const FrameCommon& common) {
  const Numbering numbering = NumberDegreesOfFreedom(common.System, common.Loads);
  console.Clear();
  console.Line("Freiheitsgrade           F={}", numbering.F);
  console.Line("Zwangsverformungen      FZ={}", numbering.FZ);
  console.Line("Bandbreite               B={}", numbering.B);
  if (!FitsInMemory(numbering)) return Stop(console, TooLarge);
  return RunAnalysisPass(console, common, numbering, {});
}

std::optional<FrameResults> AnalyseToSecondOrder(Console& console, const FrameCommon& common,
                                                 const FrameResults& first_order) {
  // The size check is not repeated, because the same system and loads passed it in first order.
  const Numbering numbering = NumberDegreesOfFreedom(common.System, common.Loads);
  std::optional<FrameResults> results = first_order;
  for (int pass = 1; pass <= SecondOrderPasses && results; ++pass) {
    console.Clear();
    // An empty result ends the loop before the next pass could dereference it.
    results = RunAnalysisPass(console, common, numbering, *results);
  }
  return results;
}

}  // namespace dravok::t2modul2
