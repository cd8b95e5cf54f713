// symout: the results of the last calculation in symbols, on the screen or on paper.
#include "common/frame/program.h"
#include "symout/symout_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "symout");
  okel::symout::SymoutScreen screen(program);
  return program.run([&] { screen.start(); });
}
