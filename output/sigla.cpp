// Layout of the sigla on one or two lines.
#include "output/sigla.h"

#include "output/text_positions.h"

namespace okel::output {

// The default cut length is 90 characters.
SiglaLines splitSigla(const std::string& sigla) { return splitSigla(sigla, 90); }

SiglaLines splitSigla(const std::string& sigla, std::size_t cutFrom) {
  const std::size_t n = charCount(sigla);
  if (n < cutFrom) return {sigla, {}};
  // byteOffset counts characters, so an accented letter before position 70 counts once.
  const std::size_t from70 = byteOffset(sigla, 70);
  const std::size_t blank = sigla.find(' ', from70);
  if (blank != std::string::npos) return {sigla.substr(0, blank), sigla.substr(blank + 1)};
  // With no blank after position 70, the first line ends after character 91, exactly 90 characters
  // long.
  const std::size_t cut = byteOffset(sigla, 91);
  return {sigla.substr(0, cut), sigla.substr(cut)};
}

}  // namespace okel::output
