// Files written whole or not at all: the bytes, the permissions a new file
// and a replaced one get, links followed, and every failure leaving what was
// there exactly as it was with no temporary file behind.
#include "formats/write_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet::formats {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void put(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

unsigned mode_of(const fs::path& file) {
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  return st.st_mode & 07777;
}

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

class WriteFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
  fs::path at(const std::string& name) const { return dir_.path() / name; }

  test::TemporaryDirectory dir_;
};

// As a plain create would make it: the same mode as a file the C++ library
// opens for writing here, under the same umask.
TEST_F(WriteFile, ANewFileHoldsTheBytesWithThePermissionsOfAPlainCreate) {
  const std::string bytes("binary\0bytes\n", 13);
  ASSERT_FALSE(write_file(at("new.png").string(), bytes));
  EXPECT_EQ(read(at("new.png")), bytes);
  put(at("plain"), "");
  EXPECT_EQ(mode_of(at("new.png")), mode_of(at("plain")));
  EXPECT_EQ(names_in(dir_.path()), (std::set<std::string>{"new.png", "plain"}));
}

TEST_F(WriteFile, AReplacedFileKeepsItsPermissions) {
  put(at("old.s1p"), "the old file, longer than the new one\n");
  fs::permissions(at("old.s1p"), fs::perms(0640));
  ASSERT_FALSE(write_file(at("old.s1p").string(), "new\n"));
  EXPECT_EQ(read(at("old.s1p")), "new\n");
  EXPECT_EQ(mode_of(at("old.s1p")), 0640u);
  EXPECT_EQ(names_in(dir_.path()), (std::set<std::string>{"old.s1p"}));
}

// The file a link names is replaced, or made where it does not exist yet, and
// the link stays a link; links to links are followed to the end.
TEST_F(WriteFile, ALinkIsFollowedToTheFileItNames) {
  fs::create_directory(at("real"));
  put(at("real/tank.s1p"), "old\n");
  fs::create_symlink("real/tank.s1p", at("tank.s1p"));
  fs::create_symlink("tank.s1p", at("again.s1p"));
  fs::create_symlink(at("real/new.svg"), at("dangling.svg"));
  ASSERT_FALSE(write_file(at("again.s1p").string(), "new\n"));
  ASSERT_FALSE(write_file(at("dangling.svg").string(), "<svg/>\n"));
  EXPECT_EQ(read(at("real/tank.s1p")), "new\n");
  EXPECT_EQ(read(at("real/new.svg")), "<svg/>\n");
  for (const char* link : {"tank.s1p", "again.s1p", "dangling.svg"}) {
    EXPECT_TRUE(fs::is_symlink(at(link))) << link;
  }
  EXPECT_EQ(names_in(at("real")), (std::set<std::string>{"tank.s1p", "new.svg"}));
}

// A device takes the bytes in place: /dev/null swallows them and stays.
TEST_F(WriteFile, ADeviceIsWrittenInPlace) {
  if (!fs::is_character_file("/dev/null")) GTEST_SKIP() << "no /dev/null";
  fs::create_symlink("/dev/null", at("null.png"));
  EXPECT_FALSE(write_file(at("null.png").string(), "bytes"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(names_in(dir_.path()), (std::set<std::string>{"null.png"}));
}

// Holds a file-size limit for the process, which the kernel enforces on every
// write as a full disk would: the write past it fails with EFBIG, and the
// signal it would also raise is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, saved_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = SIG_DFL;
  bool ok_ = false;
};

// Each failure said, the old file as it was, and nothing new in the folder.
TEST_F(WriteFile, AFailureLeavesTheOldFileAndNoTemporary) {
  const std::string old_bytes = "the picture the user had\n";
  put(at("old.png"), old_bytes);
  fs::create_directory(at("taken.png"));
  fs::create_symlink("loop.png", at("loop.png"));
  const bool full_disk = fs::is_character_file("/dev/full");
  if (full_disk) fs::create_symlink("/dev/full", at("full.png"));
  const std::set<std::string> before = names_in(dir_.path());
  const std::string big(64 * 1024, 'x');

  struct Case {
    const char* what;
    std::string path;
    std::errc error;
    std::function<std::error_code(const std::string&)> write;
  };
  const auto plain = [&](const std::string& path) { return write_file(path, big); };
  const std::vector<Case> cases = {
      {"a folder that does not exist", at("missing/x.png"), std::errc::no_such_file_or_directory,
       plain},
      {"a file in place of a folder", at("old.png/x.png"), std::errc::not_a_directory, plain},
      {"a folder by the target's name", at("taken.png"), std::errc::is_a_directory, plain},
      {"a link to itself", at("loop.png"), std::errc::too_many_symbolic_link_levels, plain},
      {"no name", "", std::errc::no_such_file_or_directory, plain},
      {"the disk fills over the old file", at("old.png"), std::errc::file_too_large,
       [&](const std::string& path) {
         const FileSizeLimit limit(4096);
         EXPECT_TRUE(limit.ok());
         return write_file(path, big);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.write(c.path), c.error);
    EXPECT_EQ(read(at("old.png")), old_bytes);
    EXPECT_TRUE(fs::is_directory(at("taken.png")));
    EXPECT_EQ(names_in(dir_.path()), before);
  }
  if (full_disk) {
    EXPECT_EQ(write_file(at("full.png").string(), big), std::errc::no_space_on_device);
    EXPECT_TRUE(fs::is_symlink(at("full.png")));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}

// A file or a folder we may not write is refused as opening it would be, and
// not replaced behind its owner's back. Root may write anything.
TEST_F(WriteFile, NoPermissionIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root is allowed every write";
  put(at("locked.png"), "kept\n");
  fs::permissions(at("locked.png"), fs::perms(0444));
  EXPECT_EQ(write_file(at("locked.png").string(), "new"), std::errc::permission_denied);
  EXPECT_EQ(read(at("locked.png")), "kept\n");
  fs::create_directory(at("shut"));
  fs::permissions(at("shut"), fs::perms(0555));
  EXPECT_EQ(write_file(at("shut/x.png").string(), "new"), std::errc::permission_denied);
  EXPECT_TRUE(fs::is_empty(at("shut")));
  fs::permissions(at("shut"), fs::perms(0755));
}

}  // namespace
}  // namespace pilnet::formats
