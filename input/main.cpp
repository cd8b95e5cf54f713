// input: definition of a new gear pair or single gear, or changes to the gear in memory.
#include "common/frame/program.h"
#include "input/input_program.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "input");
  okel::input::InputProgram input(program);
  return program.run([&] { input.start(); });
}
