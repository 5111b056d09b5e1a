#include "cli/output/coil_words.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "cli/parse/number_argument.hpp"
#include "coil/winding.hpp"
#include "coil/wound_coil.hpp"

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
    if (!t.filled) return std::string(t.words);
    const std::string limit =
        fault == coil::Fault::BeyondFieldModel ? short_decimal(coil::kMaxFieldTurns)
        : fault == coil::Fault::WireThinBeyondFieldModel
            ? short_decimal(coil::kMaxDiameterOverWire)
            : short_decimal(coil::kMinTurns) + " to " + short_decimal(coil::kMaxTurns);
    return fmt::format(fmt::runtime(t.words), limit);
  }
  throw std::logic_error("a coil fault without its words");
}

}  // namespace pilnet::cli
