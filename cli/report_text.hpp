// Lines of a text report: printf formats, figures to five significant digits.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace pilnet::cli {

// printf into a string, for one report line (at most 127 characters), without
// the blanks that empty columns leave at its end.
template <typename... Args>
std::string line(const char* format, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  std::string l = text;
  l.erase(l.find_last_not_of(' ') + 1);
  return l + '\n';
}

// Five significant figures: enough to buy parts by, short enough to read;
// "---" where there is no value.
inline std::string fig(double x) {
  if (!std::isfinite(x)) return "---";
  char text[32];
  std::snprintf(text, sizeof text, "%.5g", x);
  return text;
}

}  // namespace pilnet::cli
