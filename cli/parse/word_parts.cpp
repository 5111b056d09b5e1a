#include "cli/parse/word_parts.hpp"

namespace pilnet::cli {

std::vector<std::string> parts_of(const std::string& word, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = word.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(word.substr(start, at - start));
  }
  parts.push_back(word.substr(start));
  return parts;
}

}  // namespace pilnet::cli
