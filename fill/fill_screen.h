// The fill screen: the opening page and the help, the fillet region of the cut
// profile with the finishing profile picked, the printed sheet, and the choice
// ("0") or the rejection (Esc) of the examination.
#pragma once

#include <optional>

#include "fill/fill_job.h"
#include "plots/viewer/viewer.h"

namespace okel::fill {

class FillScreen : public plots::Viewer {
 public:
  explicit FillScreen(frame::Program& program);

 protected:
  std::string load() override;
  double moduleMm() const override { return job_.mn; }
  bool helical() const override { return job_.helical(); }
  plots::Framing framing() const override;
  void drawPicture(plots::Plot& plot) override;
  std::vector<std::string> captionLines(bool paper) const override;
  std::vector<std::string> scaleExplanation() const override;
  std::vector<std::string> scaleLines() const override;
  std::vector<plots::MemoItem> ownMemoItems() const override;
  bool hasOptions() const override { return true; }
  void drawOptions() override;
  void optionKey(int code) override;
  bool pictureKey(int code) override;
  bool leave() override;
  bool drawSheetTexts(frame::Page& page, const plots::PrinterSheet& sheet) override;
  frame::FontSpec sheetFont() const override;

 private:
  // Digits, 0 and H, on the opening page, the help and the picture.
  bool profileKey(int code);
  void showProfile(int k);
  void choose();
  std::vector<std::string> helpLines() const;

  FillJob job_;
  bool loaded_ = false;
  bool help_ = false;
  int shown_ = 0;  // the profile drawn last (0: none yet)
  std::optional<Az9fFile> finishing_;
  double autoN_ = 0;  // the automatic scale of the picture shown
};

}  // namespace okel::fill
