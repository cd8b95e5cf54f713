// The launcher's title screen: black window, four text panels, the framed title.
#pragma once

#include "common/frame/program.h"

namespace okel::launcher {

// Places the panels and draws the frame on the program's window.
void showTitleScreen(frame::Program& program);

}  // namespace okel::launcher
