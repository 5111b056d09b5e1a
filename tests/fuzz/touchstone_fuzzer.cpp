// Fuzzes the Touchstone reader: any bytes, read as a .s1p, a .s2p and a .ts
// would be, must be read or refused with a reason (touchstone_contract.hpp),
// never crash, hang or trip a sanitizer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/touchstone_contract.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string breach = pilnet::test::touchstone_breach(text);
  if (!breach.empty()) {
    std::fprintf(stderr, "touchstone_fuzzer: %s\n", breach.c_str());
    std::abort();
  }
  return 0;
}
