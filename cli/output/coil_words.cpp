#include "cli/output/coil_words.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "cli/parse/number_argument.hpp"
#include "coil/winding.hpp"

namespace pilnet::cli {

const CoilFlagText& coil_flag_text(coil::Flag flag) {
  for (const CoilFlagText& t : kCoilFlagTexts) {
    if (t.flag == flag) return t;
  }
  throw std::logic_error("a coil flag without its text");
}

std::string coil_fault_words(coil::Fault fault) {
  for (const CoilFaultText& t : kCoilFaultTexts) {
    if (t.fault != fault) continue;
    if (!t.turn_range) return std::string(t.words);
    return fmt::format(fmt::runtime(t.words),
                       short_decimal(coil::kMinTurns) + " to " + short_decimal(coil::kMaxTurns));
  }
  throw std::logic_error("a coil fault without its words");
}

}  // namespace pilnet::cli
