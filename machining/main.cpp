// machining: the machining details of one gear (cut profile, contact limit, finishing passes).
#include "common/frame/program.h"
#include "machining/machining_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "machining");
  okel::machining::MachiningScreen screen(program);
  return program.run([&] { screen.start(); });
}
