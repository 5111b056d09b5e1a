#include "formats/touchstone_reader.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "formats/data_number.hpp"
#include "formats/network_record.hpp"
#include "formats/option_line.hpp"
#include "formats/words.hpp"

namespace pilnet::formats {
namespace {

using Complex = std::complex<double>;

// Thrown inside the reader only; read_touchstone turns it into its result.
struct Refusal {
  TouchstoneError error;
};

[[noreturn]] void refuse(std::size_t line, TouchstoneProblem problem, std::string_view word = {}) {
  throw Refusal{{line, problem, quoted(word)}};
}

double number_or_refuse(std::size_t line, std::string_view word) {
  const auto value = data_number(word);
  if (const auto* fault = std::get_if<NumberFault>(&value)) {
    refuse(line,
           *fault == NumberFault::NotFinite ? TouchstoneProblem::NotFinite
                                            : TouchstoneProblem::NotANumber,
           word);
  }
  return std::get<double>(value);
}

// A keyword's value as a whole number from 1, or none.
std::optional<std::size_t> count_of(std::string_view word) {
  std::size_t n = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
  if (error != std::errc() || end != word.data() + word.size() || n == 0) return std::nullopt;
  return n;
}

struct Keyword {
  std::string name;       // lower case, blanks inside as single spaces
  std::string_view rest;  // after the "]", without blanks at either end
};

// A line beginning with "[".
std::optional<Keyword> keyword_of(std::string_view content) {
  const std::size_t close = content.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  Keyword k;
  for (const std::string_view w : split_words(content.substr(1, close - 1))) {
    if (!k.name.empty()) k.name += ' ';
    k.name += lower_case(w);
  }
  k.rest = content_of(content.substr(close + 1));
  return k;
}

struct Number {
  double value;
  std::size_t line;
  std::string_view word;
};

// Where a version 2 file has got to.
enum class Section { Head, Information, Data, Noise, Ended };

class Reader {
 public:
  explicit Reader(std::optional<int> ports_from_name) : name_ports_(ports_from_name) {}

  // Each line with something before its comment, in order.
  void take(std::size_t line, std::string_view content) {
    if (!started_ && start(line, content)) return;
    if (section_ == Section::Information) {
      const auto k = content.front() == '[' ? keyword_of(content) : std::nullopt;
      if (k && k->name == "end information") section_ = Section::Head;
      return;
    }
    if (section_ == Section::Ended) refuse(line, TouchstoneProblem::AfterEnd, content);
    if (reference_wanted_ > 0 && content.front() != '#' && content.front() != '[') {
      take_reference(line, split_words(content));
    } else if (reference_wanted_ > 0) {
      refuse(reference_line_, TouchstoneProblem::BadKeywordValue, "[Reference]");
    } else if (content.front() == '#') {
      take_options(line, content.substr(1));
    } else if (content.front() == '[') {
      take_keyword(line, content);
    } else {
      take_data(line, content);
    }
  }

  Touchstone finish(std::size_t last_line) {
    if (reference_wanted_ > 0) {
      refuse(reference_line_, TouchstoneProblem::BadKeywordValue, "[Reference]");
    }
    if (section_ == Section::Information) {
      refuse(last_line, TouchstoneProblem::MissingKeyword, "[End Information]");
    }
    if (!open_.empty()) refuse(open_line_, TouchstoneProblem::TooFewNumbers, open_.front().word);
    if (out_.points.empty()) refuse(last_line, TouchstoneProblem::NoData);
    if (version_ == 2 && section_ != Section::Ended) refuse(last_line, TouchstoneProblem::NoEnd);
    out_.version = version_;
    out_.ports = layout_.ports;
    out_.unit = options_->unit;
    out_.parameter = options_->parameter;
    out_.format = options_->format;
    out_.reference_ohm = layout_.reference_ohm[0];
    return std::move(out_);
  }

 private:
  // The first line decides the version: 2 begins with [Version]. Whether
  // that took the line.
  bool start(std::size_t line, std::string_view content) {
    started_ = true;
    const auto k = content.front() == '[' ? keyword_of(content) : std::nullopt;
    if (k && k->name == "version") {
      if (k->rest != "2.0" && k->rest != "2.1") {
        refuse(line, TouchstoneProblem::UnsupportedVersion, k->rest);
      }
      version_ = 2;
      seen_.insert(k->name);
      return true;
    }
    if (!name_ports_) refuse(line, TouchstoneProblem::MissingKeyword, "[Version]");
    ports_ = *name_ports_;
    return false;
  }

  void take_options(std::size_t line, std::string_view words) {
    const auto read = option_line(words);
    if (const auto* fault = std::get_if<OptionFault>(&read)) {
      refuse(line, fault->problem, fault->word);
    }
    const Options& o = std::get<Options>(read);
    if (options_) {
      if (o != *options_) refuse(line, TouchstoneProblem::SecondOptionLine, content_of(words));
      return;
    }
    if (version_ == 1 && o.reference_ohm.size() != 1 &&
        o.reference_ohm.size() != static_cast<std::size_t>(*ports_)) {
      refuse(line, TouchstoneProblem::BadReference, words);
    }
    options_ = o;
    options_line_ = line;
  }

  void take_keyword(std::size_t line, std::string_view content) {
    const auto k = keyword_of(content);
    if (!k) refuse(line, TouchstoneProblem::UnknownKeyword, content);
    if (version_ == 1 || k->name == "version") {
      refuse(line, TouchstoneProblem::MisplacedKeyword, content.substr(0, content.find(']') + 1));
    }
    if (!seen_.insert(k->name).second) refuse(line, TouchstoneProblem::RepeatedKeyword, k->name);
    const bool in_data = section_ == Section::Data || section_ == Section::Noise;
    if (in_data && k->name != "noise data" && k->name != "end") {
      refuse(line, TouchstoneProblem::MisplacedKeyword, k->name);
    }
    const auto no_value = [&] {
      if (!k->rest.empty()) refuse(line, TouchstoneProblem::BadKeywordValue, k->rest);
    };
    const auto count = [&] {
      const auto n = count_of(k->rest);
      if (!n) refuse(line, TouchstoneProblem::BadKeywordValue, k->rest);
      return *n;
    };

    if (k->name == "number of ports") {
      const std::size_t n = count();
      if (name_ports_ && n != static_cast<std::size_t>(*name_ports_)) {
        refuse(line, TouchstoneProblem::PortsDisagree, k->rest);
      }
      if (n > 2) refuse(line, TouchstoneProblem::UnsupportedPorts, k->rest);
      ports_ = static_cast<int>(n);
    } else if (k->name == "two-port data order") {
      if (k->rest == "12_21") {
        order_ = TwoPortOrder::N12N21;
      } else if (k->rest == "21_12") {
        order_ = TwoPortOrder::N21N12;
      } else {
        refuse(line, TouchstoneProblem::BadKeywordValue, k->rest);
      }
      order_line_ = line;
    } else if (k->name == "number of frequencies") {
      frequencies_ = count();
    } else if (k->name == "number of noise frequencies") {
      count();
    } else if (k->name == "reference") {
      if (!ports_) refuse(line, TouchstoneProblem::MisplacedKeyword, "[Reference]");
      reference_line_ = line;
      reference_wanted_ = static_cast<std::size_t>(*ports_);
      take_reference(line, split_words(k->rest));
    } else if (k->name == "matrix format") {
      const std::string value = lower_case(k->rest);
      if (value == "full") {
        matrix_ = MatrixFormat::Full;
      } else if (value == "lower") {
        matrix_ = MatrixFormat::Lower;
      } else if (value == "upper") {
        matrix_ = MatrixFormat::Upper;
      } else {
        refuse(line, TouchstoneProblem::BadKeywordValue, k->rest);
      }
    } else if (k->name == "mixed-mode order") {
      refuse(line, TouchstoneProblem::UnsupportedMixedMode);
    } else if (k->name == "begin information") {
      no_value();
      section_ = Section::Information;
    } else if (k->name == "network data") {
      no_value();
      begin_data(line);
      section_ = Section::Data;
    } else if (k->name == "noise data") {
      no_value();
      if (section_ != Section::Data) refuse(line, TouchstoneProblem::MisplacedKeyword, k->name);
      end_data(line);
      section_ = Section::Noise;
    } else if (k->name == "end") {
      no_value();
      if (section_ == Section::Data) end_data(line);
      section_ = Section::Ended;
    } else {
      refuse(line, TouchstoneProblem::UnknownKeyword, content.substr(0, content.find(']') + 1));
    }
  }

  void take_reference(std::size_t line, const std::vector<std::string_view>& words) {
    for (const std::string_view w : words) {
      if (reference_wanted_ == 0) refuse(line, TouchstoneProblem::BadKeywordValue, w);
      const double r = number_or_refuse(line, w);
      if (!(r > 0)) refuse(line, TouchstoneProblem::BadKeywordValue, w);
      reference_.push_back(r);
      --reference_wanted_;
    }
  }

  // The layout of every record, once the keywords before the data are in.
  void begin_data(std::size_t line) {
    if (!options_) refuse(line, TouchstoneProblem::NoOptionLine);
    if (version_ == 2) {
      if (!ports_) refuse(line, TouchstoneProblem::MissingKeyword, "[Number of Ports]");
      if (!frequencies_) refuse(line, TouchstoneProblem::MissingKeyword, "[Number of Frequencies]");
      if (*ports_ == 2 && !order_) {
        refuse(line, TouchstoneProblem::MissingKeyword, "[Two-Port Data Order]");
      }
      if (*ports_ == 1 && order_) {
        refuse(order_line_, TouchstoneProblem::MisplacedKeyword, "[Two-Port Data Order]");
      }
    }
    const auto ports = static_cast<std::size_t>(*ports_);
    layout_.ports = *ports_;
    layout_.order = order_.value_or(TwoPortOrder::N21N12);
    layout_.matrix = matrix_;
    layout_.parameter = options_->parameter;
    layout_.format = options_->format;
    layout_.normalised = version_ == 1;
    if (!reference_.empty()) {
      layout_.reference_ohm = reference_;
    } else if (options_->reference_ohm.size() == 1) {
      layout_.reference_ohm.assign(ports, options_->reference_ohm[0]);
    } else if (options_->reference_ohm.size() == ports) {
      layout_.reference_ohm = options_->reference_ohm;
    } else {
      refuse(options_line_, TouchstoneProblem::BadReference);
    }
    record_size_ = 1 + 2 * static_cast<std::size_t>(pairs_of(layout_));
    in_data_ = true;
  }

  void end_data(std::size_t line) {
    if (!open_.empty()) refuse(open_line_, TouchstoneProblem::TooFewNumbers, open_.front().word);
    if (frequencies_ && out_.points.size() != *frequencies_) {
      refuse(line, TouchstoneProblem::FrequencyCountMismatch);
    }
  }

  void take_data(std::size_t line, std::string_view content) {
    if (version_ == 1) {
      if (noise_) return;
      if (!options_) refuse(line, TouchstoneProblem::NoOptionLine, content);
      if (!in_data_) begin_data(line);
    } else if (section_ == Section::Noise) {
      return;
    } else if (section_ != Section::Data) {
      refuse(line, TouchstoneProblem::DataOutOfPlace, content);
    }

    const std::vector<std::string_view> words = split_words(content);
    if (open_.empty()) {
      const double f = number_or_refuse(line, words[0]);
      if (f < 0) refuse(line, TouchstoneProblem::NegativeFrequency, words[0]);
      if (last_f_ && !(f > *last_f_)) {
        // Version 1 puts a two-port's noise parameters, five numbers a line,
        // after its network data, beginning at a frequency not above the last.
        if (version_ == 1 && layout_.ports == 2 && words.size() == 5) {
          noise_ = true;
          return;
        }
        refuse(line, TouchstoneProblem::FrequencyNotIncreasing, words[0]);
      }
      if (words.size() > record_size_) refuse(line, TouchstoneProblem::TooManyNumbers, content);
      open_line_ = line;
    } else if (open_.size() + words.size() > record_size_) {
      // A line with a whole frequency's numbers of its own means the one
      // before it ended short; otherwise this line runs on too far.
      if (words.size() >= record_size_) {
        refuse(open_line_, TouchstoneProblem::TooFewNumbers, open_.front().word);
      }
      refuse(line, TouchstoneProblem::TooManyNumbers, content);
    }
    for (const std::string_view w : words) open_.push_back({number_or_refuse(line, w), line, w});
    if (open_.size() == record_size_) complete_record();
  }

  void complete_record() {
    std::vector<Complex> values;
    for (std::size_t i = 1; i + 1 < open_.size(); i += 2) {
      if (layout_.format == DataFormat::MA && open_[i].value < 0) {
        refuse(open_[i].line, TouchstoneProblem::NegativeMagnitude, open_[i].word);
      }
      values.push_back(pair_value(layout_.format, open_[i].value, open_[i + 1].value));
    }
    const auto s11 = s11_of(layout_, values);
    if (!s11) refuse(open_line_, TouchstoneProblem::NoS11, open_.front().word);
    const double f = open_.front().value;
    const double f_hz = f * hz_per(options_->unit);
    if (!std::isfinite(f_hz)) refuse(open_line_, TouchstoneProblem::NotFinite, open_.front().word);
    if (frequencies_ && out_.points.size() == *frequencies_) {
      refuse(open_line_, TouchstoneProblem::FrequencyCountMismatch, open_.front().word);
    }
    out_.points.push_back({f_hz, *s11, open_line_});
    last_f_ = f;
    open_.clear();
  }

  std::optional<int> name_ports_;
  bool started_ = false;
  int version_ = 1;
  std::optional<Options> options_;
  std::size_t options_line_ = 0;
  std::optional<int> ports_;
  std::optional<std::size_t> frequencies_;
  std::optional<TwoPortOrder> order_;
  std::size_t order_line_ = 0;
  MatrixFormat matrix_ = MatrixFormat::Full;
  std::vector<double> reference_;
  std::size_t reference_wanted_ = 0;  // resistances of [Reference] still to come
  std::size_t reference_line_ = 0;
  std::set<std::string> seen_;  // keywords
  Section section_ = Section::Head;
  RecordLayout layout_;
  bool in_data_ = false;
  std::size_t record_size_ = 0;  // numbers a frequency takes
  std::vector<Number> open_;     // of the frequency being read
  std::size_t open_line_ = 0;
  std::optional<double> last_f_;  // as written
  bool noise_ = false;            // in a version 1 two-port's noise parameters
  Touchstone out_;
};

std::string_view extension_of(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot + 1);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<int> ports_of_name(std::string_view path) {
  const std::string ext = lower_case(extension_of(path));
  if (ext.size() < 3 || ext.front() != 's' || ext.back() != 'p') return std::nullopt;
  int n = 0;
  const char* first = ext.data() + 1;
  const char* last = ext.data() + ext.size() - 1;
  const auto [end, error] = std::from_chars(first, last, n);
  if (error != std::errc() || end != last || n < 1) return std::nullopt;
  return n;
}

bool touchstone_name(std::string_view path) {
  return ports_of_name(path) || lower_case(extension_of(path)) == "ts";
}

TouchstoneRead read_touchstone(std::string_view text, std::optional<int> ports_from_name) {
  if (ports_from_name && *ports_from_name > 2) {
    return TouchstoneError{0, TouchstoneProblem::UnsupportedPorts, ""};
  }
  Reader reader(ports_from_name);
  std::size_t line = 0;
  try {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++line;
      const std::string_view content = content_of(text.substr(start, end - start));
      if (!content.empty()) reader.take(line, content);
      start = end + 1;
    }
    return reader.finish(line);
  } catch (const Refusal& r) {
    return r.error;
  }
}

TouchstoneRead read_touchstone_file(const std::string& path) {
  if (!touchstone_name(path)) return TouchstoneError{0, TouchstoneProblem::NotTouchstoneName, ""};
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return TouchstoneError{0, TouchstoneProblem::CannotRead, std::strerror(errno)};
  std::string text;
  char buffer[65536];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, got);
    if (text.size() > kMaxTouchstoneBytes) {
      return TouchstoneError{0, TouchstoneProblem::TooLarge, ""};
    }
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) {
    return TouchstoneError{0, TouchstoneProblem::CannotRead, std::strerror(errno)};
  }
  return read_touchstone(text, ports_of_name(path));
}

}  // namespace pilnet::formats
