#include "tests/support/ngspice.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace pilnet::test {

namespace fs = std::filesystem;

std::optional<fs::path> find_on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    const fs::path candidate = fs::path(dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (fs::temp_directory_path() / "pilnet-ngspice-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

std::string run_ngspice(const fs::path& ngspice, const fs::path& dir, const std::string& netlist) {
  {
    std::ofstream out(dir / "network.cir");
    out << netlist;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "ngspice.log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  char arg0[] = "ngspice", batch[] = "-b", no_init[] = "-n", file[] = "network.cir";
  char* argv[] = {arg0, batch, no_init, file, nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, ngspice.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return "cannot start " + ngspice.string();
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  std::stringstream log;
  log << "ngspice failed, see its log:\n" << std::ifstream(dir / "ngspice.log").rdbuf();
  return log.str();
}

void NgspiceTest::SetUp() {
  ngspice_ = find_on_path("ngspice");
  if (!ngspice_) {
    GTEST_SKIP() << "ngspice is not on PATH: the circuit simulator cross-check "
                    "needs it (Debian package ngspice)";
  }
  ASSERT_FALSE(directory_.path().empty()) << "no temporary directory";
}

bool NgspiceTest::simulate(const std::string& netlist) {
  const std::string failure = run_ngspice(*ngspice_, directory_.path(), netlist);
  EXPECT_EQ(failure, "");
  return failure.empty();
}

std::string spice_number(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

}  // namespace pilnet::test
