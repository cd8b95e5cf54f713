// rot: the pair in mesh, turned step by step.
#include "common/frame/program.h"
#include "rot/rot_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "rot");
  okel::rot::RotScreen screen(program);
  return program.run([&] { screen.start(); });
}
