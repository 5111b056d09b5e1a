// A result's column table: one row {key, unit, caption, accessor} for each
// figure, from which its JSON, its CSV and its text are all written, so that a
// key, its unit and its caption live in one place and adding a figure is one
// row.
//
// The key is the JSON key and the CSV column, by the one rule: snake_case, a
// dimensioned number ending in its unit ("c1_pf", "f_mhz"), a voltage or a
// current saying which ("v_peak", "i_rms_a"), a dimensionless figure bare
// ("swr", "q"). The unit and caption are the text's ("pF", "C1"). A column
// holds a value, or a record of another table (a span {min, max}, a part's
// stresses), or a list of such records. In CSV a record's columns are
// "key.sub"; a list is written where its entries are fixed
// ("edges.low.c1_pf"), and is JSON's alone otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/span.hpp"

namespace pilnet::cli {

// How the text writes a number: Fig with "{:.<precision><type>}".
struct TextFormat {
  char type = 'g';  // 'g' significant figures, 'f' decimals, 's' the shortest round trip
  int precision = 5;
};
inline constexpr TextFormat kFigures5{};
inline constexpr TextFormat kShortest{'s', 0};

// One value of a column for one row. None is null in JSON, an empty CSV cell
// and "---" in the text.
struct Value {
  using Words = std::vector<std::string>;
  Value() = default;
  Value(double x) : v(x) {}
  // Made in the initialiser: assigning a variant in the body leaves g++ under
  // the sanitisers seeing its string alternative as used before it is set.
  Value(std::optional<double> x) : v(x ? Variant(*x) : Variant()) {}
  Value(int n) : v(static_cast<long long>(n)) {}
  Value(long long n) : v(n) {}
  Value(std::size_t n) : v(static_cast<long long>(n)) {}
  Value(bool b) : v(b) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(std::string_view s) : v(std::string(s)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(Words w) : v(std::move(w)) {}

  bool none() const { return std::holds_alternative<std::monostate>(v); }
  // The number, where the value is one.
  std::optional<double> number() const;

  using Variant = std::variant<std::monostate, double, long long, bool, std::string, Words>;
  Variant v;
};

struct Member;

// A row written out by its table: a value, a record of fields, or a list.
struct Node {
  enum class Kind { Leaf, Record, List };
  Kind kind = Kind::Leaf;
  Value value;                        // a leaf's
  std::vector<Member> fields;         // a record's, in its table's order
  std::vector<Node> items;            // a list's entries
  std::vector<std::string_view> ids;  // a list's fixed entries, for CSV; none: JSON only
  bool present = true;                // a record or list that is there; JSON null where not

  // The field of this key; a logic error where there is none.
  const Node& at(std::string_view key) const;
};

struct Member {
  std::string_view key, unit, caption;
  struct TextFormat text;
  Node node;
};

template <class Row>
struct Column {
  std::string_view key;                  // JSON key and CSV column
  std::string_view unit;                 // the text's unit, "pF"; empty for none
  std::string_view caption;              // the text's heading or label, "C1"
  Value (*get)(const Row&) = nullptr;    // a value; or
  Node (*nested)(const Row*) = nullptr;  // a record or a list, the row null where there is none
  TextFormat text = kFigures5;
};

template <class Row, std::size_t N>
using Table = std::array<Column<Row>, N>;

// The row as a record of its table's fields; a record of none where row is
// null, every field still there for CSV.
template <class Row, std::size_t N>
Node record(const Table<Row, N>& table, const Row* row) {
  Node n;
  n.kind = Node::Kind::Record;
  n.present = row != nullptr;
  n.fields.reserve(N);
  for (const Column<Row>& c : table) {
    Node value;
    if (c.nested != nullptr) {
      value = c.nested(row);
    } else if (row != nullptr) {
      value.value = c.get(*row);
    }
    n.fields.push_back({c.key, c.unit, c.caption, c.text, std::move(value)});
  }
  return n;
}

template <class Row, std::size_t N>
Node record(const Table<Row, N>& table, const std::optional<Row>& row) {
  return record(table, row ? &*row : nullptr);
}

// The rows as a list of records, for JSON only.
template <class Row, std::size_t N, class Rows>
Node list(const Table<Row, N>& table, const Rows& rows) {
  Node n;
  n.kind = Node::Kind::List;
  for (const Row& r : rows) n.items.push_back(record(table, &r));
  return n;
}

// A list of fixed entries, each named: CSV writes "key.<id>.<sub>". at(i)
// gives the row of ids[i], or null where there is none.
template <class Row, std::size_t N, class At>
Node fixed_list(const Table<Row, N>& table, std::span<const std::string_view> ids, At at) {
  Node n;
  n.kind = Node::Kind::List;
  n.ids.assign(ids.begin(), ids.end());
  for (std::size_t i = 0; i < ids.size(); ++i) n.items.push_back(record(table, at(i)));
  return n;
}

// {min, max}: the one form of a span.
Node span_node(const std::optional<analysis::Span>& span);

}  // namespace pilnet::cli
