/*
 * Holds the German labels of the load values by load type and writes a load with them. The input
 * dialog uses the same labels as prompts, so stored and typed loads look alike.
 */
#include "girder/dv-einft/load_labels.h"

namespace dravok::girder::einft {
namespace {

// In the order of LoadType.
constexpr std::array<LoadLabels, LoadTypeCount> Labels{{
    {"Einzellast    F =", "Abstand       X ="},
    {"Gleichlast    Q ="},
    {"Einzelmoment  M =", "Abstand       X ="},
    {"Teilgleichlast Q=", "Abstand       X =", "Lastbreite ="},
    {"Dreiecklast Q,li=", "Dreiecklast Q,re="},
    {"Trapezlast    Q =", "Abstand X,li re ="},
}};

}  // namespace

const LoadLabels& LabelsOf(LoadType type) {
  return Labels[static_cast<size_t>(type) - 1];
}

void WriteLoad(TextOut& out, const Load& load, const LoadColumns& columns) {
  const LoadLabels& labels = LabelsOf(load.Type);
  const std::array values{load.P1, load.P2, load.P3};
  // Stops at the first empty label, so a type's labels must fill the array from the front.
  for (size_t i = 0; i < labels.size() && !labels[i].empty(); ++i) {
    out.Tab(columns[i]);
    out.Write("{}{}", labels[i], values[i]);
  }
}

}  // namespace dravok::girder::einft
