// profiles: the tool of each gear completed, its reliefs, reports and TOT.
#include "common/frame/program.h"
#include "profiles/profiles_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "profiles");
  okel::profiles::ProfilesScreen screen(program);
  return program.run([&] { screen.start(); });
}
