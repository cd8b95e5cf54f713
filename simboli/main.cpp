// simboli: the notice on the symbol lists and the commands that open them.
#include "common/frame/program.h"
#include "simboli/simboli_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "simboli");
  okel::simboli::SimboliScreen screen(program);
  return program.run([&] { screen.start(); });
}
