// checks: the thickness tolerances and the checks of a calculated pair or single gear.
#include "checks/checks_screen.h"
#include "common/frame/program.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "checks");
  okel::checks::ChecksScreen screen(program);
  return program.run([&] { screen.start(); });
}
