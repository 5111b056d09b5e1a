#include "cli/output/band_flags.hpp"

#include <stdexcept>

namespace pilnet::cli {

const FlagText& flag_text(analysis::BandFlag flag) {
  for (const FlagText& t : kBandFlagTexts) {
    if (t.flag == flag) return t;
  }
  throw std::logic_error("a band flag without its text");
}

Value flag_keys(std::span<const analysis::BandFlag> flags) {
  Value::Words keys;
  for (const analysis::BandFlag flag : flags) keys.emplace_back(flag_text(flag).key);
  return keys;
}

}  // namespace pilnet::cli
