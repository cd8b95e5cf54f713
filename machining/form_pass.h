// The first pass of a form-ground gear: the cut profile, the wheel for the
// chosen values, the form-ground profile with its crossing of the cut one, and
// the files fill reads (AZ9F of the one profile, GRA, AZ9G).
#pragma once

#include <filesystem>
#include <optional>

#include "machining/cut_pass.h"
#include "machining/form_grinding.h"
#include "machining/grinding.h"

namespace okel::machining {

struct FormPass {
  CutAnalysis analysis;
  FormResult wheel;
  GroundProfile profile;
  bool profileFailed = false;
  std::optional<FileError> fileError;
};

// s: the option, kind and "i" option; in: the wheel's values (rDpf0 is taken
// from the cut analysis).
FormPass runFormPass(const std::filesystem::path& dir, const MachiningJob& job, const GrindingSetting& s, FormInput in);

// GRA line 3 and AZ9G line 5 of a form-ground gear.
GraFile formGra(const MachiningJob& job, const GrindingSetting& s, const FormInput& in, const FormResult& w,
                double rDpf0Mn, std::pair<int, int> rot);
Az9gFile formAz9g(const MachiningJob& job, const FormResult& w, std::pair<int, int> rot);

}  // namespace okel::machining
