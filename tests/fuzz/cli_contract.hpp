// The command line's contract with a shell, checked on one run of any argument
// vector: the fuzz target and the corpus test share it, so that every input the
// fuzzer ever broke stays a test of the ordinary build.
//
// The contract: the exit code is one of the documented set; on a usage error
// (2), a design without a network (3) or a file that cannot be read (66)
// nothing is written on standard output
// and exactly one line, starting "pilnet: ", on standard error; done (0) with
// --json, standard output is one JSON value with no NaN or infinity in it;
// done with --csv, it is a header and rows, every row as many fields as the
// header; done with a file option, the file is written. A run that throws
// breaks it too (the program would end with an internal error).
//
// No file is written outside a scratch directory: the value of every file
// option (--plot, --touchstone, spaced or joined by "=") is pointed into a
// directory made for the run and removed after it, keeping the extension,
// which chooses the format. No file is read outside the directory of the
// fuzzer's inputs (tests/fuzz/cli_inputs): every Touchstone file a command
// would read is pointed there by its name alone, so a seed names one of
// them ("tank.s1p"), and any other name is a file that is not there.
//
// Two limits beyond the program's own. A --points count above 10,000 (and
// within the 100,000 the program takes) runs as 10,000: under the sanitizers
// and the fuzzer's coverage hooks a 100,000-point JSON sweep takes about 2.5 s,
// in the program as released 0.25 s; 10,000 points take the same paths in a
// tenth of the time, and a count beyond the program's is still refused. A
// --plot-size the program takes runs with each side at most 1,024 pixels: a
// 4096x4096 PNG takes 0.4 s released and 0.8 s under the fuzzer, and a
// smaller picture is drawn by the same code; a size the program refuses is
// still refused.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pilnet::test {

// A fuzz input's arguments: its bytes split at every NUL byte ("a\0\0b" is
// "a", "", "b"). No bytes are no arguments.
std::vector<std::string> argument_vector(std::string_view bytes);

// A directory of its own under the system's temporary one, removed with
// everything in it when the object goes.
class ScratchDirectory {
 public:
  ScratchDirectory();  // throws std::runtime_error when none can be made
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Redirected {
  std::vector<std::string> args;
  std::vector<std::filesystem::path> files;  // that a command done must have written
};

// The arguments with the value of every file option pointed into dir, the
// n-th as "file<n>" with the value's extension: "--plot", "out/a.png" becomes
// "--plot", "DIR/file0.png". A file option after "--", or standing as another
// option's value, is a word like any other: its value goes into dir all the
// same, but the command is not expected to write it.
Redirected with_files_in(std::vector<std::string> args, const std::filesystem::path& dir);

// The arguments with every count above what a run may take lowered to it,
// spaced or joined by "=": "--points", "100000" becomes "--points", "10000",
// and "--plot-size", "4096x600" becomes "--plot-size", "1024x600".
std::vector<std::string> with_counts_bounded(std::vector<std::string> args);

// The arguments with every file a command would read pointed into dir by
// its name alone: a word that is a Touchstone file's name (.s1p, .s2p, .ts,
// any letter case) and no option, and such a value of --load-file joined by
// "=", becomes dir/<name>: "fit", "../a/tank.s1p" is "fit", "DIR/tank.s1p".
// The value of a file option the command writes stays as it is, for
// with_files_in.
std::vector<std::string> with_inputs_from(std::vector<std::string> args,
                                          const std::filesystem::path& dir);

struct Outcome {
  int code;
  std::string out, err;
};

// What of the contract, files aside, the outcome of a run of args broke; empty
// when it held.
std::string outcome_breach(const std::vector<std::string>& args, const Outcome& outcome);

struct Checked {
  int code;            // -1 when the run threw
  std::string breach;  // with the arguments and the start of both streams; empty when none
};

// Runs the arguments (after the program's name) through run_cli in process,
// with its counts bounded, with in-memory streams, any file it reads pointed
// into the inputs' directory and any it writes into a scratch directory, and
// judges the run by the contract.
Checked run_and_check(const std::vector<std::string>& args);

}  // namespace pilnet::test
