// Fuzzes the plot layer with any data a caller could pass: the input's bytes
// choose the chart kind, the format and the size, and then become the raw bits
// of every value (x, y, ranges, offsets, reflections, fixed axis ends), so
// NaNs, infinities, subnormals, negative zeros and values of any size all
// arrive. Each chart is drawn in memory; drawing must always succeed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plot/render.hpp"

namespace {

using namespace pilnet::plot;

// Takes the input's bytes in turn; zeros once they run out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  double real() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | byte();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // A small count, so that a chart stays quick to draw.
  std::size_t count(std::size_t most) { return byte() % (most + 1); }
  std::vector<double> reals(std::size_t n) {
    std::vector<double> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(real());
    return out;
  }
  std::string text() { return std::string(count(40), static_cast<char>('A' + byte() % 26)); }
  Axis axis() {
    Axis a{.label = text(), .unit = text(), .type = byte() % 2 ? AxisType::Log : AxisType::Linear};
    const std::uint8_t fixed = byte();
    if (fixed & 1) a.min = real();
    if (fixed & 2) a.max = real();
    if (fixed & 4) a.step = real();
    return a;
  }
  std::vector<Series> series(std::size_t points) {
    std::vector<Series> out(count(5));
    for (Series& s : out) s = {text(), reals(points)};
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

StackedChart stacked(Bytes& in) {
  StackedChart c;
  c.title = in.text();
  c.x = in.axis();
  const std::size_t points = in.count(200);
  c.x_values = in.reals(points);
  for (Panel* p : {&c.top, &c.bottom}) {
    p->y = in.axis();
    p->series = in.series(points);
    for (std::size_t i = in.count(2); i > 0; --i) {
      p->shades.push_back({in.real(), in.real(), in.text(), in.text()});
    }
  }
  for (std::size_t i = in.count(2); i > 0; --i) c.markers.push_back({in.real(), in.text()});
  return c;
}

SmithFigure smith(Bytes& in) {
  SmithFigure f;
  f.title = in.text();
  f.smith.title = in.text();
  f.smith.sets.resize(in.count(3));
  for (PointSet& set : f.smith.sets) {
    set.label = in.text();
    set.filled = in.byte() % 2;
    for (std::size_t i = in.count(100); i > 0; --i) {
      const double r = in.real();
      set.points.push_back(in.byte() % 2 ? reflection({r, in.real()}) : Reflection{r, in.real()});
    }
  }
  TwinAxisChart& t = f.twin;
  t.title = in.text();
  t.x = in.axis();
  const std::size_t points = in.count(200);
  t.x_values = in.reals(points);
  t.left = in.axis();
  t.left_series = in.series(points);
  t.right = in.axis();
  t.right_series = in.series(points);
  return f;
}

RangeBarChart bars(Bytes& in) {
  RangeBarChart c;
  c.title = in.text();
  c.x = in.axis();
  c.bar_names.resize(in.count(4));
  for (std::string& name : c.bar_names) name = in.text();
  c.available_labels.resize(in.count(4));
  for (std::string& label : c.available_labels) label = in.text();
  c.offset_label = in.text();
  c.row_marks.resize(in.count(3));
  for (RowMark& mark : c.row_marks) {
    mark.label = in.text();
    mark.symbol = static_cast<RowSymbol>(in.byte() % 3);
  }
  c.rows.resize(in.count(20));
  for (BarRow& row : c.rows) {
    row.category = in.text();
    row.marks.resize(in.count(4));
    for (std::size_t& k : row.marks) k = in.byte() % 4;
    row.detail = in.text();
    row.bars.resize(in.count(4));
    for (Bar& bar : row.bars) {
      bar.needed = {in.real(), in.real()};
      if (in.byte() % 2) bar.available = Range{in.real(), in.real()};
      bar.offset = in.real();
      bar.note = in.text();
    }
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
  Bytes in(data, length);
  const std::uint8_t kind = in.byte() % 3;
  const Format format = in.byte() % 4 == 0 ? Format::Png : Format::Svg;
  // Small pictures, so that many charts are drawn in the time; one size out of
  // the allowed ones now and then, which must be refused.
  const std::uint8_t pick = in.byte();
  const Size picture = pick % 16 == 0
                           ? Size{in.byte() * 20 - 2000, 150}
                           : Size{kSmallestSize.width + pick, kSmallestSize.height + pick};
  Rendering r;
  switch (kind) {
    case 0:
      r = render(stacked(in), format, picture);
      break;
    case 1:
      r = render(smith(in), format, picture);
      break;
    default:
      r = render(bars(in), format, picture);
      break;
  }
  const Status expected = size_allowed(picture) ? Status::Done : Status::SizeNotAllowed;
  if (r.status != expected || (expected == Status::Done && r.bytes.empty())) std::abort();
  return 0;
}
