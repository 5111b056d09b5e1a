// What a picture is written as: its format, its size, and how the writing went.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pilnet::plot {

enum class Format { Svg, Png, Pdf };

// A file name's extension after its last dot, in lower case ("PNG" of
// "a/b.PNG"); empty where the name's last part has no dot.
std::string extension_of(std::string_view file_name);

// The format a file name asks for by its extension (.svg, .png, .pdf, in any
// letter case); none for any other name.
std::optional<Format> format_of(std::string_view file_name);

// A picture's size in pixels. A PDF page is drawn at 72 dpi: one pixel is one
// point.
struct Size {
  int width = 900;
  int height = 600;
};
inline constexpr Size kDefaultSize{};
// Below this the axes' labels have no room; above it a PNG would need more than
// 64 MB while it is drawn.
inline constexpr Size kSmallestSize{300, 200};
inline constexpr Size kLargestSize{4096, 4096};

bool size_allowed(Size size);

enum class Status {
  Done,
  UnknownFormat,   // the file name's extension is none of the three
  SizeNotAllowed,  // outside kSmallestSize..kLargestSize
  DrawingFailed,   // cairo could not draw or encode the picture
  CannotWrite,     // the file could not be opened or written
};

// A picture drawn in memory: the whole file's bytes when status is Done.
struct Rendering {
  Status status = Status::Done;
  std::string bytes;
};

// The result of writing a picture to a file; error says why for CannotWrite.
struct FileWrite {
  Status status = Status::Done;
  std::error_code error;
};

// Writes bytes to the file at path, replacing it. A file that cannot be written
// to the end is removed rather than left cut short.
FileWrite write_bytes(const std::string& path, std::string_view bytes);

}  // namespace pilnet::plot
