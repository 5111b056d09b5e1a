// The words of a Touchstone line: its text up to a "!", cut at blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pilnet::formats {

// Spaces, tabs and the other ASCII blanks separate words.
bool is_blank(char c);

// The line without its comment ("!" to the end) and without blanks at
// either end.
std::string_view content_of(std::string_view line);

std::vector<std::string_view> split_words(std::string_view text);

// ASCII letters in lower case; other bytes as they are.
std::string lower_case(std::string_view text);

// At most kMaxQuotedWord bytes of the word, for a refusal to quote.
std::string quoted(std::string_view word);

}  // namespace pilnet::formats
