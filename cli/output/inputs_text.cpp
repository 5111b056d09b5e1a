#include "cli/output/inputs_text.hpp"

#include <fmt/format.h>

#include <array>

#include "analysis/design_point.hpp"
#include "cli/output/figure.hpp"
#include "model/design_inputs.hpp"

namespace pilnet::cli {
namespace {

// By InputIndex: the JSON key and the report's unit of each input.
struct InputWords {
  std::string_view key, unit;
};
constexpr std::array<InputWords, 7> kInputWords{{
    {"f_mhz", "MHz"},
    {"p_w", "W"},
    {"v_peak", "V peak"},
    {"r3_ohm", "ohms"},
    {"theta_deg", "deg"},
    {"beta_deg", "deg"},
    {"qi", ""},
}};
static_assert(kInputWords.size() == kDesignInputs.size());

double value(const DesignState& s, const DesignInput& input) {
  return analysis::value_of(s.*input.limit.value);
}

// A unit as a chart writes it: the symbol, the degree sign set close.
std::string unit_symbol(std::string_view unit) {
  if (unit == "ohms") return " \u03A9";
  if (unit == "degrees") return "\u00B0";
  if (unit.empty()) return {};
  return " " + std::string(unit);
}

// "3.5", "2000": seven figures, as typed numbers are usually written.
std::string input_figure(double x) {
  return figure_text(x, 'g', 7);
}

}  // namespace

Node inputs_node(const DesignState& s, bool with_frequency) {
  Node n;
  n.kind = Node::Kind::Record;
  for (std::size_t i = with_frequency ? 0 : 1; i < kDesignInputs.size(); ++i) {
    Node v;
    v.value = value(s, kDesignInputs[i]);
    n.fields.push_back(
        {kInputWords[i].key, kInputWords[i].unit, kDesignInputs[i].name, {'g', 7}, std::move(v)});
  }
  return n;
}

void add_field(Node& record, std::string_view key, Node node) {
  record.fields.push_back({key, "", key, kShortest, std::move(node)});
}

void add_field(Node& record, std::string_view key, Value value) {
  Node n;
  n.value = std::move(value);
  add_field(record, key, std::move(n));
}

std::string inputs_report(const DesignState& s, bool with_frequency) {
  // Two lines: the operating point, then the network's phases and the coils' Q.
  std::string lines[2];
  for (std::size_t i = with_frequency ? 0 : 1; i < kDesignInputs.size(); ++i) {
    std::string& text = lines[i < kInputTHETA ? 0 : 1];
    std::string item = fmt::format("{} {} {}", kDesignInputs[i].name,
                                   input_figure(value(s, kDesignInputs[i])), kInputWords[i].unit);
    item.erase(item.find_last_not_of(' ') + 1);
    text += (text.empty() ? "  " : "   ") + item;
  }
  return lines[0] + '\n' + lines[1] + '\n';
}

std::string inputs_title(const DesignState& s, bool with_frequency) {
  std::string title;
  for (std::size_t i = with_frequency ? 0 : 1; i < kDesignInputs.size(); ++i) {
    const DesignInput& input = kDesignInputs[i];
    if (!title.empty()) title += "   ";
    title +=
        fmt::format("{} {}{}", input.name, input_figure(value(s, input)), unit_symbol(input.unit));
  }
  return title;
}

std::vector<std::string> inputs_lines(const DesignState& s) {
  std::vector<std::string> lines;
  for (const DesignInput& input : kDesignInputs) {
    lines.push_back(fmt::format("{:<6} {:<18} {}", input.name,
                                input_figure(value(s, input)) + " " + std::string(input.unit),
                                input.help));
  }
  return lines;
}

}  // namespace pilnet::cli
