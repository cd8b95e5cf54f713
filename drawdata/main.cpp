// drawdata: the data table of each gear for its drawing, printed and written as
// a code for a CAD system, with the designer's notes.
#include "common/frame/program.h"
#include "drawdata/drawdata_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "drawdata");
  okel::drawdata::DrawdataScreen screen(program);
  return program.run([&] { screen.start(); });
}
