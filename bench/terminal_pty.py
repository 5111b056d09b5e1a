#!/usr/bin/env python3
"""What the real terminal costs, counted through a pseudo-terminal of 80x25.

  1. Bytes sent for a change of one 8-cell field: after E and the seven inputs,
     key 2 raises the frequency from 3.50 to 3.52, which changes the frequency
     field alone while the calculations draw nothing.
  2. Time from start to the first complete picture (the end of the first burst
     of output, which is the whole introduction screen), median over the runs.

With --count-writes (needs strace) it also counts the write() calls that
carry each of the two pictures: curses may split one refresh into several.

Usage: bench/terminal_pty.py [PILNET] [--runs N] [--term TERM] [--count-writes]
PILNET defaults to build/pilnet. Not part of the test suite: the figures depend
on the machine and its load.
"""

import argparse
import fcntl
import os
import re
import shutil
import select
import statistics
import struct
import sys
import tempfile
import termios
import time

QUIET = 0.3  # seconds without output that end a burst
INPUTS = ["3.5", "400", "2000", "50", "135", "60", "200"]


class Pilnet:
    def __init__(self, binary, term, trace=None):
        master, slave = os.openpty()
        # The size is set before the program starts, as a terminal window has it.
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": term, "LC_CTYPE": "C.UTF-8"}
        self.started = time.perf_counter()
        pid = os.fork()
        if pid == 0:
            os.close(master)
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            os.close(slave)
            if trace:
                strace = shutil.which("strace")
                os.execve(strace, [strace, "-qq", "-e", "trace=read,write", "-o", trace, binary], env)
            os.execve(binary, [binary], env)
        os.close(slave)
        self.pid = pid
        self.fd = master

    def burst(self, timeout=10.0):
        """Output until QUIET seconds pass without any; the time of its last byte."""
        data = bytearray()
        last = None
        deadline = time.perf_counter() + timeout
        while True:
            wait = QUIET if data else max(0.0, deadline - time.perf_counter())
            ready, _, _ = select.select([self.fd], [], [], wait)
            if not ready:
                return bytes(data), last
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:  # the program ended and closed the terminal
                return bytes(data), last
            if not chunk:
                return bytes(data), last
            data += chunk
            last = time.perf_counter()

    def send(self, text):
        os.write(self.fd, text.encode())

    def finish(self):
        self.send("q")
        self.burst(timeout=2.0)
        _, status = os.waitpid(self.pid, 0)
        os.close(self.fd)
        return os.waitstatus_to_exitcode(status)


def first_picture(pilnet):
    data, last = pilnet.burst()
    if b"AMPLIFIERS" not in data or b"Q(uit program)" not in data:
        sys.exit("no first picture: %r" % data[:200])
    return data, last - pilnet.started


def session(pilnet):
    """E, the seven inputs, then key 2: the first picture and the field change."""
    picture, _ = first_picture(pilnet)
    pilnet.send("E")
    pilnet.burst()
    for value in INPUTS:
        pilnet.send(value + "\r")
        pilnet.burst()
    pilnet.send("2")
    change, _ = pilnet.burst()
    return picture, change, pilnet.finish()


def count_writes(binary, term):
    """write() calls to the terminal before the first key read, and after the last."""
    with tempfile.TemporaryDirectory() as folder:
        trace = os.path.join(folder, "trace")
        session(Pilnet(binary, term, trace))
        calls = [line for line in open(trace) if re.match(r"(read\(0|write\(1),", line)]
    reads = [i for i, line in enumerate(calls) if line.startswith("read(0")]
    first = sum(1 for line in calls[: reads[0]] if line.startswith("write"))
    key_2 = max(i for i in reads if '"2"' in calls[i])
    following = [i for i in reads if i > key_2]
    end = following[0] if following else len(calls)
    change = sum(1 for line in calls[key_2:end] if line.startswith("write"))
    return first, change


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pilnet", nargs="?", default="build/pilnet")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--count-writes", action="store_true")
    args = parser.parse_args()

    picture, change, code = session(Pilnet(args.pilnet, args.term))
    # Only the last digit of "    3.50" differs, so a lean update writes that one
    # cell (row 2, column 34) and puts the cursor back.
    if b"2" not in change:
        sys.exit("key 2 did not change the frequency field: %r" % change)
    print(f"terminal {args.term}")
    print(f"first picture: {len(picture)} bytes")
    print(f"one 8-cell field change (F 3.50 -> 3.52): {len(change)} bytes: {change!r}")
    print(f"exit code after q: {code}")
    if args.count_writes:
        first, changed = count_writes(args.pilnet, args.term)
        print(f"write() calls: first picture {first}, field change {changed}")

    times = []
    for _ in range(args.runs):
        pilnet = Pilnet(args.pilnet, args.term)
        _, seconds = first_picture(pilnet)
        times.append(seconds * 1000)
        pilnet.finish()
    print(
        f"start to first complete picture over {args.runs} runs: median {statistics.median(times):.1f} ms"
        f" (min {min(times):.1f}, max {max(times):.1f})"
    )


if __name__ == "__main__":
    main()
