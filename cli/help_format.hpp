// The layout of --help: CLI11's, with every description wrapped so that no
// line is wider than a terminal of 80 columns.
#pragma once

#include <CLI/Formatter.hpp>
#include <string>

namespace pilnet::cli {

class HelpFormat : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App* app) const override;
  std::string make_option_desc(const CLI::Option* opt) const override;
};

}  // namespace pilnet::cli
