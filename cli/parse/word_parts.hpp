// A word of the command line in the parts a separator cuts it into: "160,80,40"
// at ',' is 160, 80 and 40; "75:2.6mm:2" at ':' is 75, 2.6mm and 2. An empty
// part stays, so that ",80" or "75::2" can be refused for it.
#pragma once

#include <string>
#include <vector>

namespace pilnet::cli {

std::vector<std::string> parts_of(const std::string& word, char separator);

}  // namespace pilnet::cli
