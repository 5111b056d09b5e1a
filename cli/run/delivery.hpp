// The one order in which a command's result reaches the user:
//   1. usage errors, thrown as UsageError while the command reads its options,
//      the files they name and makes its design (exit 2, one line, nothing on
//      standard output); a file named that cannot be read at all, thrown as
//      UnreadableInput (exit 66, likewise);
//   2. a design without a network, thrown as NoNetwork (exit 3, its reason as
//      the one line, nothing on standard output);
//   3. the notes on the inputs the limits changed, one line each;
//   4. the files beside the report (pictures, Touchstone), each written whole
//      before the report, so that a file that fails leaves nothing on
//      standard output (exit 74; 69 where no drawing can be loaded, 70 for a
//      picture that cannot be drawn);
//   5. the report on standard output.
// A command makes its Delivery and hands it to deliver(); run_cli catches the
// errors of 1 and 2. None of the steps is restated in a command.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_codes.hpp"
#include "cli/run/streams.hpp"
#include "model/design_state.hpp"

namespace pilnet::cli {

// A command asked for a design without a network: exit code 3, the message
// (without "pilnet: ") the one line on standard error.
class NoNetwork : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file the command reads could not be opened or read: exit code 66, the
// message (without "pilnet: ") the one line on standard error.
class UnreadableInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws NoNetwork where the design has no network (analysis::has_network):
// "no network to sweep: A result is too large to hold: ..."; purpose names
// the command's: "to sweep".
void require_network(const DesignState& s, std::string_view purpose);

// A band of a sheet and the design made for it.
struct BandDesignOf {
  std::string_view band;  // in metres: "10"
  const DesignState* design;
};

// The same for a sheet whose bands are designed one by one: where any band's
// design has none, with the reason of the first such band, said "for the 10 m
// band", or "for any band" where none has a network.
void require_network(std::span<const BandDesignOf> bands);

// A file's bytes, or why there are none: the exit code and the line that
// says so (without "pilnet: ").
struct FileBytes {
  std::string bytes;
  int code = kExitDone;
  std::string problem = {};
};

// A file beside the report: its name as given, and its bytes, made when it is
// written (a picture drawn then, with the drawing the program has).
struct OutputFile {
  std::string path;
  std::function<FileBytes(plot::DrawingSource&)> bytes;
};

struct Delivery {
  std::vector<std::string> notes;  // without "pilnet: "
  std::vector<OutputFile> files;   // in the order written
  std::function<void(std::ostream&)> report;
};

// Steps 3 to 5; the exit code.
int deliver(const Delivery& d, Streams io);

}  // namespace pilnet::cli
