#include "cli/parse/command_line.hpp"

#include <algorithm>
#include <set>
#include <string_view>

#include "cli/parse/echoed_word.hpp"
#include "console/number_read.hpp"

namespace pilnet::cli {

Argument& Argument::check(Check c) {
  checks.push_back(std::move(c));
  return *this;
}

Argument& Argument::required() {
  must = true;
  return *this;
}

Argument& Argument::optional() {
  must = false;
  return *this;
}

Argument& Argument::excludes(std::string other) {
  excluded.push_back(std::move(other));
  return *this;
}

Argument& Argument::needs(std::string other) {
  needed.push_back(std::move(other));
  return *this;
}

Argument& Argument::short_name(char c) {
  short_letter = c;
  return *this;
}

std::string Argument::written() const {
  return kind == Kind::Positional ? name : "--" + name;
}

CommandLine::CommandLine(std::string name, std::string description)
    : name_(std::move(name)), description_(std::move(description)) {}

Argument& CommandLine::positional(std::string name, std::string help, Setter set) {
  Argument& a = arguments_.emplace_back();
  a.kind = Argument::Kind::Positional;
  a.name = std::move(name);
  a.help = std::move(help);
  a.must = true;
  a.setters.push_back(std::move(set));
  return a;
}

Argument& CommandLine::option(std::string name, std::string value_name, std::string help,
                              Setter set) {
  return option(std::move(name), std::move(value_name), std::move(help),
                std::vector<Setter>{std::move(set)});
}

Argument& CommandLine::option(std::string name, std::string value_name, std::string help,
                              std::vector<Setter> sets) {
  Argument& a = arguments_.emplace_back();
  a.kind = Argument::Kind::Option;
  a.name = std::move(name);
  a.value_name = std::move(value_name);
  a.help = std::move(help);
  a.setters = std::move(sets);
  return a;
}

Argument& CommandLine::flag(std::string name, std::string help, bool& into) {
  Argument& a = arguments_.emplace_back();
  a.kind = Argument::Kind::Flag;
  a.name = std::move(name);
  a.help = std::move(help);
  a.setters.push_back([&into](const std::string&) { into = true; });
  return a;
}

const Argument* CommandLine::long_option(const std::string& name) const {
  for (const Argument& a : arguments_) {
    if (a.kind != Argument::Kind::Positional && a.name == name) return &a;
  }
  return nullptr;
}

const Argument* CommandLine::short_option(char letter) const {
  for (const Argument& a : arguments_) {
    if (a.kind != Argument::Kind::Positional && a.short_letter == letter) return &a;
  }
  return nullptr;
}

std::vector<const Argument*> CommandLine::positionals() const {
  std::vector<const Argument*> p;
  for (const Argument& a : arguments_) {
    if (a.kind == Argument::Kind::Positional) p.push_back(&a);
  }
  return p;
}

namespace {

// The word checked and handed to the argument's setter.
void take(const Argument& a, std::size_t index, const std::string& value) {
  for (const Check& c : a.checks) {
    if (std::string problem = c(value); !problem.empty()) {
      throw UsageError(a.written() + ": " + problem);
    }
  }
  a.setters[index](value);
}

}  // namespace

void CommandLine::parse(std::span<const std::string> words) const {
  const std::vector<const Argument*> slots = positionals();
  std::set<const Argument*> given;
  std::size_t slot = 0;
  bool options_ended = false;
  const auto not_an_option = [this](const std::string& word) {
    return UsageError(name_ + ": " + echoed(word) + " is not an option of " + name_ +
                      " (see pilnet " + name_ + " --help)");
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!options_ended && word == "--") {
      options_ended = true;
      continue;
    }
    // --name, --name=value, -c and -c=value.
    const Argument* option = nullptr;
    std::string_view inline_value;
    bool valued = false;
    if (!options_ended && word.size() > 2 && word.starts_with("--")) {
      const std::size_t equals = word.find('=');
      option = long_option(word.substr(2, equals - 2));
      if (option == nullptr) throw not_an_option(word);
      valued = equals != std::string::npos;
      if (valued) inline_value = std::string_view(word).substr(equals + 1);
    } else if (!options_ended && word.size() >= 2 && word[0] == '-' &&
               (word.size() == 2 || word[2] == '=') && short_option(word[1]) != nullptr) {
      option = short_option(word[1]);
      valued = word.size() > 2;
      if (valued) inline_value = std::string_view(word).substr(3);
    }
    if (option != nullptr) {
      const std::string written = option->written();
      if (option->kind == Argument::Kind::Flag && valued) {
        throw UsageError(written + " takes no value");
      }
      if (!given.insert(option).second) throw UsageError(written + " is given more than once");
      const std::size_t count = option->setters.size();
      if (option->kind == Argument::Kind::Flag) {
        option->setters[0]("");
        continue;
      }
      std::size_t taken = 0;
      if (valued) take(*option, taken++, std::string(inline_value));
      // The next words are the values, whatever they look like ("-abc", "--").
      for (; taken < count; ++taken) {
        if (i + 1 >= words.size()) {
          throw UsageError(written + (count == 1 ? " needs a value"
                                                 : " needs " + std::to_string(count) + " values"));
        }
        take(*option, taken, words[++i]);
      }
      continue;
    }
    // A dash word that is no number is an option, unless it stands where a
    // number belongs: "-inf" for F is a bad F; "-5" is a number anywhere.
    const bool dash_word =
        word.size() > 1 && word.starts_with('-') && !parse_real_any_exponent(word);
    const bool number_slot = slot < slots.size() && slots[slot]->value_name == "NUMBER";
    if (!options_ended && dash_word && !number_slot) throw not_an_option(word);
    if (slot >= slots.size()) {
      throw UsageError(name_ + ": " + echoed(word) + " is one argument too many");
    }
    given.insert(slots[slot]);
    take(*slots[slot++], 0, word);
  }
  for (const Argument& a : arguments_) {
    if (a.must && !given.contains(&a)) throw UsageError(a.written() + " is required");
  }
  for (const Argument& a : arguments_) {
    if (!given.contains(&a)) continue;
    for (const std::string& other : a.excluded) {
      const Argument* o = long_option(other);
      if (o != nullptr && given.contains(o)) {
        throw UsageError(a.written() + " excludes " + o->written());
      }
    }
    for (const std::string& other : a.needed) {
      const Argument* o = long_option(other);
      if (o != nullptr && !given.contains(o)) {
        throw UsageError(a.written() + " requires " + o->written());
      }
    }
  }
}

}  // namespace pilnet::cli
