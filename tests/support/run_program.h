// Runs a built program of the suite in a folder, as the end-to-end tests do.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace okel::test {

struct RunResult {
  int status = -1;  // exit status, -1 when it did not end normally
  std::string out, err;
};

// The folder of the built programs: the tests are built next to them.
inline std::filesystem::path binDir() {
  if (const char* d = std::getenv("OKEL_BIN_DIR")) return d;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// True when a dump or a file's text contains what.
inline bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

inline RunResult runProgram(const std::filesystem::path& dir, const std::string& program,
                            const std::vector<std::string>& args) {
  const auto outPath = dir / ".run.out", errPath = dir / ".run.err";
  const std::string exe = (binDir() / program).string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    const int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(o, 1), ::dup2(e, 2);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  RunResult r;
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  auto slurp = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  r.out = slurp(outPath), r.err = slurp(errPath);
  std::filesystem::remove(outPath), std::filesystem::remove(errPath);
  return r;
}

}  // namespace okel::test
