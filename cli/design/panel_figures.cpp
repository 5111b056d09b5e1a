#include "cli/design/panel_figures.hpp"

#include "cli/output/inputs_text.hpp"
#include "screens/results_fields.hpp"

namespace pilnet::cli {
namespace {

const PanelField& panel_field(const PanelFigure& f) {
  return find_field(kResultsFields, f.field);
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string_view panel_name(const PanelFigure& f) {
  return panel_field(f).key;
}

std::string panel_text(const PanelFigure& f, const DesignState& s) {
  return trimmed(field_text(panel_field(f), s));
}

Node panel_texts(const DesignState& s) {
  Node n;
  n.kind = Node::Kind::Record;
  for (const PanelFigure& f : kPanelFigures) add_field(n, panel_name(f), Value(panel_text(f, s)));
  return n;
}

Node panel_values(const DesignState& s) {
  Node n;
  n.kind = Node::Kind::Record;
  for (const PanelFigure& f : kPanelFigures) {
    // The design's value at full precision: its long double rounded once to
    // the nearest double.
    add_field(n, f.key, Value(static_cast<double>(panel_field(f).value(s))));
  }
  return n;
}

}  // namespace pilnet::cli
