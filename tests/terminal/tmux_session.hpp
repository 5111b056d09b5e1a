// End-to-end tests of the real program: a command run in a pane of a private,
// detached tmux server (its own socket in its own folder, so tests can run in
// parallel and never touch a user's tmux), keys typed into it, the screen read
// back as text or with its colours, and the exit code of the pane.
//
// Every wait polls the pane until its condition holds or the timeout passes;
// nothing sleeps blindly, so a loaded machine makes a test slower, not flaky.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pilnet::e2e {

// One cell as the terminal shows it.
struct CellLook {
  std::string glyph = " ";  // UTF-8
  int fg = -1;              // ANSI colour number 0-255; -1 the terminal's default, -2 RGB
  int bg = -1;
  bool bold = false;
  bool reverse = false;
};

// The PC colour (text 0-15, background 0-7) that a cell shows, counting bold
// base colours as their bright forms, as an 8-colour terminal shows them; -1
// where the cell has the terminal's default or a colour outside the 16.
int pc_text_colour(const CellLook& cell);
int pc_background(const CellLook& cell);

// The rows of `capture-pane -e` output as cells. The colour state carries from
// one row into the next, as tmux writes it.
std::vector<std::vector<CellLook>> parse_styled_capture(std::string_view capture, int columns);

// The text in single quotes for /bin/sh.
std::string shell_quote(std::string_view text);

struct PaneOptions {
  int columns = 80;
  int rows = 25;
  std::string term = "xterm-256color";
  std::string locale = "C.UTF-8";  // LC_CTYPE in the pane
};

class TmuxSession {
 public:
  using Timeout = std::chrono::milliseconds;
  static constexpr Timeout kTimeout{10000};

  using Options = PaneOptions;

  // tmux is on PATH.
  static bool available();

  // Starts a server and runs the /bin/sh command in its one pane, with the
  // session's folder as working directory and TERM and LC_CTYPE as given (LC_ALL
  // unset). The pane stays, dead, after the command ends, to be read.
  explicit TmuxSession(std::string_view shell_command, Options options = {});
  // Ends the server and removes the folder.
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux's names: "E", "Enter", "Escape", "C-c", "NPage", "F1".
  void send_keys(std::initializer_list<std::string_view> keys) const;
  // Characters typed as they stand.
  void type(std::string_view text) const;
  void resize(int columns, int rows) const;
  // Closes the pane as closing a terminal window does: the terminal goes away
  // under the command, which gets SIGHUP. The session and its server end with it.
  void kill_pane() const;

  // The screen as text, one string a row, trailing blanks removed.
  std::vector<std::string> rows() const;
  // Row 1 to the pane's height; empty past the bottom.
  std::string row(int number) const;
  // All rows with their colours, each the pane's full width. tmux reports no
  // colour for the blank cells after a row's last written one (those a terminal
  // clears with the erase escapes): they read as the terminal's default.
  std::vector<std::vector<CellLook>> styled_rows() const;
  // Column and row counted from 1.
  CellLook cell(int column, int row) const;
  // The screen with row numbers, for failure messages.
  std::string dump() const;

  // A tmux format evaluated for the pane, e.g. "#{alternate_on}".
  std::string format(std::string_view tmux_format) const;

  bool wait_until(const std::function<bool()>& condition, Timeout timeout = kTimeout) const;
  bool wait_for_text(std::string_view text, Timeout timeout = kTimeout) const;
  bool wait_for_row(int number, std::string_view text, Timeout timeout = kTimeout) const;
  // The exit code of the pane's command once it has ended; none on timeout.
  std::optional<int> wait_for_exit(Timeout timeout = kTimeout) const;

  // A file in the session's folder, where the command runs.
  std::filesystem::path path(std::string_view name) const { return folder_ / name; }
  std::string read_file(std::string_view name) const;
  bool wait_for_file(std::string_view name, Timeout timeout = kTimeout) const;

 private:
  // Runs tmux with these arguments on this server; its standard output.
  std::string tmux(const std::vector<std::string>& arguments, bool must_succeed = true) const;

  std::filesystem::path folder_;
  Options options_;
};

}  // namespace pilnet::e2e
