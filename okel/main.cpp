// okel: shows the title for four seconds, clears the working folder of any
// earlier job, writes a fresh hand-off record and starts the menu.
#include <iostream>

#include "common/files/handoff.h"
#include "common/frame/program.h"
#include "okel/title_screen.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "okel");
  return program.run([&] {
    okel::launcher::showTitleScreen(program);
    okel::wipeWorkingFiles();
    program.wait(4000);
    if (auto err = okel::writeHandoff(okel::HandoffRecord{})) std::cerr << "okel: " << err->message() << "\n";
    const auto started = program.startNext("menu");
    if (!started.ok) std::cerr << "okel: " << started.message << "\n";
    program.end();  // the launcher ends whether or not the menu started
  });
}
