// --json, and for a command whose result has rows --csv: the format of the
// report on standard output, text unless one is given, never both.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/output/table.hpp"
#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

class OutputFormat {
 public:
  // Adds --json, and --csv where csv_help is not empty. The object must
  // outlive the parse and stay where it is.
  OutputFormat(CommandLine& command, const std::string& json_help,
               const std::string& csv_help = "");
  OutputFormat(const OutputFormat&) = delete;
  OutputFormat& operator=(const OutputFormat&) = delete;

  bool json() const { return json_; }
  bool csv() const { return csv_; }

  // The report in the format chosen: the document as JSON, the rows as CSV,
  // or the text. Each is made only when it is written.
  std::function<void(std::ostream&)> report(std::function<Node()> document,
                                            std::function<std::vector<Node>()> rows,
                                            std::function<void(std::ostream&)> text) const;

 private:
  bool json_ = false, csv_ = false;
};

}  // namespace pilnet::cli
