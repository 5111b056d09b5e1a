// Every exit code of pilnet, with its meaning. The interactive program's own
// endings are those its console throws (console/program_end.hpp), named here
// so that the list is whole.
#pragma once

#include <array>
#include <csignal>

#include "console/program_end.hpp"

namespace pilnet::cli {

// A command is done, also --help and --version; or Q quit the program.
inline constexpr int kExitDone = pilnet::kExitQuit;  // 0
// Without arguments: standard input or output is not a terminal, or the
// terminal type cannot be used.
inline constexpr int kExitNoTerminal = 1;
// A usage error: one line on standard error, nothing on standard output.
inline constexpr int kExitUsage = 2;
// A command other than design asked for a design without a network: the
// explanation on standard error, nothing on standard output.
inline constexpr int kExitNoNetwork = 3;
// A file the command reads (a network analyser's Touchstone file) cannot be
// opened or read: missing, a folder, no permission (sysexits'
// EX_NOINPUT). One line on standard error, nothing on standard output; a
// file that is read but holds no valid Touchstone is a usage error.
inline constexpr int kExitNoInput = 66;
// A picture was asked for and the drawing module is missing or cannot be
// loaded (sysexits' EX_UNAVAILABLE): one line on standard error, nothing on
// standard output.
inline constexpr int kExitNoDrawing = 69;
// An unexpected internal error (sysexits' EX_SOFTWARE), said on standard error.
inline constexpr int kExitInternal = 70;
// A command's output could not be written (sysexits' EX_IOERR).
inline constexpr int kExitOutput = 74;
// SIGHUP ended the program, or its terminal went away.
inline constexpr int kExitHangUp = pilnet::kExitBySignal + SIGHUP;  // 129
// SIGTERM ended the program.
inline constexpr int kExitTerminated = pilnet::kExitBySignal + SIGTERM;  // 143
// The break key, Ctrl-C, or SIGINT ended the program.
inline constexpr int kExitBreak = pilnet::kExitBreak;  // 255

// Every code above: pilnet ends with no other.
inline constexpr std::array<int, 11> kExitCodes{
    kExitDone,     kExitNoTerminal, kExitUsage,  kExitNoNetwork,  kExitNoInput, kExitNoDrawing,
    kExitInternal, kExitOutput,     kExitHangUp, kExitTerminated, kExitBreak};

}  // namespace pilnet::cli
