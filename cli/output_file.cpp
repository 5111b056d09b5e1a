#include "cli/output_file.hpp"

#include "cli/echoed_word.hpp"
#include "cli/exit_codes.hpp"

namespace pilnet::cli {

bool file_written(const plot::FileWrite& result, const std::string& path, Streams io) {
  switch (result.status) {
    case plot::Status::Done:
      return true;
    case plot::Status::DrawingFailed:
      io.err << "pilnet: the picture for " << echoed(path) << " could not be drawn\n";
      io.code = kExitInternal;
      return false;
    case plot::Status::CannotWrite:
      io.err << "pilnet: cannot write " << echoed(path) << ": " << result.error.message() << '\n';
      io.code = kExitOutput;
      return false;
    case plot::Status::UnknownFormat:
    case plot::Status::SizeNotAllowed:
      break;
  }
  // The options refuse these before anything is computed.
  io.err << "pilnet: " << echoed(path) << " was not checked before it was written\n";
  io.code = kExitInternal;
  return false;
}

}  // namespace pilnet::cli
