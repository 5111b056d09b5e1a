#include "cli/options/touchstone_input.hpp"

#include <variant>

#include "cli/parse/command_line.hpp"
#include "cli/parse/echoed_word.hpp"
#include "cli/run/delivery.hpp"

namespace pilnet::cli {
namespace {

// "'tank.s1p' line 7", or the name alone where the file as a whole is at fault.
std::string where(const std::string& path, std::size_t line) {
  return echoed(path) + (line > 0 ? " line " + std::to_string(line) : std::string());
}

}  // namespace

std::string touchstone_input_problem(const std::string& path) {
  if (formats::touchstone_name(path)) return {};
  return echoed(path) + " does not end in .s1p, .s2p or .ts";
}

formats::Touchstone read_touchstone_input(const std::string& path) {
  const formats::TouchstoneRead read = formats::read_touchstone_file(path);
  if (read) return *read;
  const formats::TouchstoneError& e = read.error();
  const std::string problem(formats::problem_text(e.problem));
  if (e.problem == formats::TouchstoneProblem::CannotRead) {
    // The word is the system's reason: "No such file or directory".
    throw UnreadableInput(echoed(path) + " " + problem + (e.word.empty() ? "" : ": " + e.word));
  }
  throw UsageError(where(path, e.line) + ": " + (e.word.empty() ? "" : echoed(e.word) + ": ") +
                   problem);
}

std::vector<analysis::OutputPoint> s11_in_mhz(const formats::Touchstone& file) {
  std::vector<analysis::OutputPoint> points;
  points.reserve(file.points.size());
  for (const formats::TouchstonePoint& p : file.points) points.push_back({p.f_hz / 1e6, p.s11});
  return points;
}

analysis::MeasuredLoad measured_load_input(const std::string& path) {
  const formats::Touchstone file = read_touchstone_input(path);
  auto made = analysis::MeasuredLoad::of_reflection(s11_in_mhz(file), file.reference_ohm);
  if (auto* load = std::get_if<analysis::MeasuredLoad>(&made)) return std::move(*load);
  const analysis::LoadTableFault fault = std::get<analysis::LoadTableFault>(made);
  const std::size_t line = fault.index < file.points.size() ? file.points[fault.index].line : 0;
  using Kind = analysis::LoadTableFault::Kind;
  switch (fault.kind) {
    case Kind::ImpedanceNotFinite:
      throw UsageError(where(path, line) + ": S11 of 1 is an open, which is no load");
    case Kind::Empty:
    case Kind::FrequencyNotIncreasing:
      break;
  }
  // The reader refuses a file without data or with frequencies not increasing.
  throw UsageError(
      where(path, line) + ": " +
      std::string(formats::problem_text(fault.kind == Kind::Empty
                                            ? formats::TouchstoneProblem::NoData
                                            : formats::TouchstoneProblem::FrequencyNotIncreasing)));
}

}  // namespace pilnet::cli
