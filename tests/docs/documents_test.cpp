// The documents built next to the programs (Inform.pdf and the two lists of
// symbols): complete PDFs with pages, set in the fonts they ask for; the lists
// hold the symbols the screens send the reader to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "support/pdf_content.h"
#include "support/run_program.h"

namespace {

using okel::test::has;

std::string readDocument(const std::string& name) {
  const auto path = okel::test::binDir() / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "missing " << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* const kDocuments[] = {"Inform.pdf", "Simbital.pdf", "Simbingl.pdf"};

TEST(Documents, AreCompletePdfsWithPages) {
  for (const char* name : kDocuments) {
    SCOPED_TRACE(name);
    const std::string pdf = readDocument(name);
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
}

TEST(Documents, AreSetInTheLiberationFonts) {
  // Without the fonts the toolkit silently falls back to another family.
  for (const char* name : kDocuments) {
    SCOPED_TRACE(name);
    const std::string pdf = readDocument(name);
    EXPECT_NE(pdf.find("/BaseFont /LiberationSerif"), std::string::npos);
    EXPECT_NE(pdf.find("/BaseFont /LiberationSans"), std::string::npos);
  }
}

TEST(Documents, SymbolListsHoldTheSymbolsAndTheSigns) {
  const struct {
    const char* name;
    std::vector<std::string> words;
  } lists[] = {
      {"Simbital.pdf",
       {"Mn", "Ibn0", "S-aN", "DaL", "DIN 3960", "X1+X2", "X2-X1", "Ks", "sovrammetallo", "spessore più sottile"}},
      {"Simbingl.pdf",
       {"Mn", "Ibn0", "S-aN", "DaL", "DIN 3960", "X1+X2", "X2-X1", "Ks", "stock", "thinner tooth"}},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.name);
    const std::string text = okel::test::pdfText(readDocument(list.name));
    for (const auto& w : list.words) EXPECT_TRUE(has(text, w)) << w;
    EXPECT_FALSE(has(text, "Acrobat"));  // the desktop's reader opens them, whichever it is
  }
}

}  // namespace
