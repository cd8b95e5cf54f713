// A program on the frame that opens its window, draws a report page and ends.
#include "common/frame/program.h"
#include "common/numtext.h"

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "bench_frame_startup");
  return program.run([&] {
    auto& c = program.canvas();
    program.form().createStandardLayout();
    c.sScalV();
    c.sPagV();
    for (int i = 0; i < 40; ++i) {
      c.printAt(0, 15 + i * 2.5, "Riga" + okel::fVq(i * 0.125));
    }
    program.form().refresh();
    QCoreApplication::processEvents();
    program.end();
  });
}
