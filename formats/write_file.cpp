#include "formats/write_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace pilnet::formats {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() {
  // Some calls fail without setting errno (a short write); the caller must not
  // pass that for done.
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code error_of(std::errc e) {
  return std::make_error_code(e);
}

// The name a chain of symbolic links ends at, as opening path would follow
// it; that name need not exist yet.
std::error_code follow_links(fs::path& path) {
  // As many links as the kernel follows before it gives up (MAXSYMLINKS).
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::error_code() : last_error();
    if (!S_ISLNK(st.st_mode)) return {};
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return error;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return error_of(std::errc::too_many_symbolic_link_levels);
}

std::error_code write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    errno = 0;
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return last_error();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// A device or a pipe takes the bytes as they come.
std::error_code write_in_place(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return last_error();
  std::error_code error = write_all(fd, bytes);
  if (::close(fd) != 0 && !error) error = last_error();
  return error;
}

// A new file in folder under a name of random letters: O_EXCL makes the
// create fail rather than open a file or follow a link someone put there.
// The mode is that of a plain create, which the umask then narrows.
int create_temporary(const fs::path& folder, fs::path& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string leaf = ".pilnet-";
    for (int i = 0; i < 12; ++i) leaf += kLetters[pick(random)];
    name = folder / leaf;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The temporary's bytes on the disk, and the old file's permissions on it.
std::error_code fill(int fd, std::string_view bytes, const struct stat* old) {
  if (old != nullptr) {
    // Best effort, as for any program that rewrites a file it does not own.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, old->st_uid, old->st_gid);
    }
    if (::fchmod(fd, old->st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != 0) return last_error();
  }
  if (std::error_code error = write_all(fd, bytes)) return error;
  // A full disk may show only here, when the file system allocates.
  if (::fsync(fd) != 0) return last_error();
  return {};
}

// The rename itself is on the disk once its folder is: best effort, since the
// new file is in place already.
void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::error_code write_file(const std::string& path_text, std::string_view bytes) {
  if (path_text.empty()) return error_of(std::errc::no_such_file_or_directory);
  fs::path path(path_text);
  if (std::error_code error = follow_links(path)) return error;

  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return last_error();
  if (exists) {
    if (S_ISDIR(old.st_mode)) return error_of(std::errc::is_a_directory);
    if (!S_ISREG(old.st_mode)) return write_in_place(path, bytes);
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return last_error();
  }

  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::path temporary;
  const int fd = create_temporary(folder, temporary);
  if (fd < 0) return last_error();
  std::error_code error = fill(fd, bytes, exists ? &old : nullptr);
  if (::close(fd) != 0 && !error) error = last_error();
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = last_error();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  sync_folder(folder);
  return {};
}

}  // namespace pilnet::formats
