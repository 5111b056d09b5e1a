#include "cli/design_arguments.hpp"

#include <CLI/App.hpp>
#include <vector>

#include "cli/number_argument.hpp"

namespace pilnet::cli {
namespace {

struct Positional {
  const char* name;
  const char* description;
};

constexpr std::array<Positional, 7> kPositionals{{
    {"F", "design frequency, MHz (0.1 to 35)"},
    {"P", "RF output power, W (at least 0.1; peak envelope power for SSB and AM)"},
    {"V", "peak RF voltage at the anode, V (at least 1)"},
    {"R3", "external load resistance, ohms (at least 1)"},
    {"THETA", "phase shift of the Pi section, degrees (90.001 to 175)"},
    {"BETA", "phase shift of the L section, degrees (0.001 to 88)"},
    {"QI", "intrinsic Q of the coils (40 to 999999.9)"},
}};

}  // namespace

DesignArguments::DesignArguments(CLI::App& command, Frequency frequency) {
  for (std::size_t i = frequency == Frequency::Given ? 0 : 1; i < kPositionals.size(); ++i) {
    add_number(command, kPositionals[i].name, text_[i], kPositionals[i].description)->required();
  }
}

analysis::DesignInputs DesignArguments::inputs(long double f_mhz) const {
  auto value = [this](std::size_t i) { return number_value(text_[i]); };
  return {text_[0].empty() ? f_mhz : value(0),
          value(1),
          value(2),
          value(3),
          value(4),
          value(5),
          value(6)};
}

DesignState DesignArguments::design(std::ostream& err, long double f_mhz) const {
  std::vector<analysis::LimitChange> changes;
  const DesignState s = analysis::design_from(inputs(f_mhz), &changes);
  for (const analysis::LimitChange& c : changes) {
    std::string given;
    for (std::size_t i = 0; i < kPositionals.size(); ++i) {
      if (c.name == kPositionals[i].name) given = text_[i];
    }
    if (given.empty()) given = short_decimal(c.given);
    err << "pilnet: " << c.name << ' ' << given
        << (c.raised ? " raised to the lower limit " : " lowered to the upper limit ")
        << short_decimal(c.limit) << '\n';
  }
  return s;
}

DesignState DesignArguments::quiet_design(long double f_mhz) const {
  return analysis::design_from(inputs(f_mhz), nullptr);
}

}  // namespace pilnet::cli
