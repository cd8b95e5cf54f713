// The PDF files print jobs leave in a folder, and the number of pages of each.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace okel::test {

struct PrintedPdf {
  std::filesystem::path path;
  int pages = -1;  // the page tree's /Count; -1 when the file is not a PDF
};

inline std::vector<PrintedPdf> printedPdfs(const std::filesystem::path& dir) {
  std::vector<PrintedPdf> out;
  if (!std::filesystem::exists(dir)) return out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string pdf = ss.str();
    PrintedPdf p{e.path()};
    const auto count = pdf.find("/Count ");
    if (pdf.rfind("%PDF-", 0) == 0 && count != std::string::npos) p.pages = std::stoi(pdf.substr(count + 7));
    out.push_back(p);
  }
  return out;
}

}  // namespace okel::test
