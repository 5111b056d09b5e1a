#include "cli/run/output_file.hpp"

#include "cli/exit_codes.hpp"
#include "cli/parse/echoed_word.hpp"

namespace pilnet::cli {

int file_code(const plot::FileWrite& result, const std::string& path, Streams io) {
  switch (result.status) {
    case plot::Status::done:
      return kExitDone;
    case plot::Status::drawing_failed:
      io.err << "pilnet: the picture for " << echoed(path) << " could not be drawn\n";
      return kExitInternal;
    case plot::Status::cannot_write:
      io.err << "pilnet: cannot write " << echoed(path) << ": " << result.error.message() << '\n';
      return kExitOutput;
    case plot::Status::unknown_format:
    case plot::Status::size_not_allowed:
      break;
  }
  // The options refuse these before anything is computed.
  io.err << "pilnet: " << echoed(path) << " was not checked before it was written\n";
  return kExitInternal;
}

}  // namespace pilnet::cli
