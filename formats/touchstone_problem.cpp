#include "formats/touchstone_reader.hpp"

namespace pilnet::formats {

std::string_view problem_text(TouchstoneProblem problem) {
  using P = TouchstoneProblem;
  switch (problem) {
    case P::NotTouchstoneName:
      return "the name does not end in .s1p, .s2p or .ts";
    case P::CannotRead:
      return "cannot be read";
    case P::TooLarge:
      return "is larger than a Touchstone file of any sweep";
    case P::UnsupportedPorts:
      return "only one- and two-port files are read";
    case P::NoData:
      return "no data: not one frequency";
    case P::NoOptionLine:
      return "data before the option line (# unit parameter format R n)";
    case P::UnknownUnit:
      return "unknown frequency unit: Hz, kHz, MHz or GHz";
    case P::UnknownOption:
      return "unknown word in the option line: a unit, S, Y or Z, RI, MA or DB, or R n";
    case P::RepeatedOption:
      return "the option line names this twice";
    case P::UnsupportedParameter:
      return "only S, Y and Z parameters are read";
    case P::BadReference:
      return "R takes a positive resistance, or one for each port";
    case P::SecondOptionLine:
      return "a second option line that differs from the first";
    case P::NotANumber:
      return "not a number";
    case P::NotFinite:
      return "not a finite number";
    case P::NegativeFrequency:
      return "a negative frequency";
    case P::FrequencyNotIncreasing:
      return "frequencies not increasing: this one is not above the one before";
    case P::NegativeMagnitude:
      return "a negative magnitude";
    case P::TooFewNumbers:
      return "too few numbers for this frequency";
    case P::TooManyNumbers:
      return "too many numbers for one frequency";
    case P::NoS11:
      return "these parameters give no finite S11";
    case P::UnknownKeyword:
      return "unknown keyword";
    case P::MisplacedKeyword:
      return "a keyword out of place ([Version] 2.0 must come first, [End] last)";
    case P::RepeatedKeyword:
      return "a keyword given twice";
    case P::BadKeywordValue:
      return "a value this keyword does not take";
    case P::UnsupportedVersion:
      return "[Version] must be 2.0 or 2.1";
    case P::UnsupportedMixedMode:
      return "mixed-mode data is not read";
    case P::MissingKeyword:
      return "a required keyword is missing";
    case P::PortsDisagree:
      return "[Number of Ports] disagrees with the file name's .sNp";
    case P::DataOutOfPlace:
      return "data before [Network Data]";
    case P::FrequencyCountMismatch:
      return "the frequencies do not number as [Number of Frequencies] says";
    case P::NoEnd:
      return "the file ends without [End]";
    case P::AfterEnd:
      return "more after [End]";
  }
  return "unreadable";
}

}  // namespace pilnet::formats
