// The simboli screen: three commands in one row and the notice; T and N open the
// Italian or the English list of symbols with the desktop's PDF reader.
#pragma once

#include "common/frame/program.h"

namespace okel::simboli {

class SimboliScreen {
 public:
  explicit SimboliScreen(frame::Program& program);
  void start();

 private:
  void dispatch(int key);
  void open(const std::string& document);

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  int italian_ = -1;
};

}  // namespace okel::simboli
