#include "formats/touchstone_writer.hpp"

#include <charconv>
#include <cmath>

#include "formats/number_text.hpp"

namespace pilnet::formats {
namespace {

// Empty where the number is not finite: the callers write only finite ones.
std::string shortest(double x) {
  return shortest_text(x);
}

}  // namespace

std::string touchstone_text(const OnePortFile& file) {
  std::string text;
  const auto comment = [&](const std::string& line) { text += "! " + line + '\n'; };
  for (const std::string& line : file.comments) comment(line);
  text += "# MHz S RI R " + shortest(file.reference_ohm) + '\n';
  for (const S11Point& p : file.points) {
    if (std::isfinite(p.s11.real()) && std::isfinite(p.s11.imag())) {
      text +=
          shortest(p.f_mhz) + ' ' + shortest(p.s11.real()) + ' ' + shortest(p.s11.imag()) + '\n';
    } else {
      comment(shortest(p.f_mhz) + " MHz: S11 cannot be computed here");
    }
  }
  return text;
}

}  // namespace pilnet::formats
