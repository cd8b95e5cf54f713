// A viewer of a square of side 2 module units (mn 1) for the tests of the common
// viewer: its drawing fails at scale 7; "keypad" or "zoom" on the command line
// choose the key sets.
#include <cstring>
#include <stdexcept>

#include "common/frame/program.h"
#include "plots/viewer/viewer.h"

namespace {

class SquareViewer : public okel::plots::Viewer {
 public:
  using Viewer::Viewer;

 protected:
  std::string load() override { return {}; }
  double moduleMm() const override { return 1; }
  okel::plots::Framing framing() const override { return {0, 1, 2, 1}; }  // n = round(105 / 2) = 53
  void drawPicture(okel::plots::Plot& plot) override {
    if (state().n == 7) throw std::runtime_error("demo");
    plot.polyline({{-1, 0}, {1, 0}, {1, 2}, {-1, 2}, {-1, 0}});
  }
  std::vector<std::string> captionLines(bool) const override { return {"Quadrato"}; }
};

}  // namespace

int main(int argc, char** argv) {
  okel::frame::Program program(argc, argv, "plot_demo");
  okel::plots::ViewerOptions options;
  if (argc > 1 && std::strcmp(argv[1], "keypad") == 0) options.keypad = true, options.moveStep = 0.5;
  if (argc > 1 && std::strcmp(argv[1], "zoom") == 0) options.zoomKeys = true;
  SquareViewer viewer(program, options);
  return program.run([&] { viewer.start(); });
}
