// Random keys through whole sessions of the program: every byte value, the
// two-code keys, menu letters and digits, numbers typed at the prompts (also
// pasted with Tabs between them, with characters the console cannot show, and
// long lines taken back with Backspace and Esc), suspensions, and now and then
// the break key. The program is restarted whenever it ends, until the keys of a
// seed are used up. Whatever is pressed, it must not crash (the sanitizer build
// checks the memory), must draw only on its 80x25 grid, must always show the
// end of a line being typed, and may end only through Q (exit code 0, blank
// screen) or the break key (code 255).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/curses_keys.hpp"
#include "console/program_end.hpp"
#include "console/scripted_terminal.hpp"

namespace pilnet::testing {
namespace {

constexpr std::size_t kKeysPerSeed = 50000;

// ---- where the program is: told by the menu line of the presented picture ----

enum class Place { Introduction, NotesPage1, NotesPage2, DataEntry, DesignMenu, TuneUp, Other };
constexpr std::size_t kPlaces = 7;

constexpr std::array<const char*, kPlaces> kPlaceNames = {
    "introduction", "notes page 1", "notes page 2", "data entry",
    "design menu",  "tune-up",      "other"};

const char* name(Place place) {
  return kPlaceNames[static_cast<std::size_t>(place)];
}

// Only the stable start of each menu line is matched, so that the screens may
// grow more keys without the test changing.
Place place_of(const Screen& screen) {
  const std::string row = screen.row_text(Screen::kRows);
  const auto starts = [&row](std::string_view text) { return row.starts_with(text); };
  if (starts(" E(nter data now),  B(ack to introduction)")) return Place::NotesPage2;
  if (starts(" E(nter data now),")) return Place::Introduction;
  if (starts(" M(ore notes),")) return Place::NotesPage1;
  if (starts(" Enter ")) return Place::DataEntry;  // every one of the seven prompts
  if (starts(" Hit F,0,V,E,P,L,I to change data.")) return Place::DesignMenu;
  if (row.find("M(ain program),") != std::string::npos) return Place::TuneUp;
  return Place::Other;  // e.g. a prompt row scrolled empty by an unreadable line
}

bool on_grid(int column, int row) {
  return column >= 1 && column <= Screen::kColumns && row >= 1 && row <= Screen::kRows;
}

// A scripted terminal that also notes every picture the program waits on, and
// what a suspended program would show again when continued.
class WatchedTerminal : public ScriptedTerminal {
 public:
  void present(const Screen& screen) override {
    ScriptedTerminal::present(screen);
    ++visits[static_cast<std::size_t>(place_of(screen))];
    if (!on_grid(screen.cursor_column(), screen.cursor_row())) ++cursor_off_grid;
    if (!shows_the_typed_line(screen)) ++typed_line_hidden;
  }

  Key read_key() override {
    const Key key = ScriptedTerminal::read_key();
    erased_ =
        key.kind == Key::Kind::Character && (key.code == kKeyBackspace || key.code == kKeyEscape);
    return key;
  }

  const Console* console = nullptr;
  std::array<long, kPlaces> visits{};
  long cursor_off_grid = 0;
  long typed_line_hidden = 0;  // pictures whose prompt row did not end as the line
  long stale_redraws = 0;      // continued, a picture other than the program's

 protected:
  // The picture a real terminal draws again is the last one presented: it must
  // be what the program has drawn, the cursor included.
  void continued(const Screen& drawn_again) override {
    if (!(drawn_again == console->screen())) ++stale_redraws;
  }

 private:
  // The prompt row before the cursor ends with the line being typed, or is the
  // end of it; after Backspace or Esc some of a line still there is in sight.
  bool shows_the_typed_line(const Screen& screen) const {
    const std::string_view line = console->typed_line();
    if (line.empty()) return true;
    const std::string before = screen.row_text(screen.cursor_row())
                                   .substr(0, static_cast<std::size_t>(screen.cursor_column() - 1));
    if (!before.ends_with(line) && !line.ends_with(before)) return false;
    return !erased_ || !before.empty();
  }

  bool erased_ = false;
};

// ---- the keys ----

// Q or q, typed or as the second code of a two-code key, which is upper-cased
// and tested like a character (81 is Page Down, 113 Alt-F10).
bool is_quit(Key key) {
  return key.kind != Key::Kind::Break && (key.code == 'Q' || key.code == 'q');
}

// Numbers a designer types, and the edges of what can be stored or read.
constexpr std::array<std::string_view, 24> kTypical = {
    "3.5", "400", "2000", "50",  "135", "60",  "200",   "14.2", "1500", "3000", "75",  "120",
    "30",  "150", "7",    "1e3", "28",  "100", "2.5E2", "90",   "0.5",  "1000", "250", "45"};
constexpr std::array<std::string_view, 26> kExtremes = {
    "0",        "-0",     "-100",   "0.1",     "35",     "90.001", "0.001", "88",    "175",
    "999999.9", "2e6",    "1e38",   "1.7e38",  "1.8e38", "1e39",   "-1e39", "1e-38", "1e-39",
    "3e-45",    "1e4932", "1e4933", "1e-4950", "1e4999", "5.",     ".5",    "-."};
constexpr std::array<std::string_view, 14> kGarbage = {"abc",  "1.2.3", "--5", "1e",      "e5",
                                                       "0x10", "$FF",   "1,5", "3.5MHz",  "+-1",
                                                       "1e+",  "E",     "..",  "\xdd\xb0"};

// PC second codes of the keys without a character.
constexpr std::array<std::uint8_t, 22> kPcKeys = {
    kKeyUp,     kKeyDown,     kKeyLeft,   kKeyRight,  kKeyHome,   kKeyEnd,
    kKeyPageUp, kKeyPageDown, kKeyInsert, kKeyDelete, kKeyF1,     kKeyF1 + 1,
    kKeyF1 + 2, kKeyF1 + 3,   kKeyF1 + 4, kKeyF1 + 5, kKeyF1 + 6, kKeyF1 + 7,
    kKeyF1 + 8, kKeyF1 + 9,   kKeyF11,    kKeyF12};

// Every menu's letters but Q, which comes only from the random bytes and keys.
constexpr std::string_view kMenuLetters = "BEFILOPVYMRXZ";

// A fixed-seed key stream. std::mt19937 gives the same numbers everywhere; the
// mapping onto choices is our own modulo, as the library distributions differ.
class KeyMix {
 public:
  explicit KeyMix(std::uint32_t seed) : rng_(seed) {}

  std::vector<Key> keys(std::size_t at_least) {
    while (keys_.size() < at_least) event();
    return keys_;
  }
  // The keys before which the program is suspended and continued, in order.
  const std::vector<std::size_t>& suspensions() const { return suspensions_; }

 private:
  // Q would end most sessions within a few hundred keys; of the quit keys the
  // mix draws, one in this many is kept so that sessions get deep.
  static constexpr std::uint32_t kQuitKept = 5;

  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }
  template <typename T, std::size_t N>
  T pick(const std::array<T, N>& from) {
    return from[below(N)];
  }
  char printable() { return static_cast<char>(33 + below(94)); }

  void add(Key key) {
    if (is_quit(key) && below(kQuitKept) != 0) return;
    keys_.push_back(key);
  }
  void add(char ch) { add(Key::character(static_cast<std::uint8_t>(ch))); }
  void add(std::string_view text) {
    for (const char ch : text) add(ch);
  }

  // Weights out of 10000.
  void event() {
    const std::uint32_t roll = below(10000);
    if (roll < 1500) return add(Key::character(static_cast<std::uint8_t>(below(256))));
    if (roll < 2000) return add(Key::extended(pick(kPcKeys)));
    if (roll < 2300) return add(Key::extended(static_cast<std::uint8_t>(below(256))));
    if (roll < 4800) return add(static_cast<char>('0' + below(10)));
    if (roll < 6800) return menu_letter();
    if (roll < 8500) return number_line();
    if (roll < 9350) return editing_key();
    if (roll < 9450) return pasted_row();
    if (roll < 9550) return unshowable_in_number();
    if (roll < 9600) return suspensions_.push_back(keys_.size());
    if (roll < 9994) return add(' ');
    if (roll < 9995) return long_line();
    if (roll < 9996) return long_line_taken_back();
    return add(Key::brk());
  }

  void menu_letter() {
    const char letter = kMenuLetters[below(kMenuLetters.size())];
    add(below(2) != 0 ? letter : static_cast<char>(letter + ('a' - 'A')));
  }

  void editing_key() {
    static constexpr std::string_view kEditing = "\b\x1b\r\t\n";
    add(kEditing[below(kEditing.size())]);
  }

  std::string random_number() {
    std::string text;
    if (below(4) == 0) text += below(2) != 0 ? '-' : '+';
    const std::uint32_t digits = 1 + below(12);
    const std::uint32_t point = below(digits + 2);  // past the end: no point
    for (std::uint32_t i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += static_cast<char>('0' + below(10));
    }
    if (below(3) == 0) {
      text += below(2) != 0 ? 'e' : 'E';
      if (below(2) != 0) text += '-';
      text += std::to_string(below(8) == 0 ? below(5200) : below(60));
    }
    return text;
  }

  std::string garbage() {
    if (below(2) != 0) return std::string(pick(kGarbage));
    std::string text(1 + below(10), ' ');
    for (char& ch : text) ch = below(8) == 0 ? static_cast<char>(128 + below(128)) : printable();
    return text;
  }

  // What is typed at a prompt, ended by Enter. A leading blank or Enter ends
  // whatever the random keys before it left on the line.
  void number_line() {
    if (below(2) != 0) add(below(2) != 0 ? ' ' : '\r');
    if (below(8) == 0) {
      add("9x");
      add("\b\b");
    }
    if (below(12) == 0) {
      add(garbage());
      add('\x1b');
    }
    const std::uint32_t kind = below(100);
    if (kind < 40) {
      add(pick(kTypical));
    } else if (kind < 60) {
      add(random_number());
    } else if (kind < 75) {
      add(pick(kExtremes));
    } else if (kind < 88) {
      add(garbage());
    } else {  // several on one line: the rest waits for the next prompt
      add(random_number());
      add(' ');
      add(pick(kTypical));
      add("  ");
      add(pick(kTypical));
    }
    add('\r');
  }

  // Longer than a typed line may be, so the echo scrolls the prompt row and the
  // line is cut at its limit.
  void long_line() {
    const std::uint32_t length = Console::kMaxLineLength + 1 + below(130);
    const bool digits = below(2) != 0;
    for (std::uint32_t i = 0; i < length; ++i) {
      add(digits ? static_cast<char>('0' + below(10)) : below(6) == 0 ? ' ' : printable());
    }
    add(below(4) == 0 ? '\x1b' : '\r');
  }

  // A row of a spreadsheet pasted at a prompt: numbers with Tabs between them.
  void pasted_row() {
    const std::uint32_t count = 2 + below(7);
    for (std::uint32_t i = 0; i < count; ++i) {
      if (i > 0) add(below(6) == 0 ? "\t\t" : "\t");
      add(pick(kTypical));
    }
    add('\r');
  }

  // A number with a character the console cannot show in it (a CJK character,
  // an emoji, anything of Unicode beyond Latin-1), as the real terminal
  // decodes it.
  void unshowable_in_number() {
    static constexpr std::array<std::uint32_t, 5> kOutside = {0x4E2D, 0x1F600, 0x20AC, 0x3000,
                                                              0xFFFD};
    const std::uint32_t ch = below(2) != 0 ? pick(kOutside) : 0xA0 + below(0x30000 - 0xA0);
    add(pick(kTypical).substr(0, 1));
    add(decode_curses_input(CursesInput::Character, ch).value());
    add(pick(kTypical));
    add('\r');
  }

  // Digits enough to scroll the prompt row, some of them taken back with
  // Backspace, perhaps more typed, and the line ended or erased with Esc.
  void long_line_taken_back() {
    const std::uint32_t length = 40 + below(Console::kMaxLineLength);
    for (std::uint32_t i = 0; i < length; ++i) add(static_cast<char>('0' + below(10)));
    add(std::string(1 + below(length + 10), '\b'));
    if (below(2) != 0) add(std::string(below(90), '7'));
    add(below(3) == 0 ? "\x1b" : "");
    add('\r');
  }

  std::mt19937 rng_;
  std::vector<Key> keys_;
  std::vector<std::size_t> suspensions_;
};

std::string describe(Key key) {
  std::ostringstream out;
  switch (key.kind) {
    case Key::Kind::Character:
      out << "character " << int{key.code};
      break;
    case Key::Kind::Extended:
      out << "extended " << int{key.code};
      break;
    case Key::Kind::Break:
      out << "break";
      break;
  }
  return out.str();
}

bool colours_in_range(const Screen& screen) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (screen.at(c, r).fg > 15 || screen.at(c, r).bg > 7) return false;
    }
  }
  return true;
}

bool blank_grey(const Screen& screen) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (!(screen.at(c, r) == Cell{' ', 7, 0})) return false;
    }
  }
  return screen.cursor_column() == 1 && screen.cursor_row() == 1;
}

// ---- the test ----

class RandomKeys : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomKeys, EndOnlyByQuitOrBreakAndDrawOnlyOnTheGrid) {
  const std::uint32_t seed = GetParam();
  KeyMix mix(seed);
  const std::vector<Key> keys = mix.keys(kKeysPerSeed);
  const std::vector<std::size_t>& suspensions = mix.suspensions();

  std::array<long, kPlaces> visits{};
  long sessions = 0, by_quit = 0, by_break = 0, suspended = 0;
  std::size_t next = 0;
  while (next < keys.size()) {
    ++sessions;
    WatchedTerminal term;
    auto suspension = std::lower_bound(suspensions.begin(), suspensions.end(), next);
    for (std::size_t i = next; i < keys.size(); ++i) {
      for (; suspension != suspensions.end() && *suspension == i; ++suspension) term.suspend();
      term.press(keys[i]);
    }
    Console con{term};
    term.console = &con;
    DesignState state;
    const auto where = [&](std::size_t key_index) {
      std::ostringstream out;
      out << "seed " << seed << ", session " << sessions << " from key " << next << ", key "
          << key_index;
      return out.str();
    };

    const auto keys_used = [&] { return (keys.size() - next) - term.keys_left(); };

    bool ended = false;
    int code = -1;
    try {
      code = run_program(con, state);
      ended = true;
    } catch (const ScriptExhausted&) {
    } catch (const std::exception& e) {
      FAIL() << where(next + keys_used() - 1) << ": " << e.what();
    }
    const std::size_t used = keys_used();
    ASSERT_GT(used, 0U) << where(next);
    const std::size_t last = next + used - 1;
    for (std::size_t p = 0; p < kPlaces; ++p) visits[p] += term.visits[p];

    ASSERT_EQ(con.screen().off_grid_writes(), 0) << where(last);
    ASSERT_EQ(term.cursor_off_grid, 0) << where(last);
    ASSERT_EQ(term.typed_line_hidden, 0) << where(last);
    ASSERT_EQ(term.stale_redraws, 0) << where(last);
    suspended += term.suspensions();
    ASSERT_TRUE(on_grid(con.screen().cursor_column(), con.screen().cursor_row())) << where(last);
    ASSERT_TRUE(colours_in_range(con.screen())) << where(last);
    if (ended) {
      const Key key = keys[last];
      if (code == kExitQuit) {
        ++by_quit;
        ASSERT_TRUE(is_quit(key)) << where(last) << ": ended by " << describe(key);
        ASSERT_TRUE(blank_grey(con.screen())) << where(last);
      } else {
        ++by_break;
        ASSERT_EQ(code, kExitBreak) << where(last);
        ASSERT_EQ(key.kind, Key::Kind::Break) << where(last) << ": ended by " << describe(key);
      }
    }
    next += used;
  }

  std::ostringstream summary;
  summary << "seed " << seed << ": " << keys.size() << " keys, " << sessions << " sessions ("
          << by_quit << " ended by Q, " << by_break << " by break, the last cut off by the end "
          << "of the keys), " << suspended << " suspensions; pictures waited on:";
  for (std::size_t p = 0; p < kPlaces; ++p) summary << ' ' << kPlaceNames[p] << ' ' << visits[p];
  std::cout << summary.str() << '\n';
  RecordProperty("keys", static_cast<int>(keys.size()));
  RecordProperty("sessions", static_cast<int>(sessions));
  RecordProperty("ended_by_quit", static_cast<int>(by_quit));
  RecordProperty("ended_by_break", static_cast<int>(by_break));

  // Both endings are reached, so their checks above were exercised.
  EXPECT_GT(by_quit, 0) << summary.str();
  EXPECT_GT(by_break, 0) << summary.str();
  EXPECT_GT(suspended, 0) << summary.str();
  for (const Place place : {Place::Introduction, Place::NotesPage1, Place::NotesPage2,
                            Place::DataEntry, Place::DesignMenu, Place::TuneUp}) {
    EXPECT_GT(visits[static_cast<std::size_t>(place)], 0) << name(place) << "; " << summary.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Values(1U, 17U, 4242U, 90001U, 2718281U),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace pilnet::testing
