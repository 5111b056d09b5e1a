#include "cli/output_file.hpp"

#include "cli/echoed_word.hpp"
#include "cli/exit_codes.hpp"
#include "formats/write_file.hpp"

namespace pilnet::cli {

bool file_written(const std::string& path, std::string_view bytes, Streams io) {
  const std::error_code error = formats::write_file(path, bytes);
  if (!error) return true;
  io.err << "pilnet: cannot write " << echoed(path) << ": " << error.message() << '\n';
  io.code = kExitOutput;
  return false;
}

}  // namespace pilnet::cli
