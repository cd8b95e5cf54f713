// A fresh folder under the system's temporary directory, removed at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

namespace okel::test {

class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name joins the test suite and test name, or "t" outside a test; parameterized names such
    // as "Case/0" contain '/', so each becomes '_' to keep one folder level.
    std::string name = std::string("okel_") + (info ? std::string(info->test_suite_name()) + "_" + info->name() : "t");
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps parallel runs apart, e.g. okel_Suite_Case_0_4242.
    path_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    // Clears anything left under the same name by an earlier run before recreating it.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ec);
  }
  // Copying is deleted so only one object removes the folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // Returns an empty string when the file is missing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace okel::test
