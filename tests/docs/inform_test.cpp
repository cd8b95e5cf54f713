// The information guide Inform.pdf, built next to the programs: a complete PDF with pages,
// set in the fonts it asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "support/run_program.h"

namespace {

std::string readInform() {
  const auto path = okel::test::binDir() / "Inform.pdf";
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "missing " << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(InformPdf, IsACompletePdfWithPages) {
  const std::string pdf = readInform();
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
  // A run cut short leaves no trailer: the last kilobyte must hold the end-of-file marker.
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 1024), std::string::npos);

  std::smatch count;
  ASSERT_TRUE(std::regex_search(pdf, count, std::regex(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))")));
  const int pages = std::stoi(count[1]);
  EXPECT_GE(pages, 1);
  const std::regex page(R"(/Type\s*/Page\b)");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), pages);
}

TEST(InformPdf, IsSetInTheLiberationFonts) {
  // Without the fonts the toolkit silently falls back to another family.
  const std::string pdf = readInform();
  EXPECT_NE(pdf.find("/BaseFont /LiberationSerif"), std::string::npos);
  EXPECT_NE(pdf.find("/BaseFont /LiberationSans"), std::string::npos);
}

}  // namespace
