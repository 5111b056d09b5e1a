// Runs a command as a job of its own in the terminal's foreground, as a shell
// with job control starts it: in a process group of its own, which the terminal
// sends its keys to. Only such a job is stopped by SIGTSTP; in the group of a
// pane's first command, which has no parent in its session to continue it, the
// system discards the signal.
#include <signal.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: foreground_job COMMAND [ARGUMENT...]\n", stderr);
    return 2;
  }
  // Handing the terminal over is asked from the background: not a reason to stop.
  signal(SIGTTOU, SIG_IGN);
  if (setpgid(0, 0) != 0 || tcsetpgrp(STDIN_FILENO, getpgrp()) != 0) {
    std::perror("foreground_job");
    return 2;
  }
  signal(SIGTTOU, SIG_DFL);
  execvp(argv[1], argv + 1);
  std::perror(argv[1]);
  return 127;
}
