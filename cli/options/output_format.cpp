#include "cli/options/output_format.hpp"

#include "cli/output/csv_writer.hpp"
#include "cli/output/json_writer.hpp"

namespace pilnet::cli {

OutputFormat::OutputFormat(CommandLine& command, const std::string& json_help,
                           const std::string& csv_help) {
  command.flag("json", json_help, json_);
  if (!csv_help.empty()) command.flag("csv", csv_help, csv_).excludes("json");
}

std::function<void(std::ostream&)> OutputFormat::report(
    std::function<Node()> document, std::function<std::vector<Node>()> rows,
    std::function<void(std::ostream&)> text) const {
  return [json = json_, csv = csv_, document = std::move(document), rows = std::move(rows),
          text = std::move(text)](std::ostream& out) {
    if (json) {
      out << json_text(document());
    } else if (csv) {
      write_csv(out, rows());
    } else {
      text(out);
    }
  };
}

}  // namespace pilnet::cli
