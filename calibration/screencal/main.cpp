// screencal: calibrates the screen's aspect for the plots and stores the
// abscissa factor in CODICI of the current folder.
#include "calibration/screencal/screencal_screen.h"
#include "common/frame/program.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "screencal");
  okel::calibration::ScreencalScreen screen(program);
  return program.run([&] { screen.start(); });
}
