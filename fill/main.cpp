// fill: the fillet examination and the choice of the finishing profile.
#include "common/frame/program.h"
#include "fill/fill_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "fill");
  okel::fill::FillScreen screen(program);
  return program.run([&] { screen.start(); });
}
