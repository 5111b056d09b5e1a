#include "cli/run/output_file.hpp"

#include "cli/exit_codes.hpp"
#include "cli/parse/echoed_word.hpp"
#include "formats/write_file.hpp"

namespace pilnet::cli {

int file_code(const std::string& path, std::string_view bytes, Streams io) {
  const std::error_code error = formats::write_file(path, bytes);
  if (!error) return kExitDone;
  io.err << "pilnet: cannot write " << echoed(path) << ": " << error.message() << '\n';
  return kExitOutput;
}

}  // namespace pilnet::cli
