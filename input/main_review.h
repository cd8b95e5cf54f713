// What the main screen of input shows: the form-grinding checks (which may void
// steps), the commands the step flags enable, the steps still to do and the
// notice on load-capacity data. Plain C++ over the job state.
#pragma once

#include <string>
#include <vector>

#include "input/job_state.h"

namespace okel::input {

struct MainView {
  bool pair = true;
  // enabled step commands («&Dati generali» is always enabled)
  bool root1 = false, root2 = false, shift = false, tip1 = false, tip2 = false, output = false;
  std::vector<std::string> notices;  // form grinding that the machining analysis cannot treat
  std::vector<std::string> todo;     // "Da fare o ripetere:" and the steps, or empty
  std::vector<std::string> vod;      // the notice on load-capacity data, once per run
};

// Applies the form-grinding rules to the job (they may clear step flags and a
// finishing), then tells what the main screen shows.
MainView reviewMainScreen(JobState& job);

}  // namespace okel::input
