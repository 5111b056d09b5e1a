#include "cli/output/document.hpp"

#include "cli/output/inputs_text.hpp"

namespace pilnet::cli {

std::string_view program_version() {
  return PILNET_VERSION;
}

Node document(Node inputs) {
  Node d;
  d.kind = Node::Kind::Record;
  add_field(d, "pilnet", Value(program_version()));
  add_field(d, "schema", Value(kSchemaVersion));
  add_field(d, "inputs", std::move(inputs));
  return d;
}

}  // namespace pilnet::cli
