// The real simboli: its commands and notice, the two lists opened by key or click,
// and the message when a list is not where it is expected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel::test;

namespace {
RunResult simboli(const TempDir& dir, const std::string& keys) {
  return runProgram(dir.path(), "simboli", {"--no-chain", "--keys", keys, "--dump", (dir / "d.txt").string()});
}
}  // namespace

TEST(Simboli, CommandsAndNotice) {
  TempDir dir;
  const auto r = simboli(dir, "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "button\tdefinizioni in i&Taliano\tenabled\n"
                        "button\tdefinizioni in i&Nglese\tenabled\n"
                        "button\tEsc = menu\tenabled\n"));
  EXPECT_TRUE(has(dump, "text\t0.00\t40.00\tIl programma cercherà l'elenco desiderato chiamando i file Simbital.pdf o Simbingl.pdf\n"));
  EXPECT_TRUE(has(dump, "\tAttenzione:  se dopo i termini in italiano volete vedere quelli in inglese, o viceversa, uscite\n"));
  EXPECT_TRUE(has(dump, "cartella " + binDir().string() + " .\n"));  // where the lists lie
  EXPECT_FALSE(has(dump, "Acrobat"));
}

TEST(Simboli, KeysAndClicksOpenTheLists) {
  const struct {
    const char* keys;
    const char* out;
  } cases[] = {
      {"t", "start: Simbital.pdf\n"},
      {"T", "start: Simbital.pdf\n"},
      {"N", "start: Simbingl.pdf\n"},
      {"n", "start: Simbingl.pdf\n"},
      {"x", ""},
      {"{Esc}", ""},
      {"{Esc}t", ""},                                       // Esc ends at once
      {"ntx{Enter}n", "start: Simbingl.pdf\nstart: Simbital.pdf\nstart: Simbingl.pdf\n"},  // focus back each time
      {"{click:definizioni in iN}", "start: Simbingl.pdf\n"},
      {"{click:definizioni in iT}", "start: Simbital.pdf\n"},
      {"{click:Esc = menu}t", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    const auto r = simboli(dir, c.keys);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_FALSE(dir.exists("AZ1925-2.22"));  // no hand-off record
  }
  // The window is cleared before the list opens.
  TempDir dir;
  simboli(dir, "t");
  EXPECT_FALSE(has(dir.read("d.txt"), "text\t"));
}

TEST(Simboli, MissingListIsReported) {
  // A copy of the program in a folder without the lists.
  TempDir dir;
  const auto bin = dir / "programmi";
  std::filesystem::create_directory(bin);
  std::filesystem::copy_file(binDir() / "simboli", bin / "simboli");
  ::setenv("OKEL_BIN_DIR", bin.c_str(), 1);
  const auto r = simboli(dir, "t");
  ::unsetenv("OKEL_BIN_DIR");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "Simbital.pdf  della cartella dei programmi (" + bin.string() + ")")) << dump;
  EXPECT_TRUE(has(dump, "Il documento Simbital.pdf non si trova in " + bin.string())) << dump;
  EXPECT_TRUE(has(dump, "button\tdefinizioni in i&Taliano\tenabled\n"));
}
