/*
 * Opens a cleared forces page with its title and asks for the axial force, offering the caller's
 * present value as the default.
 */
#include "girder/design_input_dialog.h"

#include "toolbox/prompts.h"

namespace dravok::girder {

void BeginForcesPage(Console& console) {
  console.Clear();
  console.Use(Role::Title);
  console.Line();
  console.Underlined("S C H N I T T G R Ö S S E N  [ kn, knm ]");
  console.Line();
  console.Use(Role::Normal);
}

void AskAxialForce(Console& console, float& axial_force) {
  AskDefault(console, "zugehörige Normalkraft           <{}", axial_force, "> :  N  = ");
}

}  // namespace dravok::girder
