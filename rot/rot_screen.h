// The rot screen: the start page, the pair in mesh turned step by step, zoomed
// and panned, the driver inverted, the help and details pages, and for an
// internal pair the centre-distance options (at the start for a shaper cutter).
#pragma once

#include <string>
#include <vector>

#include "plots/viewer/viewer.h"
#include "rot/rot_pair.h"

namespace okel::rot {

class RotScreen : public plots::Viewer {
 public:
  explicit RotScreen(frame::Program& program);
  const RotState& rotState() const { return st_; }

 protected:
  std::string load() override;
  double moduleMm() const override { return pair_.mn; }
  plots::Framing framing() const override;
  void drawPicture(plots::Plot& plot) override;
  std::vector<std::string> captionLines(bool paper) const override;
  std::vector<std::string> scaleExplanation() const override;
  std::vector<plots::MemoItem> ownMemoItems() const override;
  std::vector<std::string> scaleLines() const override;
  bool drawSheetTexts(frame::Page& page, const plots::PrinterSheet& sheet) override;
  bool hasOptions() const override { return true; }
  void drawOptions() override;
  void optionKey(int code) override;
  bool pictureKey(int code) override;
  // With a shaper cutter Enter on the picture goes back to the centre-distance options.
  bool enterToOptions() const override { return pair_.cutter(); }
  void resetPicture() override;

 private:
  enum class Page { Start, Help, Details, Distance, Arbitrary };
  void openPage(Page page);
  void drawLines(const std::vector<std::string>& lines, double y0);
  void distanceKey(int code);
  void arbitraryKey(int code);
  void setDistance(double A);
  bool keypadKey(int code);

  RotPair pair_;
  RotState st_;
  Page page_ = Page::Start;
  bool started_ = false;   // the picture has been shown once
  bool variable_ = false;  // centre distance may be varied ("v", "l")
  bool circles_ = true;
  bool scaleShown_ = true;  // "5": the scale among the captions
  double width_ = 4;        // profile lines, pixels of the screen
  bool xTyped_ = false;     // "x" waiting for "y"
  std::string typed_;       // the arbitrary centre distance being typed
  std::string warning_;
  int normalButton_ = -1, headButton_ = -1, arbitraryButton_ = -1;
};

}  // namespace okel::rot
