// menu: the hub of the suite.
#include "common/frame/program.h"
#include "menu/menu_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "menu");
  okel::menu::MenuScreen screen(program);
  return program.run([&] { screen.start(); });
}
