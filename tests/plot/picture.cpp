#include "tests/plot/picture.hpp"

#include <cairo.h>
#include <expat.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet::test {
namespace {

struct Reading {
  std::string_view bytes;
  std::size_t at = 0;
};

cairo_status_t read_bytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reading*>(closure);
  if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<Image> decode_png(std::string_view bytes) {
  Reading reading{bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(read_bytes, &reading);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  cairo_surface_flush(s);
  Image image;
  image.width = cairo_image_surface_get_width(s);
  image.height = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width; ++x) {
      // An opaque pixel as 0xAARRGGBB in native order.
      const std::uint32_t p = row[x];
      image.pixels.push_back({static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                              static_cast<int>(p & 0xff)});
    }
  }
  cairo_surface_destroy(s);
  return image;
}

bool near(Rgb pixel, plot::Colour colour, int tolerance) {
  const auto close = [tolerance](int component, double wanted) {
    return std::abs(component - static_cast<int>(wanted * 255 + 0.5)) <= tolerance;
  };
  return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

bool near_around(const Image& image, plot::Point p, plot::Colour colour, int reach, int tolerance) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int x = static_cast<int>(p.x) + dx;
      const int y = static_cast<int>(p.y) + dy;
      if (x >= 0 && y >= 0 && x < image.width && y < image.height &&
          near(image.at(x, y), colour, tolerance)) {
        return true;
      }
    }
  }
  return false;
}

std::size_t colour_count(const Image& image) {
  std::set<int> seen;
  for (const Rgb& p : image.pixels) seen.insert((p.r << 16) | (p.g << 8) | p.b);
  return seen.size();
}

std::optional<plot::Point> centroid(const Image& image, plot::Colour colour,
                                    const plot::Rect& box) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = std::max(0, static_cast<int>(box.top)); y < image.height && y <= box.bottom(); ++y) {
    for (int x = std::max(0, static_cast<int>(box.left)); x < image.width && x <= box.right();
         ++x) {
      if (near(image.at(x, y), colour, 30)) {
        // The centre of the pixel.
        sx += x + 0.5;
        sy += y + 0.5;
        ++n;
      }
    }
  }
  if (n == 0) return std::nullopt;
  return plot::Point{sx / n, sy / n};
}

SvgRoot parse_svg(std::string_view bytes) {
  SvgRoot root;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &root);
  XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attrs) {
    auto* r = static_cast<SvgRoot*>(data);
    if (!r->element.empty()) return;
    r->element = name;
    for (int i = 0; attrs[i] != nullptr; i += 2) {
      if (std::strcmp(attrs[i], "width") == 0) r->width = attrs[i + 1];
      if (std::strcmp(attrs[i], "height") == 0) r->height = attrs[i + 1];
    }
  });
  if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) ==
      XML_STATUS_ERROR) {
    std::ostringstream error;
    error << XML_ErrorString(XML_GetErrorCode(parser)) << " at line "
          << XML_GetCurrentLineNumber(parser);
    root.error = error.str();
  }
  XML_ParserFree(parser);
  return root;
}

std::optional<Image> render_pdf(std::string_view pdf, const std::filesystem::path& pdftoppm) {
  TemporaryDirectory dir;
  if (dir.path().empty()) return std::nullopt;
  std::ofstream(dir.path() / "chart.pdf", std::ios::binary)
      .write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
  if (run_program(pdftoppm, dir.path(), {"-r", "72", "-png", "-singlefile", "chart.pdf", "page"},
                  "pdftoppm.log") != 0) {
    return std::nullopt;
  }
  std::ifstream in(dir.path() / "page.png", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return decode_png(bytes.str());
}

}  // namespace pilnet::test
