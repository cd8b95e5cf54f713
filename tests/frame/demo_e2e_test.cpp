// A program on the frame driven headless: keys, boxes, clicks, dump and print jobs.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/print_files.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using okel::test::runProgram;
using okel::test::TempDir;

// V shows the box, 12,5 is typed, and Enter makes the box handler print the value read at y 40.
TEST(FrameDemo, KeysBoxAndDump) {
  TempDir dir;
  const auto r = runProgram(dir.path(), "frame_demo", {"--no-chain", "--keys", "V12,5{Enter}", "--dump", "screen.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string dump = dir.read("screen.txt");
  EXPECT_NE(dump.find("text\t0.00\t5.00\t  O K E L      PROGETTO"), std::string::npos) << dump;
  EXPECT_NE(dump.find("text\t0.00\t40.00\tValore letto: 12,5\n"), std::string::npos) << dump;
  // "αn": the letter on the line of its text, the text right after it (a character's width).
  EXPECT_NE(dump.find("text\t0.00\t30.00\t\u03B1\ntext\t"), std::string::npos) << dump;
  const auto after = dump.find("\t30.00\tn = 20\n");
  ASSERT_NE(after, std::string::npos) << dump;
  // The x of the text record just before "n = 20" on y 30; it must lie between 0.5 and 2.2, about
  // one character's width after the letter drawn at 0.
  const double nX = std::stod(dump.substr(dump.rfind("text\t", after) + 5));
  EXPECT_GT(nX, 0.5);
  EXPECT_LT(nX, 2.2);
  // The circle drawn by drawMain, the header rule from -3 to 157, and the controls all appear in
  // the dump.
  EXPECT_NE(dump.find("circle\t50.00\t60.00\t5.00\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("line\t-3.00\t3.00\t157.00\t3.00\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("button\t&Stampa\tenabled\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("label\tValore\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("box\tvalore\t12,5\n"), std::string::npos) << dump;
}

TEST(FrameDemo, ClicksAndEnd) {
  TempDir dir;
  auto r = runProgram(dir.path(), "frame_demo", {"--keys", "xx{click:Esc}q", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The dump holds the count drawn after the second x; the Esc click ends the program without a
  // redraw.
  EXPECT_NE(dir.read("d.txt").find("Tasti battuti: 2\n"), std::string::npos);  // q came after the end
  // Clicking a button that does not exist, or naming an unknown key, ends with status 2; in the
  // first case the error names the target.
  r = runProgram(dir.path(), "frame_demo", {"--keys", "{click:Nessuno}"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Nessuno"), std::string::npos);
  r = runProgram(dir.path(), "frame_demo", {"--keys", "{Bogus}"});
  EXPECT_EQ(r.status, 2);
}

// OKEL_PRINT_DIR sends print jobs into the temp directory as PDF files; P prints a single page, so
// /Count is 1.
TEST(FrameDemo, PrintJobsBecomePdfFilesWithoutAPrinter) {
  TempDir dir;
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  auto r = runProgram(dir.path(), "frame_demo", {"--keys", "P{Esc}"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::filesystem::path> pdfs;
  for (const auto& e : std::filesystem::directory_iterator(dir / "stampe")) pdfs.push_back(e.path());
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string pdf = dir.read("stampe/" + pdfs[0].filename().string());
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  EXPECT_NE(r.err.find(pdfs[0].filename().string()), std::string::npos);  // the user is told where

  // A report over two pages, printed by one command: one PDF of two pages.
  std::filesystem::remove_all(dir / "stampe");
  // S prints 70 lines, more than one page holds, and endDocument sends both pages as one job.
  r = runProgram(dir.path(), "frame_demo", {"--keys", "S{Esc}"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto printed = okel::test::printedPdfs(dir / "stampe");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].pages, 2);
  ::unsetenv("OKEL_PRINT_DIR");
}
