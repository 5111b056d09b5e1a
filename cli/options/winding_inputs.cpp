#include "cli/options/winding_inputs.hpp"

#include <variant>
#include <vector>

#include "cli/output/coil_words.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/echoed_word.hpp"
#include "cli/parse/number_argument.hpp"
#include "cli/parse/option_checks.hpp"
#include "cli/parse/word_parts.hpp"
#include "coil/wire_gauge.hpp"

namespace pilnet::cli {
namespace {

constexpr std::string_view kWindingForm = "D:WIRE[:SPACING], such as 75:2.6mm:2 or 60:14awg";

// The number's own fault, or its check's.
std::string number_field_problem(const std::string& field, const Check& check) {
  std::string problem = number_problem(field);
  return problem.empty() ? check(field) : problem;
}

double value(const std::string& field) {
  return static_cast<double>(number_value(field));
}

// The wire of a winding word: its diameter with "mm", or its gauge with "awg".
std::variant<WindingChoice, std::string> wire_of(const std::string& field) {
  const auto ends = [&](std::string_view unit) {
    return field.size() > unit.size() && field.ends_with(unit);
  };
  if (ends("mm")) {
    const std::string mm = field.substr(0, field.size() - 2);
    if (std::string p = number_field_problem(mm, dimension_check()); !p.empty()) {
      return "the wire " + p;
    }
    return WindingChoice{{0, value(mm), 0}, std::nullopt};
  }
  if (ends("awg")) {
    const std::string gauge = field.substr(0, field.size() - 3);
    if (std::string p = awg_check()(gauge); !p.empty()) return "AWG " + p;
    const int n = whole_number(gauge);
    return WindingChoice{{0, coil::awg_mm(n), 0}, n};
  }
  return "the wire " + echoed(field) + " is neither a diameter (2.6mm) nor a gauge (14awg)";
}

std::variant<WindingChoice, std::string> parse(const std::string& text) {
  const std::vector<std::string> fields = parts_of(text, ':');
  if (fields.size() < 2 || fields.size() > 3) {
    return echoed(text) + " is not " + std::string(kWindingForm);
  }
  if (std::string p = number_field_problem(fields[0], dimension_check()); !p.empty()) {
    return "the diameter " + p;
  }
  auto wire = wire_of(fields[1]);
  if (auto* p = std::get_if<std::string>(&wire)) return *p;
  WindingChoice choice = std::get<WindingChoice>(wire);
  double spacing = kDefaultSpacing;
  if (fields.size() == 3) {
    if (std::string p = number_field_problem(fields[2], dimension_check()); !p.empty()) {
      return "the spacing " + p;
    }
    spacing = value(fields[2]);
  }
  choice.winding.diameter_mm = value(fields[0]);
  choice.winding.pitch_mm = spacing * choice.winding.wire_mm;
  if (std::string p = winding_problem(choice.winding); !p.empty()) return p;
  return choice;
}

}  // namespace

Check dimension_check() {
  return number_above(0);
}

Check awg_check() {
  return whole_number_from_to(kThickestAwg, kThinnestAwg);
}

std::string winding_dimensions(const coil::Winding& w) {
  return "D " + fig(w.diameter_mm) + " mm, wire " + fig(w.wire_mm) + " mm, pitch " +
         fig(w.pitch_mm) + " mm";
}

std::string winding_problem(const coil::Winding& w) {
  const std::optional<coil::Fault> fault = coil::winding_fault(w);
  if (!fault) return {};
  return coil_fault_words(*fault) + " (" + winding_dimensions(w) + ")";
}

std::string winding_word_problem(const std::string& text) {
  const auto parsed = parse(text);
  if (const auto* p = std::get_if<std::string>(&parsed)) return *p;
  return {};
}

SectionWords section_words(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '+') continue;
    // A sign: at the start of the word or of a field, or an exponent's.
    if (i == 0 || text[i - 1] == ':' || text[i - 1] == 'e' || text[i - 1] == 'E') continue;
    return {text.substr(0, i), text.substr(i + 1)};
  }
  return {text, std::nullopt};
}

WindingChoice winding_word(const std::string& text) {
  const auto parsed = parse(text);
  if (const auto* c = std::get_if<WindingChoice>(&parsed)) return *c;
  return {};
}

}  // namespace pilnet::cli
