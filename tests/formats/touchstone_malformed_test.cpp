// Files that break the format, each refused at the line where it breaks.
#include <gtest/gtest.h>

#include <string>

#include "formats/touchstone_reader.hpp"

namespace pilnet::formats {
namespace {

using P = TouchstoneProblem;

struct Refused {
  const char* what;
  std::string text;
  std::optional<int> ports;
  std::size_t line;
  TouchstoneProblem problem;
  const char* word = "";  // the word quoted, where one is
};

// A one-port of two frequencies, to its [Network Data] on line 5.
const std::string kV2Data =
    "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
    "[Network Data]\n";

const Refused kRefused[] = {
    // The malformed files every analyser user meets.
    {"a second option line that differs",
     "! sweep\n# MHz S RI R 50\n3.5 0.1 0.2\n# GHz S RI R 50\n", 1, 4, P::SecondOptionLine,
     "GHz S RI R 50"},
    {"an unknown unit", "! sweep\n# THz S RI R 50\n3.5 0.1 0.2\n", 1, 2, P::UnknownUnit, "THz"},
    {"too few numbers", "# MHz S RI R 50\n3.5 0.1 0.2\n3.6 0.1\n3.7 0.1 0.2\n", 1, 3,
     P::TooFewNumbers, "3.6"},
    {"too few numbers on the last line", "# MHz S RI R 50\n3.5 0.1 0.2\n3.6 0.1\n", 1, 3,
     P::TooFewNumbers, "3.6"},
    {"too few numbers for a two-port", "# MHz S RI R 50\n3.5 0.1 0.2 0.9 0 0.9 0 0.3\n", 2, 2,
     P::TooFewNumbers, "3.5"},
    {"frequencies repeated", "# MHz S RI R 50\n3.5 0.1 0.2\n3.6 0.1 0.2\n3.6 0.1 0.2\n", 1, 4,
     P::FrequencyNotIncreasing, "3.6"},
    {"frequencies falling", "# MHz S RI R 50\n3.5 0.1 0.2\n\n3.4 0.1 0.2\n", 1, 4,
     P::FrequencyNotIncreasing, "3.4"},
    {"no data", "! nothing measured\n# MHz S RI R 50\n! end\n", 1, 3, P::NoData},
    {"an empty file", "", 1, 0, P::NoData},
    {"NaN", "# MHz S RI R 50\n3.5 0.1 0.2\n3.6 NaN 0.2\n", 1, 3, P::NotFinite, "NaN"},
    {"an infinity", "# MHz S RI R 50\n3.5 0.1 -inf\n", 1, 2, P::NotFinite, "-inf"},
    // The rest of the format.
    {"too many numbers", "# MHz S RI R 50\n3.5 0.1 0.2 0.3\n", 1, 2, P::TooManyNumbers},
    {"a continuation that runs on", "# MHz S RI R 50\n3.5 0.1 0.2 0.9 0\n0.9 0 0.3 0.4 0.5\n", 2, 3,
     P::TooManyNumbers},
    {"not a number", "# MHz S RI R 50\n3.5 0.1 0,2\n", 1, 2, P::NotANumber, "0,2"},
    {"a negative frequency", "# MHz S RI R 50\n-3.5 0.1 0.2\n", 1, 2, P::NegativeFrequency, "-3.5"},
    {"a negative magnitude", "# MHz S MA R 50\n3.5 -0.1 20\n", 1, 2, P::NegativeMagnitude, "-0.1"},
    {"a frequency beyond a double in Hz", "# GHz S RI R 50\n1e300 0.1 0.2\n", 1, 2, P::NotFinite},
    {"a decibel beyond a double", "# MHz S DB R 50\n3.5 1e308 0\n", 1, 2, P::NoS11, "3.5"},
    {"Z of a short against its own negative", "# MHz Z RI R 50\n3.5 -1 0\n", 1, 2, P::NoS11},
    {"data before the option line", "3.5 0.1 0.2\n# MHz S RI R 50\n", 1, 1, P::NoOptionLine},
    {"an unknown option", "# MHz S RI R 50 fast\n", 1, 1, P::UnknownOption, "fast"},
    {"a unit named twice", "# MHz GHz S RI\n", 1, 1, P::RepeatedOption, "ghz"},
    {"H parameters", "# MHz H RI R 50\n", 2, 1, P::UnsupportedParameter, "H"},
    {"R without a resistance", "# MHz S RI R\n", 1, 1, P::BadReference, "R"},
    {"R of no ohms", "# MHz S RI R 0\n", 1, 1, P::BadReference, "0"},
    {"one R per port, for too many ports", "# MHz S RI R 50 75\n", 1, 1, P::BadReference},
    {"a keyword in a version 1 file", "# MHz S RI R 50\n[Network Data]\n", 1, 2,
     P::MisplacedKeyword, "[Network Data]"},
    {"a .ts file without [Version]", "# MHz S RI R 50\n3.5 0.1 0.2\n", std::nullopt, 1,
     P::MissingKeyword, "[Version]"},
    {"[Version] 3.0", "! new\n[Version] 3.0\n", std::nullopt, 2, P::UnsupportedVersion, "3.0"},
    {"[Version] not first", "# MHz S RI R 50\n[Version] 2.0\n", 1, 2, P::MisplacedKeyword},
    {"version 2 without [End]",
     "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Network Data]\n3.5 0.1 0.2\n",
     1, 6, P::NoEnd},
    {"fewer frequencies than [Number of Frequencies]", kV2Data + "3.5 0.1 0.2\n[End]\n", 1, 7,
     P::FrequencyCountMismatch},
    {"more frequencies than [Number of Frequencies]",
     kV2Data + "3.5 0.1 0.2\n3.6 0.1 0.2\n3.7 0.1 0.2\n[End]\n", 1, 8, P::FrequencyCountMismatch,
     "3.7"},
    {"data before [Network Data]",
     "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n3.5 0.1 0.2\n", 1, 4, P::DataOutOfPlace},
    {"no [Number of Ports]",
     "[Version] 2.0\n# MHz S RI R 50\n[Number of Frequencies] 1\n[Network Data]\n", std::nullopt, 4,
     P::MissingKeyword, "[Number of Ports]"},
    {"a two-port without [Two-Port Data Order]",
     "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Number of Frequencies] 1\n"
     "[Network Data]\n",
     2, 5, P::MissingKeyword, "[Two-Port Data Order]"},
    {"[Number of Ports] against the name", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n",
     1, 3, P::PortsDisagree, "2"},
    {"[Number of Ports] 0", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 0\n", std::nullopt,
     3, P::BadKeywordValue, "0"},
    {"[Reference] short of a resistance per port",
     "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Reference] 50\n"
     "[Two-Port Data Order] 12_21\n",
     2, 4, P::BadKeywordValue, "[Reference]"},
    {"a keyword twice", "[Version] 2.0\n[Number of Ports] 1\n[Number of Ports] 1\n", 1, 3,
     P::RepeatedKeyword},
    {"an unknown keyword", "[Version] 2.0\n[Number of Portz] 1\n", 1, 2, P::UnknownKeyword,
     "[Number of Portz]"},
    {"mixed-mode data", "[Version] 2.0\n[Number of Ports] 2\n[Mixed-Mode Order] D2,1 C2,1\n", 2, 3,
     P::UnsupportedMixedMode},
    {"data after [End]", kV2Data + "3.5 0.1 0.2\n3.6 0.1 0.2\n[End]\n3.7 0.1 0.2\n", 1, 9,
     P::AfterEnd},
};

TEST(TouchstoneMalformed, EachIsRefusedAtItsLine) {
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(c.what);
    const TouchstoneRead read = read_touchstone(c.text, c.ports);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().problem, c.problem) << problem_text(read.error().problem);
    EXPECT_EQ(read.error().line, c.line);
    if (*c.word != '\0') {
      EXPECT_EQ(read.error().word, c.word);
    }
  }
}

TEST(TouchstoneMalformed, QuotesAtMostAShortWord) {
  const std::string long_word(500, 'x');
  const TouchstoneRead read = read_touchstone("# MHz S RI R 50 " + long_word + "\n", 1);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().word, long_word.substr(0, kMaxQuotedWord));
}

}  // namespace
}  // namespace pilnet::formats
