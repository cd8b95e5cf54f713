// The hand-off record, the menu's state rules and the wipe of the working files.
#include "common/files/handoff.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

using namespace okel;

// Five params and a seven-value record are written. The first line is a quoted blank text followed
// by the params, and the record takes the second line. Reading the file back must give an equal
// record.
TEST(Handoff, RoundTripAndLayout) {
  test::TempDir dir;
  HandoffFile f;
  f.params = {0, 12, 40, 7, 2};
  f.record = {3, 4, 120, 1, 0, 1, -1};
  ASSERT_FALSE(writeHandoff(f, dir.path()));
  EXPECT_EQ(dir.read(kHandoffFileName), "\" \",0,12,40,7,2\n3,4,120,1,0,1,-1\n");
  auto back = readHandoff(dir.path());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->record, f.record);
  EXPECT_EQ(back->params[4], 2);

  // Writing a bare default record still produces both lines, with the params written as zeros.
  ASSERT_FALSE(writeHandoff(HandoffRecord{}, dir.path()));
  EXPECT_EQ(dir.read(kHandoffFileName), "\" \",0,0,0,0,0\n0,0,0,0,0,0,0\n");
}

// Three failures are checked. An absent file is Missing. A second line of only three values ends
// early. An "x" where a number belongs is NotANumber, and that error carries the hand-off file's
// name.
TEST(Handoff, BrokenFiles) {
  test::TempDir dir;
  EXPECT_EQ(readHandoff(dir.path()).error().kind, FileError::Kind::Missing);
  dir.write(kHandoffFileName, "\" \",0,0,0,0,0\n1,2,3\n");
  EXPECT_EQ(readHandoff(dir.path()).error().kind, FileError::Kind::EndedEarly);
  dir.write(kHandoffFileName, "\" \",0,0,0,0,0\n1,2,x,0,0,0,0\n");
  EXPECT_EQ(readHandoff(dir.path()).error().kind, FileError::Kind::NotANumber);
  EXPECT_EQ(readHandoff(dir.path()).error().file, kHandoffFileName);
}

// The third field is the state. State 0 at job start leaves everything alone. States 40 and 15
// become 120, while 39 stays 39; all three clear the last two fields. State 14 and state 301
// become 400 and keep both flags. States 401, 402 and 403 become 400 and clear the sixth field,
// the seventh field, or both.
TEST(Handoff, MenuStateRules) {
  struct Case {
    HandoffRecord in, out;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 1, 1}},        // job start: untouched
      {{1, 1, 40, 1, 0, 1, 1}, {1, 1, 120, 1, 0, 0, 0}},     // symbolic after a first calculation
      {{1, 1, 39, 1, 0, 1, 1}, {1, 1, 39, 1, 0, 0, 0}},
      {{1, 1, 15, 1, 0, 1, 1}, {1, 1, 120, 1, 0, 0, 0}},
      {{1, 1, 14, 1, 0, 1, 1}, {1, 1, 400, 1, 0, 1, 1}},
      {{1, 1, 401, 1, 0, 1, 1}, {1, 1, 400, 1, 0, 0, 1}},
      {{1, 1, 402, 1, 0, 1, 1}, {1, 1, 400, 1, 0, 1, 0}},
      {{1, 1, 403, 1, 0, 1, 1}, {1, 1, 400, 1, 0, 0, 0}},
      {{1, 1, 400, 1, 0, 1, 1}, {1, 1, 400, 1, 0, 1, 1}},
      {{1, 1, 301, 1, 0, 1, 1}, {1, 1, 400, 1, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    HandoffRecord r = c.in;
    applyMenuStateRules(r);
    EXPECT_EQ(r, c.out) << "state " << c.in.state;
  }
}

// Matching ignores case. A "?" stands for exactly one character, so "Tot2" fits "tot?" but "TOT"
// and "TOT12" do not. Matching is anchored at the start, so "baz" misses "az*.*". A name without a
// dot, such as "AZ", still fits "az*.*".
TEST(Wipe, Patterns) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"OKEL", "okel", true},     {"okel1", "okel", false},   {"AZ1925-2.22", "az*.*", true},
      {"az9c1", "az*.*", true},   {"AZ", "az*.*", true},      {"baz", "az*.*", false},
      {"TOT", "tot", true},       {"TOT", "tot?", false},     {"Tot2", "tot?", true},
      {"TOT12", "tot?", false},   {"ROT", "rot?", false},     {"ROT1", "rot?", true},
      {"ROTF1", "rot?", false},   {"ROTF", "rotf?", false},   {"ROTF1", "rotf?", true},
      {"RotG2", "rotg?", true},   {"GRA1", "gra?", true},     {"GRAPH", "gra?", false},
  };
  for (const auto& [name, pattern, expected] : cases)
    EXPECT_EQ(matchesWipePattern(name, pattern), expected) << name << " ~ " << pattern;
}

// Seventeen plain files are created. Eleven of them fit a working-file pattern; CODICI, TOT12,
// notes.txt, Groundplot, ROT and ROTF12 do not.
TEST(Wipe, DeletesWorkingFilesOnly) {
  test::TempDir dir;
  for (const char* f : {"OKEL", "AZ1925-2.22", "AZ9C1", "az9e2", "TOT", "TOT1", "GRA", "GRA2", "ROT1", "ROTF2", "RotG1",
                        "CODICI", "TOT12", "notes.txt", "Groundplot", "ROT", "ROTF12"})
    dir.write(f, "x");
  // These two folders have names that fit patterns, yet they must survive because only files are
  // deleted.
  std::filesystem::create_directory(dir / "AZfolder");
  std::filesystem::create_directory(dir / "TOT3");
  dir.write("rot", "#!/bin/sh\n");  // the program rot, next to the working files
  std::filesystem::permissions(dir / "rot", std::filesystem::perms::owner_all);
  dir.write("azexe", "x");
  // The name azexe fits "az*.*", yet it must survive. Being executable is what sets it apart from
  // a working file.
  std::filesystem::permissions(dir / "azexe", std::filesystem::perms::owner_all);
  // GRA1 fits "gra?" but is a symbolic link. Both the link and its target must survive, which is
  // why the check below uses symlink_status.
  std::filesystem::create_symlink(dir / "notes.txt", dir / "GRA1");

  const auto deleted = wipeWorkingFiles(dir.path());
  EXPECT_EQ(deleted.size(), 11u);
  for (const char* gone : {"OKEL", "AZ1925-2.22", "AZ9C1", "az9e2", "TOT", "TOT1", "GRA", "GRA2", "ROT1", "ROTF2", "RotG1"})
    EXPECT_FALSE(dir.exists(gone)) << gone;
  for (const char* kept : {"CODICI", "TOT12", "notes.txt", "Groundplot", "AZfolder", "TOT3", "rot", "azexe", "GRA1", "ROT",
                           "ROTF12"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / kept))) << kept;
  // A second run finds nothing to delete. It returns an empty list rather than failing.
  EXPECT_TRUE(wipeWorkingFiles(dir.path()).empty());  // nothing left: no error
}

TEST(Wipe, KeepsOkelWhenAsked) {
  test::TempDir dir;
  for (const char* f : {"OKEL", "AZ1925-2.22", "AZ9C1", "TOT1", "GRA", "ROT2"}) dir.write(f, "x");
  // With kYes, the five other files are deleted and OKEL is left in place.
  EXPECT_EQ(wipeWorkingFiles(dir.path(), KeepOkel::kYes).size(), 5u);
  EXPECT_TRUE(dir.exists("OKEL"));
  // A later kNo run deletes OKEL alone, and the return value is the list of deleted names.
  EXPECT_EQ(wipeWorkingFiles(dir.path(), KeepOkel::kNo), (std::vector<std::string>{"OKEL"}));
}
