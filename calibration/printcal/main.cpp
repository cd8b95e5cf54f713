// printcal: calibrates the default printer. Prints a test rectangle, takes its
// two measured sides and stores them in CODICI of the current folder.
#include "calibration/printcal/printcal_screen.h"
#include "common/frame/program.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "printcal");
  okel::calibration::PrintcalScreen screen(program);
  return program.run([&] { screen.start(); });
}
