// Reading a network analyser's Touchstone file for the reflection at its
// first port: versions 1.0 and 1.1 (an option line, then data) and 2.0 and
// 2.1 (the same framed by keywords from [Version] to [End]), one- and
// two-port, S, Y or Z parameters, in RI, MA or DB, in Hz, kHz, MHz or GHz.
//
// Whatever the file holds, the reader gives S11 against port 1's reference
// resistance: Y and Z are converted through the whole matrix (a two-port's
// Z11 is not its input impedance with port 2 terminated). A file that breaks
// the format is refused with the line where it breaks and what is wrong;
// reading never throws for what a file holds.
#pragma once

#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pilnet::formats {

enum class FrequencyUnit { Hz, KHz, MHz, GHz };
enum class Parameter { S, Y, Z };
enum class DataFormat { RI, MA, DB };

struct TouchstonePoint {
  double f_hz = 0;
  std::complex<double> s11;  // against the file's port 1 reference
  std::size_t line = 0;      // where the frequency's data begins
};

struct Touchstone {
  int version = 1;  // 1 for 1.0 and 1.1, 2 for 2.0 and 2.1
  int ports = 1;
  FrequencyUnit unit = FrequencyUnit::GHz;
  Parameter parameter = Parameter::S;
  DataFormat format = DataFormat::MA;
  double reference_ohm = 50;            // port 1's, which S11 is against
  std::vector<TouchstonePoint> points;  // at least one; frequencies increasing
};

// What makes a file unreadable, each worded by problem_text.
enum class TouchstoneProblem {
  // The file as a whole.
  NotTouchstoneName,  // the name ends in neither .sNp nor .ts
  CannotRead,         // it cannot be opened or read
  TooLarge,           // beyond kMaxTouchstoneBytes
  UnsupportedPorts,   // more than two ports
  NoData,             // no frequency at all
  // The option line.
  NoOptionLine,          // data, or [Network Data], before any option line
  UnknownUnit,           // a word ending in Hz that is none of the four units
  UnknownOption,         // a word that is no option at all
  RepeatedOption,        // the unit, parameter, format or R named twice
  UnsupportedParameter,  // H or G parameters
  BadReference,          // R without a positive resistance, or one per port not matching the ports
  SecondOptionLine,      // a further option line that differs from the first
  // Numbers and the data.
  NotANumber,
  NotFinite,  // NaN, an infinity, or beyond the range of a double
  NegativeFrequency,
  FrequencyNotIncreasing,  // not above the frequency before it
  NegativeMagnitude,       // in MA data
  TooFewNumbers,           // a frequency's data ends before its last number
  TooManyNumbers,          // more numbers than one frequency's data holds
  NoS11,                   // the parameters give no finite S11 (a singular matrix, a dB overflow)
  // Version 2 keywords.
  UnknownKeyword,
  MisplacedKeyword,  // [Version] not first, a keyword in a version 1 file, or out of order
  RepeatedKeyword,
  BadKeywordValue,         // a keyword's value is not one it takes
  UnsupportedVersion,      // [Version] other than 2.0 or 2.1
  UnsupportedMixedMode,    // [Mixed-Mode Order]
  MissingKeyword,          // [Number of Ports], [Number of Frequencies], [Two-Port Data Order]
  PortsDisagree,           // [Number of Ports] against the file name's .sNp
  DataOutOfPlace,          // a data line before [Network Data]
  FrequencyCountMismatch,  // the data against [Number of Frequencies]
  NoEnd,                   // a version 2 file without [End]
  AfterEnd,                // anything but comments after [End]
};

struct TouchstoneError {
  std::size_t line = 0;  // 1 for the first; 0 where the file as a whole is at fault
  TouchstoneProblem problem;
  // The word the problem is about, as the file has it (any bytes, cut to
  // kMaxQuotedWord): a caller that prints it must make it safe to print.
  std::string word;
};

// What the problem is, in a few words, without the line or the word.
std::string_view problem_text(TouchstoneProblem problem);

// A Touchstone file read, or why it is not.
class TouchstoneRead {
 public:
  TouchstoneRead(Touchstone t) : v_(std::move(t)) {}
  TouchstoneRead(TouchstoneError e) : v_(std::move(e)) {}
  bool ok() const { return std::holds_alternative<Touchstone>(v_); }
  explicit operator bool() const { return ok(); }
  // Throws std::bad_variant_access when refused.
  const Touchstone& operator*() const { return std::get<Touchstone>(v_); }
  const Touchstone* operator->() const { return &std::get<Touchstone>(v_); }
  // Throws std::bad_variant_access when read.
  const TouchstoneError& error() const { return std::get<TouchstoneError>(v_); }

 private:
  std::variant<Touchstone, TouchstoneError> v_;
};

inline constexpr std::size_t kMaxQuotedWord = 40;
// A larger file is refused unread: two-port data of a million frequencies
// takes some 150 MB, far beyond any sweep.
inline constexpr std::size_t kMaxTouchstoneBytes = 256u << 20;

// The ports a name's extension .sNp gives (N from 1, any letter case); none
// for .ts, whose ports only [Number of Ports] gives, and for any other name.
std::optional<int> ports_of_name(std::string_view path);

// Whether the name ends in .sNp or .ts (any letter case).
bool touchstone_name(std::string_view path);

// The text of a file. ports_from_name is what the name's .sNp says; none for
// a .ts file, which must then be of version 2. A version 2 file's
// [Number of Ports] must agree with it.
TouchstoneRead read_touchstone(std::string_view text, std::optional<int> ports_from_name);

// The file at path, its ports from its name.
TouchstoneRead read_touchstone_file(const std::string& path);

}  // namespace pilnet::formats
