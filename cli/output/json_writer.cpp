#include "cli/output/json_writer.hpp"

#include "cli/output/script_numbers.hpp"

namespace pilnet::cli {
namespace {

using Json = nlohmann::ordered_json;

Json leaf(const Value& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, double>) {
          return json_number(v);
        } else {
          return v;
        }
      },
      value.v);
}

}  // namespace

Json json_of(const Node& node) {
  switch (node.kind) {
    case Node::Kind::Leaf:
      return leaf(node.value);
    case Node::Kind::Record: {
      if (!node.present) return nullptr;
      Json j = Json::object();
      for (const Member& f : node.fields) j[std::string(f.key)] = json_of(f.node);
      return j;
    }
    case Node::Kind::List: {
      if (!node.present) return nullptr;
      Json j = Json::array();
      for (const Node& item : node.items) j.push_back(json_of(item));
      return j;
    }
  }
  return nullptr;
}

std::string json_text(const Node& node) {
  return json_of(node).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace pilnet::cli
