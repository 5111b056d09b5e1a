#include "plot/output.hpp"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace pilnet::plot {

std::string extension_of(std::string_view file_name) {
  const auto dot = file_name.rfind('.');
  const auto slash = file_name.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return {};
  }
  std::string extension;
  for (const char c : file_name.substr(dot + 1)) {
    extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return extension;
}

std::optional<Format> format_of(std::string_view file_name) {
  const std::string extension = extension_of(file_name);
  static constexpr std::array<std::pair<std::string_view, Format>, 3> kExtensions{{
      {"svg", Format::Svg},
      {"png", Format::Png},
      {"pdf", Format::Pdf},
  }};
  for (const auto& [name, format] : kExtensions) {
    if (extension == name) return format;
  }
  return std::nullopt;
}

bool size_allowed(Size size) {
  return size.width >= kSmallestSize.width && size.width <= kLargestSize.width &&
         size.height >= kSmallestSize.height && size.height <= kLargestSize.height;
}

namespace {

// The reason of the last failed call; some C libraries leave errno unset on a
// short write.
std::error_code last_error() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

FileWrite write_bytes(const std::string& path, std::string_view bytes) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return {Status::CannotWrite, last_error()};
  std::error_code error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = last_error();
  // A full disk often shows only when the buffer is flushed on close.
  if (std::fclose(file) != 0 && !error) error = last_error();
  if (error) {
    // Only a plain file is ours to remove; a device or a link stays.
    std::error_code ignored;
    if (std::filesystem::symlink_status(path, ignored).type() ==
        std::filesystem::file_type::regular) {
      std::filesystem::remove(path, ignored);
    }
    return {Status::CannotWrite, error};
  }
  return {};
}

}  // namespace pilnet::plot
