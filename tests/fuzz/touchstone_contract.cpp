#include "tests/fuzz/touchstone_contract.hpp"

#include <cmath>
#include <cstddef>

namespace pilnet::test {
namespace {

using formats::TouchstoneRead;

// Lines as the reader counts them: a last line without its line end counts.
std::size_t lines_of(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

bool finite(std::complex<double> z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

std::string read_breach(const formats::Touchstone& t, std::size_t lines) {
  if (t.points.empty()) return "read without a point";
  if (t.ports != 1 && t.ports != 2) return "read with " + std::to_string(t.ports) + " ports";
  if (t.version != 1 && t.version != 2) return "read as version " + std::to_string(t.version);
  if (!(std::isfinite(t.reference_ohm) && t.reference_ohm > 0)) return "a reference not positive";
  for (std::size_t i = 0; i < t.points.size(); ++i) {
    const formats::TouchstonePoint& p = t.points[i];
    if (!(std::isfinite(p.f_hz) && p.f_hz >= 0)) return "a frequency not finite or negative";
    if (!finite(p.s11)) return "an S11 not finite";
    if (p.line < 1 || p.line > lines) return "a point's line outside the file";
    if (i > 0 && !(p.f_hz > t.points[i - 1].f_hz)) return "frequencies not increasing";
    if (i > 0 && !(p.line > t.points[i - 1].line)) return "points' lines not increasing";
  }
  return {};
}

std::string refusal_breach(const formats::TouchstoneError& e, std::size_t lines) {
  if (formats::problem_text(e.problem).empty()) return "a refusal without words";
  if (e.line > lines) return "a refusal beyond the last line";
  if (e.word.size() > formats::kMaxQuotedWord) return "a quoted word too long";
  return {};
}

}  // namespace

std::string touchstone_breach(std::string_view text, std::optional<int> ports_from_name) {
  try {
    const TouchstoneRead read = formats::read_touchstone(text, ports_from_name);
    return read.ok() ? read_breach(*read, lines_of(text))
                     : refusal_breach(read.error(), lines_of(text));
  } catch (...) {
    return "reading threw";
  }
}

std::string touchstone_breach(std::string_view text) {
  for (const std::optional<int> ports :
       {std::optional<int>(1), std::optional<int>(2), std::optional<int>()}) {
    std::string breach = touchstone_breach(text, ports);
    if (!breach.empty()) {
      return breach + (ports ? " (as .s" + std::to_string(*ports) + "p)" : " (as .ts)");
    }
  }
  return {};
}

}  // namespace pilnet::test
