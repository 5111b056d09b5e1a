#include "cli/output/csv_writer.hpp"

#include <vector>

#include "cli/output/script_numbers.hpp"

namespace pilnet::cli {
namespace {

void keys(const Node& node, const std::string& prefix, std::vector<std::string>& out) {
  switch (node.kind) {
    case Node::Kind::Leaf:
      out.push_back(prefix);
      return;
    case Node::Kind::Record:
      for (const Member& f : node.fields) {
        keys(f.node, prefix.empty() ? std::string(f.key) : prefix + "." + std::string(f.key), out);
      }
      return;
    case Node::Kind::List:
      for (std::size_t i = 0; i < node.ids.size() && i < node.items.size(); ++i) {
        keys(node.items[i], prefix + "." + std::string(node.ids[i]), out);
      }
      return;
  }
}

// Quoted where a comma, a quote or a line end would break the row.
std::string text_cell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string csv_cell(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, double>) {
          return csv_number(v);
        } else if constexpr (std::is_same_v<T, long long>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return text_cell(v);
        } else {
          std::string joined;
          for (const std::string& w : v) joined += (joined.empty() ? "" : ";") + w;
          return text_cell(joined);
        }
      },
      value.v);
}

namespace {

void cells(const Node& node, std::vector<std::string>& out) {
  switch (node.kind) {
    case Node::Kind::Leaf:
      out.push_back(csv_cell(node.value));
      return;
    case Node::Kind::Record:
      for (const Member& f : node.fields) cells(f.node, out);
      return;
    case Node::Kind::List:
      for (std::size_t i = 0; i < node.ids.size() && i < node.items.size(); ++i) {
        cells(node.items[i], out);
      }
      return;
  }
}

std::string joined(const std::vector<std::string>& parts) {
  std::string line;
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i > 0 ? "," : "") + parts[i];
  return line;
}

}  // namespace

std::string csv_header(const Node& row) {
  std::vector<std::string> out;
  keys(row, "", out);
  return joined(out);
}

std::string csv_row(const Node& row) {
  std::vector<std::string> out;
  cells(row, out);
  return joined(out);
}

void write_csv(std::ostream& out, std::span<const Node> rows) {
  if (rows.empty()) return;
  out << csv_header(rows.front()) << '\n';
  for (const Node& row : rows) out << csv_row(row) << '\n';
}

}  // namespace pilnet::cli
