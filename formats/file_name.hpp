// What a file's name says about its format.
#pragma once

#include <string>
#include <string_view>

namespace pilnet::formats {

// A file name's extension after its last dot, in lower case ("png" of
// "a/b.PNG"); empty where the name's last part has no dot.
std::string extension_of(std::string_view file_name);

}  // namespace pilnet::formats
