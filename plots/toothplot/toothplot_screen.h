// The toothplot screen: the option page with «&Dente» and «&Vano», the tooth or
// the space of the gear as cut and as finished, the fillet detail, the finishing
// profiles of several wheel settings compared and one chosen into GRA.
#pragma once

#include <optional>

#include "plots/toothplot/tooth_job.h"
#include "plots/toothplot/tooth_picture.h"
#include "plots/viewer/viewer.h"

namespace okel::toothplot {

class ToothplotScreen : public plots::Viewer {
 public:
  explicit ToothplotScreen(frame::Program& program);

 protected:
  std::string load() override;
  double moduleMm() const override { return job_.mn; }
  bool helical() const override { return job_.helical(); }
  plots::Framing framing() const override;
  void drawPicture(plots::Plot& plot) override;
  std::vector<std::string> captionLines(bool paper) const override;
  std::vector<std::string> scaleExplanation() const override;
  std::vector<plots::MemoItem> extraMemoItems() const override;
  bool hasOptions() const override { return true; }
  void drawOptions() override;
  void optionKey(int code) override;
  bool enterToOptions() const override { return job_.results(); }
  bool escape() override;
  bool pictureKey(int code) override;

 private:
  void showView(View view);
  void showProfile(int k);
  void chooseShownProfile();

  ToothJob job_;
  View view_ = View::Tooth;
  bool fillet_ = false;
  int shown_ = 0;  // the finishing profile shown while comparing (0: none yet)
  int toothButton_ = -1, spaceButton_ = -1, hintLabel_ = -1;
};

}  // namespace okel::toothplot
