/*
 * Drives a private tmux server by running the tmux command line once per request. The constructor
 * makes a temporary folder for the server's socket, configuration and error log and starts the one
 * session there; the destructor stops the server, then removes the folder. Keys go in through
 * send-keys and the screen comes back through capture-pane, whose coloured form is parsed into
 * cells with ANSI colours that can be translated to PC colours. The program in the pane runs at
 * its own pace, so the wait functions repeat these queries until a condition holds or time runs
 * out.
 */
#include "tests/terminal/tmux_session.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pilnet::e2e {
namespace {

constexpr std::string_view kSession = "pilnet";
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// PC colour of each ANSI base colour: the PC has red and blue, and brown and
// cyan, the other way round. Kept apart from the program's own table, so that a
// mistake there shows here.
constexpr std::array<int, 8> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The status is the exit code, or 128 plus the signal number if a signal ended the program:
// SIGTERM gives 143.
struct Finished {
  int status;
  std::string output;
};

// Runs the program with its standard input from /dev/null, its standard error
// appended to `errors`, and without TMUX, which would tie it to a tmux the test
// runs in.
Finished run(const std::vector<std::string>& arguments, const std::filesystem::path& errors) {
  int output[2];
  // Close-on-exec keeps the child from inheriting these two descriptors; only the copy made on its
  // standard output survives. A write end left open in a lingering server would hold back the end
  // of file awaited below.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "TMUX=", 5) != 0) env.push_back(*e);
  }
  env.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's own write end must go too, or read would wait forever after the child is done.
  close(output[1]);
  if (spawned != 0) {
    close(output[0]);
    throw std::runtime_error("cannot run " + arguments[0] + ": " + std::strerror(spawned));
  }
  std::string text;
  std::array<char, 4096> buffer;
  // Reads to the end before waitpid: a child with more output than the pipe holds would block in
  // write and not exit.
  for (;;) {
    const ssize_t n = read(output[0], buffer.data(), buffer.size());
    if (n > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(output[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text};
}

// A final newline adds no line, but empty lines inside are kept, so indexes match screen rows:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Applies one SGR sequence's parameters ("1;31", "38;5;208", "") to the look.
void apply_sgr(std::string_view parameters, CellLook& look) {
  std::vector<int> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = parameters.find_first_of(";:", start);
    const std::string_view field = parameters.substr(start, end - start);
    // An empty field counts as 0, so a bare "ESC[m" is a reset.
    values.push_back(field.empty() ? 0 : std::atoi(std::string(field).c_str()));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    if (v == 0) {
      const std::string glyph = look.glyph;
      look = CellLook{};
      look.glyph = glyph;
    } else if (v == 1) {
      look.bold = true;
    } else if (v == 22) {
      look.bold = false;
    } else if (v == 7) {
      look.reverse = true;
    } else if (v == 27) {
      look.reverse = false;
    } else if (v >= 30 && v <= 37) {
      look.fg = v - 30;
    } else if (v >= 90 && v <= 97) {
      look.fg = v - 90 + 8;
    } else if (v == 39) {
      look.fg = -1;
    } else if (v >= 40 && v <= 47) {
      look.bg = v - 40;
    } else if (v >= 100 && v <= 107) {
      look.bg = v - 100 + 8;
    } else if (v == 49) {
      look.bg = -1;
    } else if (v == 38 || v == 48) {
      // 38 and 48 own the parameters after them: 5 and an index, or 2 and three components.
      // Skipping these matters, as the last 1 of "38;5;1" would otherwise turn on bold.
      int& colour = v == 38 ? look.fg : look.bg;
      if (i + 2 < values.size() && values[i + 1] == 5) {
        colour = values[i + 2];
        i += 2;
      } else if (i + 4 < values.size() && values[i + 1] == 2) {
        // -2 stands for a direct colour, apart from -1 for the default; both PC lookups answer -1
        // to it.
        colour = -2;
        i += 4;
      }
    }
  }
}

}  // namespace

// Bright and bold both select the upper eight colours, and having both adds 8 only once:
// foreground 14, or 6 with bold, gives 3 + 8 = 11.
int pc_text_colour(const CellLook& cell) {
  if (cell.fg < 0 || cell.fg > 15) return -1;
  return kPcOfAnsi[static_cast<std::size_t>(cell.fg & 7)] + (cell.fg >= 8 || cell.bold ? 8 : 0);
}

int pc_background(const CellLook& cell) {
  if (cell.bg < 0 || cell.bg > 7) return -1;
  return kPcOfAnsi[static_cast<std::size_t>(cell.bg)];
}

std::vector<std::vector<CellLook>> parse_styled_capture(std::string_view capture, int columns) {
  std::vector<std::vector<CellLook>> rows;
  // Lives outside the row loop because a row may start in the state the previous one ended in.
  CellLook look;
  for (const std::string& line : split_lines(capture)) {
    std::vector<CellLook> row;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
        // A control sequence runs to a final byte from 0x40 to 0x7e. Only those ending in m change
        // the look; one cut off by the end of the line consumes the rest of it.
        std::size_t end = i + 2;
        while (end < line.size() && (line[end] < 0x40 || line[end] > 0x7e)) ++end;
        if (end < line.size() && line[end] == 'm') {
          apply_sgr(std::string_view(line).substr(i + 2, end - i - 2), look);
        }
        i = end + 1;
        continue;
      }
      const std::size_t length = utf8_length(static_cast<unsigned char>(line[i]));
      look.glyph = line.substr(i, length);
      row.push_back(look);
      i += length;
    }
    // Short rows are filled with default cells, not with the last colours seen, and longer ones
    // are cut.
    row.resize(static_cast<std::size_t>(columns));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Within single quotes the shell treats only the quote itself specially, so each one closes the
// string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shell_quote(std::string_view text) {
  std::string quoted = "'";
  for (const char ch : text) {
    if (ch == '\'') {
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

bool TmuxSession::available() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

// Returns once tmux has created the session, which may be before the program has drawn anything,
// so callers wait for text or a file first.
TmuxSession::TmuxSession(std::string_view shell_command, Options options)
    : options_(std::move(options)) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/pilnet-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  {
    // The inner scope closes the file, and so flushes it, before tmux reads it.
    std::ofstream conf(path("tmux.conf"));
    conf << "set -g status off\n"         // all rows for the pane
            "set -g remain-on-exit on\n"  // a dead pane keeps its screen and status
            "set -g default-shell /bin/sh\n";
  }
  // LC_ALL would override LC_CTYPE, and LINES and COLUMNS could override the pane's real size, so
  // all three are dropped. TERM is set here, inside the pane, because tmux gives panes a value of
  // its own.
  const std::string pane_command =
      "exec env -u LC_ALL -u LINES -u COLUMNS TERM=" + shell_quote(options_.term) +
      " LC_CTYPE=" + shell_quote(options_.locale) + " /bin/sh -c " + shell_quote(shell_command);
  // With -c the command starts in the folder, so files it writes under relative names are found by
  // read_file and wait_for_file.
  tmux({"new-session", "-d", "-s", std::string(kSession), "-x", std::to_string(options_.columns),
        "-y", std::to_string(options_.rows), "-c", folder_.string(), pane_command});
}

// Nothing may escape a destructor: a failing kill-server is tolerated, and the catch covers tmux
// not starting at all.
TmuxSession::~TmuxSession() {
  try {
    tmux({"kill-server"}, false);
  } catch (...) {
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// The private socket and configuration keep the user's own tmux server and settings out of the
// tests. The error log is appended to by each command, so an exception's text can include messages
// from earlier ones.
std::string TmuxSession::tmux(const std::vector<std::string>& arguments, bool must_succeed) const {
  std::vector<std::string> command = {
      "tmux", "-u", "-S", path("socket").string(), "-f", path("tmux.conf").string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const Finished finished = run(command, path("tmux-errors"));
  if (must_succeed && finished.status != 0) {
    throw std::runtime_error("tmux " + arguments.front() + " failed: " + read_file("tmux-errors"));
  }
  return finished.output;
}

void TmuxSession::send_keys(std::initializer_list<std::string_view> keys) const {
  std::vector<std::string> arguments = {"send-keys", "-t", std::string(kSession)};
  for (const std::string_view key : keys) arguments.emplace_back(key);
  tmux(arguments);
}

// With -l the text is sent as characters, so "Enter" is five letters here but a key press in
// send_keys.
void TmuxSession::type(std::string_view text) const {
  tmux({"send-keys", "-t", std::string(kSession), "-l", std::string(text)});
}

void TmuxSession::resize(int columns, int rows) const {
  tmux({"resize-window", "-t", std::string(kSession), "-x", std::to_string(columns), "-y",
        std::to_string(rows)});
}

void TmuxSession::kill_pane() const {
  tmux({"kill-pane", "-t", std::string(kSession)});
}

std::vector<std::string> TmuxSession::rows() const {
  return split_lines(tmux({"capture-pane", "-p", "-t", std::string(kSession)}));
}

// Rows count from 1. A number outside the capture gives an empty string, so wait_for_row simply
// keeps polling.
std::string TmuxSession::row(int number) const {
  const std::vector<std::string> all = rows();
  if (number < 1 || number > static_cast<int>(all.size())) return {};
  return all[static_cast<std::size_t>(number - 1)];
}

// -e adds the colour escapes and -N keeps trailing spaces, whose background colours count here.
std::vector<std::vector<CellLook>> TmuxSession::styled_rows() const {
  const std::string capture = tmux({"capture-pane", "-p", "-e", "-N", "-t", std::string(kSession)});
  return parse_styled_capture(capture, std::stoi(format("#{pane_width}")));
}

CellLook TmuxSession::cell(int column, int row) const {
  const auto all = styled_rows();
  if (row < 1 || row > static_cast<int>(all.size())) return {};
  const auto& cells = all[static_cast<std::size_t>(row - 1)];
  if (column < 1 || column > static_cast<int>(cells.size())) return {};
  return cells[static_cast<std::size_t>(column - 1)];
}

std::string TmuxSession::dump() const {
  std::ostringstream text;
  text << "screen:\n";
  int number = 0;
  for (const std::string& line : rows()) {
    ++number;
    text << (number < 10 ? " " : "") << number << "|" << line << "\n";
  }
  return text.str();
}

std::string TmuxSession::format(std::string_view tmux_format) const {
  std::string value =
      tmux({"display-message", "-p", "-t", std::string(kSession), std::string(tmux_format)});
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// again after the last sleep. A slow condition can overrun the deadline.
bool TmuxSession::wait_until(const std::function<bool()>& condition, Timeout timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// Rows are searched one by one, so text that wraps onto the next row is not found.
bool TmuxSession::wait_for_text(std::string_view text, Timeout timeout) const {
  return wait_until(
      [&] {
        for (const std::string& line : rows()) {
          if (line.find(text) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

bool TmuxSession::wait_for_row(int number, std::string_view text, Timeout timeout) const {
  return wait_until([&] { return row(number).find(text) != std::string::npos; }, timeout);
}

// Depends on remain-on-exit in the configuration: the dead pane stays, and tmux can still report
// its status.
std::optional<int> TmuxSession::wait_for_exit(Timeout timeout) const {
  if (!wait_until([&] { return format("#{pane_dead}") == "1"; }, timeout)) return std::nullopt;
  return std::stoi(format("#{pane_dead_status}"));
}

// A file that cannot be opened reads as an empty string.
std::string TmuxSession::read_file(std::string_view name) const {
  std::ifstream in(path(name));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Existence does not mean the content is complete, since a shell creates a redirection's target
// before the command writes. Where that matters, the command should write under another name and
// then rename the file.
bool TmuxSession::wait_for_file(std::string_view name, Timeout timeout) const {
  return wait_until([&] { return std::filesystem::exists(path(name)); }, timeout);
}

}  // namespace pilnet::e2e
