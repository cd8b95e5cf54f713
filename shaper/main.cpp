// shaper: cutting of a gear with a pinion-type (Fellows) cutter.
#include "common/frame/program.h"
#include "shaper/shaper_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "shaper");
  okel::shaper::ShaperScreen screen(program);
  return program.run([&] { screen.start(); });
}
