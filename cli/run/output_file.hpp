// The one rule for a file beside the report that cannot be written: it is
// written whole or not at all (formats/write_file.hpp), and where it is not
// one line on standard error says why ("pilnet: cannot write 'x.png':
// Permission denied") and the command ends with kExitOutput, before anything
// reaches standard output.
#pragma once

#include <string>
#include <string_view>

#include "cli/run/streams.hpp"

namespace pilnet::cli {

// kExitDone where the file was written; else the line said and kExitOutput.
int file_code(const std::string& path, std::string_view bytes, Streams io);

}  // namespace pilnet::cli
