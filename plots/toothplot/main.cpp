// toothplot: the tooth and the space of a gear as cut and as finished.
#include "common/frame/program.h"
#include "plots/toothplot/toothplot_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "toothplot");
  okel::toothplot::ToothplotScreen screen(program);
  return program.run([&] { screen.start(); });
}
