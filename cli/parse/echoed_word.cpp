#include "cli/parse/echoed_word.hpp"

#include <fmt/format.h>

#include <iterator>

namespace pilnet::cli {

std::string echoed(std::string_view word) {
  const bool cut = word.size() > kEchoedCharacters;
  if (cut) {
    // Cut between characters, never inside one of UTF-8's at most four
    // bytes; a word that is no UTF-8 loses at most three bytes more.
    std::size_t end = kEchoedCharacters - 3;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80; ++back) {
      --end;
    }
    word = word.substr(0, end);
  }
  std::string text = "'";
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      fmt::format_to(std::back_inserter(text), "\\x{:02x}", byte);
    } else {
      text += c;
    }
  }
  return text + (cut ? "...'" : "'");
}

}  // namespace pilnet::cli
