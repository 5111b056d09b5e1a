#!/usr/bin/env python3
"""How long a pilnet run takes, start to end, against /bin/true.

Times `pilnet design <reference> --json` and `pilnet --version`, which draw
nothing and so must not load the drawing module or cairo: each should stay
within 3 times /bin/true. For comparison it also times `sweep --plot` into a
PNG, which loads the module and draws. Each time is the wall clock from
spawning the process (standard output to /dev/null) to its exit. The commands
take turns, round after round, so that the load of a shared machine falls on
all of them alike; the median of the rounds is given, and its ratio to
/bin/true's. With --against, another build's program (an older one, say) is
timed in the same rounds.

Usage: bench/startup_time.py [BUILD_DIR] [--rounds N] [--against PROGRAM]
BUILD_DIR defaults to build. Not part of the test suite; the figures depend
on the machine and its load.
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

REFERENCE = ["3.5", "400", "2000", "50", "135", "60", "200"]


def commands_of(program, label, picture):
    return [
        (f"{label}design --json", [program, "design", *REFERENCE, "--json"]),
        (f"{label}--version", [program, "--version"]),
        (f"{label}sweep --plot x.png", [program, "sweep", *REFERENCE, "--plot", picture]),
    ]


def spawned(argv, null):
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, null, 1)])
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"startup_time: {' '.join(argv)} failed ({os.waitstatus_to_exitcode(status)})")
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--rounds", type=int, default=500)
    parser.add_argument("--warmup", type=int, default=20)
    parser.add_argument("--against", help="another pilnet, timed in the same rounds")
    args = parser.parse_args()

    program = os.path.abspath(os.path.join(args.build, "pilnet"))
    for p in [program] + ([args.against] if args.against else []):
        if not os.access(p, os.X_OK):
            sys.exit(f"startup_time: no program at {p}")

    with tempfile.TemporaryDirectory() as scratch:
        picture = os.path.join(scratch, "sweep.png")
        commands = [("/bin/true", ["/bin/true"])] + commands_of(program, "", picture)
        if args.against:
            commands += commands_of(os.path.abspath(args.against), "against: ", picture)
        null = os.open(os.devnull, os.O_WRONLY)
        times = [[] for _ in commands]
        for round_ in range(args.warmup + args.rounds):
            for i, (_, argv) in enumerate(commands):
                t = spawned(argv, null)
                if round_ >= args.warmup:
                    times[i].append(t)
        os.close(null)

    base = statistics.median(times[0])
    print(f"{'command':<32}{'median':>10}{'x /bin/true':>14}")
    for (name, _), t in zip(commands, times):
        median = statistics.median(t)
        print(f"{name:<32}{median * 1000:>8.2f}ms{median / base:>14.2f}")


if __name__ == "__main__":
    main()
