// output: the geometry of the pair (or single gear), its notes, limit diameters
// and results report.
#include "common/frame/program.h"
#include "output/output_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "output");
  okel::output::OutputScreen screen(program);
  return program.run([&] { screen.start(); });
}
