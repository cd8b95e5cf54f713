// The comma-separated record reader and writer, and atomic replacement.
#include "common/files/records.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "support/tempdir.h"

using namespace okel;

// Reading goes value by value. Line breaks, a CR LF pair, blank lines and leading blanks do not
// count. A quoted text may hold a comma, and an empty quoted text reads as "".
TEST(RecordReader, ValuesInSequenceWhateverTheLines) {
  RecordReader in("F", "1, 2.5,\"a, b\"\r\n\n-3E-05\n  \"\",7\n");
  double a = 0, b = 0, c = 0;
  std::string t1, t2;
  int i = 0;
  in.num(a), in.num(b), in.text(t1), in.num(c), in.text(t2), in.integer(i);
  ASSERT_FALSE(in.failed()) << in.error()->message();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(t1, "a, b");
  EXPECT_EQ(c, -3e-5);
  EXPECT_EQ(t2, "");
  EXPECT_EQ(i, 7);
  EXPECT_TRUE(in.atEnd());
}

// valueIndex counts values from 1 and names the one that failed. "1,2" runs out at the third value
// and an empty text at the first. A word or a quoted text where a number belongs fails at the
// second. 1e999 is not a number. 99999 read as an integer is out of range.
TEST(RecordReader, BrokenInputGivesTheErrorWithItsPlace) {
  struct Case {
    const char* content;
    FileError::Kind kind;
    int index;
  };
  const Case cases[] = {
      {"1,2", FileError::Kind::EndedEarly, 3},
      {"", FileError::Kind::EndedEarly, 1},
      {"1,abc,3", FileError::Kind::NotANumber, 2},
      {"1,\"x\",3", FileError::Kind::NotANumber, 2},
      {"1,2,1e999", FileError::Kind::NotANumber, 3},
      {"1,2,99999", FileError::Kind::OutOfRange, 3},
  };
  for (const auto& c : cases) {
    RecordReader in("OKEL", c.content);
    double a = 0, b = 0;
    int i = 0;
    in.num(a), in.num(b), in.integer(i);
    ASSERT_TRUE(in.failed()) << c.content;
    EXPECT_EQ(in.error()->kind, c.kind) << c.content;
    EXPECT_EQ(in.error()->valueIndex, c.index) << c.content;
    EXPECT_NE(in.error()->message().find("OKEL"), std::string::npos);
  }
}

// A double quote inside a text is written as a single quote. Numbers use the shortest form, with
// 1E-05 for the small value, and an empty text is written as two quotes.
TEST(RecordWriter, SuiteFormat) {
  RecordWriter out;
  out.num(1), out.num(0.5), out.num(1e-5), out.text("a\"b"), out.integer(-2);
  out.endLine();
  out.text("");
  out.endLine();
  EXPECT_EQ(out.str(), "1,0.5,1E-05,\"a'b\",-2\n\"\"\n");
}

// A value is refused when its fifteen-digit text would not read back. The largest double rounds up
// to 1.79769313486232E+308, past the range, and infinity and NaN are refused too.
// 1.79769313486231e308 rounds down and the smallest subnormal still parses, so both are written.
TEST(RecordWriter, RefusesWhatWouldNotReadBack) {
  const double largest = std::numeric_limits<double>::max();
  struct Case {
    double value;
    const char* token;  // "" when the value is written
  };
  const Case cases[] = {
      {largest, "1.79769313486232E+308"},  // 15 digits round past the largest double
      {-largest, "-1.79769313486232E+308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {std::nan(""), "nan"},
      {1.79769313486231e308, ""},  // rounds down: reads back
      {4.9406564584124654e-324, ""},
  };
  for (const auto& c : cases) {
    RecordWriter out;
    out.num(1), out.endLine(), out.num(2), out.num(c.value), out.num(3);
    if (*c.token == '\0') {
      EXPECT_FALSE(out.error()) << out.str();
      RecordReader in("F", out.str());
      double a = 0, b = 0, v = 0;
      in.num(a), in.num(b), in.num(v);
      EXPECT_FALSE(in.failed()) << out.str();
      continue;
    }
    ASSERT_TRUE(out.error()) << c.token;
    EXPECT_EQ(out.error()->valueIndex, 3);
    EXPECT_EQ(out.error()->line, 2);
    EXPECT_EQ(out.error()->token, c.token);
  }
  RecordWriter ints;
  // The integer range is -32768 to 32767, so 40000 is refused as the third value written.
  ints.integer(32767), ints.integer(-32768);
  EXPECT_FALSE(ints.error());
  ints.integer(40000);
  ASSERT_TRUE(ints.error());
  EXPECT_EQ(ints.error()->valueIndex, 3);
}

// Once the writer has refused a value, the atomic write must leave the old content untouched. It
// must also leave no temporary file, so the folder still holds one entry.
TEST(AtomicWrite, RefusedValueWritesNothing) {
  test::TempDir dir;
  dir.write("OKEL", "old");
  RecordWriter out;
  out.num(1), out.num(std::numeric_limits<double>::max());
  const auto err = writeFileAtomic(dir / "OKEL", out, "OKEL");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->kind, FileError::Kind::ValueNotWritable);
  EXPECT_EQ(err->message(),
            "Il file \"OKEL\" non è stato scritto: il valore 2 (riga 1, \"1.79769313486232E+308\") non si potrebbe "
            "rileggere.");
  EXPECT_EQ(dir.read("OKEL"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The child exits at once and is reaped by waitpid, so its id names no running process.
TEST(AtomicWrite, ClearsWhatKilledWritesOfTheSameFileLeft) {
  test::TempDir dir;
  // The id of a process that has ended: a writer killed before its rename.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone), alive = std::to_string(::getppid());
  for (const std::string& f : {".OKEL.tmp" + dead, ".OKEL.tmp" + alive, ".TOT1.tmp" + dead, std::string(".OKEL.tmpx")})
    dir.write(f, "torn");
  // Leftovers named ".OKEL.tmp" followed by a process id are removed only when that process has
  // ended. The parent's id stands for a writer still running.
  ASSERT_FALSE(writeFileAtomic(dir / "OKEL", "whole", "OKEL"));
  EXPECT_EQ(dir.read("OKEL"), "whole");
  EXPECT_FALSE(dir.exists(".OKEL.tmp" + dead));
  EXPECT_TRUE(dir.exists(".OKEL.tmp" + alive));  // a write of another program going on
  EXPECT_TRUE(dir.exists(".TOT1.tmp" + dead));   // another file's: cleared at its own next write
  EXPECT_TRUE(dir.exists(".OKEL.tmpx"));
}

TEST(AtomicWrite, ReplacesWholeOrLeavesOld) {
  // The folder name comes from the random seed and is cleared first, so a stale folder from an
  // earlier run cannot mix in.
  const auto dir = std::filesystem::temp_directory_path() / ("okel_atomic_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "X";
  ASSERT_FALSE(writeFileAtomic(file, "old", "X"));
  ASSERT_FALSE(writeFileAtomic(file, "new", "X"));
  EXPECT_EQ(*readWholeFile(file, "X"), "new");
  // A folder that does not exist: an error, and no stray file anywhere.
  auto err = writeFileAtomic(dir / "nope" / "X", "x", "X");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->kind, FileError::Kind::Unwritable);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  // Case-blind lookup finds an existing file under another spelling.
  EXPECT_EQ(findFileNoCase(dir, "x").filename(), "X");
  EXPECT_EQ(readWholeFile(dir / "missing", "M").error().kind, FileError::Kind::Missing);
  // Reading a folder as a file must give Unreadable, not Missing.
  EXPECT_EQ(readWholeFile(dir, "D").error().kind, FileError::Kind::Unreadable);
  // A damaged file far beyond any the suite writes is refused before it is read.
  std::filesystem::resize_file(file, kMaxFileSize);
  EXPECT_TRUE(readWholeFile(file, "X"));
  std::filesystem::resize_file(file, kMaxFileSize + 1);
  const auto big = readWholeFile(file, "OKEL");
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().message(), "Il file \"OKEL\" è danneggiato: è troppo grande (oltre 1 MB).");
  std::filesystem::remove_all(dir);
}
