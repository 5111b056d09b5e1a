#include "plot/surface.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <memory>
#include <new>
#include <string>

#include "plot/canvas.hpp"

namespace pilnet::plot {
namespace {

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using ContextPtr = std::unique_ptr<cairo_t, ContextFree>;

// cairo's write callback: appends to the std::string given as closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

SurfacePtr surface_for(Format format, Size size, std::string& bytes) {
  const double w = size.width;
  const double h = size.height;
  switch (format) {
    case Format::Svg: {
      SurfacePtr s(cairo_svg_surface_create_for_stream(append, &bytes, w, h));
      // Pixels, so that width="900" means the 900 asked for, not points.
      cairo_svg_surface_set_document_unit(s.get(), CAIRO_SVG_UNIT_PX);
      return s;
    }
    case Format::Pdf:
      // A PDF point is 1/72 inch: at 72 dpi one pixel.
      return SurfacePtr(cairo_pdf_surface_create_for_stream(append, &bytes, w, h));
    case Format::Png:
      break;
  }
  return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
}

}  // namespace

Rendering render_with(Format format, Size size, const std::function<void(Canvas&)>& draw) {
  if (!size_allowed(size)) return {Status::SizeNotAllowed, {}};
  Rendering r;
  SurfacePtr surface = surface_for(format, size, r.bytes);
  bool ok = cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    ContextPtr cr(cairo_create(surface.get()));
    Canvas canvas(cr.get());
    draw(canvas);
    ok = cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS;
  }
  if (ok && format == Format::Png) {
    ok = cairo_surface_write_to_png_stream(surface.get(), append, &r.bytes) == CAIRO_STATUS_SUCCESS;
  }
  // The vector surfaces write their last bytes when finished.
  cairo_surface_finish(surface.get());
  ok = ok && cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
  if (!ok) return {Status::DrawingFailed, {}};
  return r;
}

}  // namespace pilnet::plot
