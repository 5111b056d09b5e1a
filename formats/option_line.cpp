#include "formats/option_line.hpp"

#include <array>
#include <optional>

#include "formats/data_number.hpp"
#include "formats/words.hpp"

namespace pilnet::formats {
namespace {

template <class T>
struct Named {
  std::string_view name;  // in lower case
  T value;
};

constexpr std::array<Named<FrequencyUnit>, 4> kUnits{{{"hz", FrequencyUnit::Hz},
                                                      {"khz", FrequencyUnit::KHz},
                                                      {"mhz", FrequencyUnit::MHz},
                                                      {"ghz", FrequencyUnit::GHz}}};
constexpr std::array<Named<Parameter>, 3> kParameters{
    {{"s", Parameter::S}, {"y", Parameter::Y}, {"z", Parameter::Z}}};
constexpr std::array<Named<DataFormat>, 3> kFormats{
    {{"ri", DataFormat::RI}, {"ma", DataFormat::MA}, {"db", DataFormat::DB}}};

template <class T, std::size_t N>
std::optional<T> find(const std::array<Named<T>, N>& table, std::string_view lowered) {
  for (const Named<T>& entry : table) {
    if (entry.name == lowered) return entry.value;
  }
  return std::nullopt;
}

std::optional<double> resistance(std::string_view word) {
  const auto value = data_number(word);
  if (const double* r = std::get_if<double>(&value); r != nullptr && *r > 0) return *r;
  return std::nullopt;
}

}  // namespace

std::variant<Options, OptionFault> option_line(std::string_view text) {
  Options o;
  bool have_unit = false, have_parameter = false, have_format = false, have_reference = false;
  const std::vector<std::string_view> list = split_words(text);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string_view word = list[i];
    const std::string lowered = lower_case(word);
    const auto repeated = [&](bool& seen) {
      const bool again = seen;
      seen = true;
      return again;
    };
    if (const auto unit = find(kUnits, lowered)) {
      if (repeated(have_unit)) return OptionFault{TouchstoneProblem::RepeatedOption, lowered};
      o.unit = *unit;
    } else if (const auto parameter = find(kParameters, lowered)) {
      if (repeated(have_parameter)) return OptionFault{TouchstoneProblem::RepeatedOption, lowered};
      o.parameter = *parameter;
    } else if (const auto format = find(kFormats, lowered)) {
      if (repeated(have_format)) return OptionFault{TouchstoneProblem::RepeatedOption, lowered};
      o.format = *format;
    } else if (lowered == "r") {
      if (repeated(have_reference)) return OptionFault{TouchstoneProblem::RepeatedOption, lowered};
      o.reference_ohm.clear();
      while (i + 1 < list.size() && data_number(list[i + 1]).index() == 0) {
        const auto r = resistance(list[++i]);
        if (!r) return OptionFault{TouchstoneProblem::BadReference, std::string(list[i])};
        o.reference_ohm.push_back(*r);
      }
      if (o.reference_ohm.empty()) return OptionFault{TouchstoneProblem::BadReference, "R"};
    } else if (lowered == "h" || lowered == "g") {
      return OptionFault{TouchstoneProblem::UnsupportedParameter, std::string(word)};
    } else if (lowered.ends_with("hz")) {
      return OptionFault{TouchstoneProblem::UnknownUnit, std::string(word)};
    } else {
      return OptionFault{TouchstoneProblem::UnknownOption, std::string(word)};
    }
  }
  return o;
}

double hz_per(FrequencyUnit unit) {
  switch (unit) {
    case FrequencyUnit::Hz:
      return 1;
    case FrequencyUnit::KHz:
      return 1e3;
    case FrequencyUnit::MHz:
      return 1e6;
    case FrequencyUnit::GHz:
      return 1e9;
  }
  return 1e9;
}

}  // namespace pilnet::formats
