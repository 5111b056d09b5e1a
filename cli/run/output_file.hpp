// The one rule for a file beside the report that cannot be written: one line
// on standard error says why ("pilnet: cannot write 'x.png': Permission
// denied") and the command ends with kExitOutput (kExitInternal for a picture
// that could not be drawn), before anything reaches standard output.
#pragma once

#include <string>

#include "cli/run/streams.hpp"
#include "plot/output.hpp"

namespace pilnet::cli {

// kExitDone where the file was written; else the line said and its code.
int file_code(const plot::FileWrite& result, const std::string& path, Streams io);

}  // namespace pilnet::cli
