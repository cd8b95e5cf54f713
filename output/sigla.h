// The designer's caption of the job (sigla) laid out on one or two lines.
#pragma once

#include <cstddef>
#include <string>

namespace okel::output {

struct SiglaLines {
  std::string first, second;  // second empty when the sigla fits one line
};

// A sigla of 90 characters or more is cut at the first blank at or after
// position 70 (the blank itself is dropped); with no blank there it is cut after
// character 90. A shorter sigla is one line.
SiglaLines splitSigla(const std::string& sigla);
// The same with another length from which the sigla is cut (the drawing data
// cut from 80 characters).
SiglaLines splitSigla(const std::string& sigla, std::size_t cutFrom);

}  // namespace okel::output
