// Files a command writes beside its report (a picture, a Touchstone file): the
// one rule for a file that cannot be written. Each is written before the
// report, so that a command whose file fails writes nothing on standard
// output, as with every other failure.
#pragma once

#include <string>
#include <string_view>

#include "cli/streams.hpp"

namespace pilnet::cli {

// Writes bytes as the whole file at path (formats/write_file.hpp): a failure
// leaves what was there as it was. True when the file was written. Otherwise
// one line on err says why ("pilnet: cannot write 'x.png': Permission
// denied"), the code is set to kExitOutput and the result is false.
bool file_written(const std::string& path, std::string_view bytes, Streams io);

}  // namespace pilnet::cli
