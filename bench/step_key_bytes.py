#!/usr/bin/env python3
"""Bytes the program sends to a terminal after a step key, against the least
that the changed cells strictly need.

Runs pilnet in an 80x25 pseudo-terminal, enters the reference design, presses
the design menu's step keys in turn (or, with --tuneup, opens the tune-up
screen and presses its step keys) and counts the bytes of each update. The
least each update can be is worked out by bench's changed_cells tool from the
pictures before and after the same key. Prints one line per key and the
medians.

Usage: bench/step_key_bytes.py [BUILD_DIR] [--term TERM] [--rounds N] [--tuneup]
BUILD_DIR defaults to build. Not part of the test suite.
"""

import argparse
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_pty import INPUTS, Pilnet, first_picture  # noqa: E402

KEYS = "2143658709"  # each step and its undoing
TUNEUP_KEYS = "21436587090POPZX"  # the same on the tune-up screen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--tuneup", action="store_true", help="step keys of the tune-up screen")
    args = parser.parse_args()

    keys = (TUNEUP_KEYS if args.tuneup else KEYS) * args.rounds
    first = "y" if args.tuneup else ""
    tool = os.path.join(args.build, "bench", "changed_cells")
    least = [int(line.split()[3]) for line in subprocess.run(
        [tool, keys, first], check=True, capture_output=True, text=True).stdout.splitlines()]

    pilnet = Pilnet(os.path.join(args.build, "pilnet"), args.term)
    first_picture(pilnet)
    pilnet.send("E")
    pilnet.burst()
    for value in INPUTS:
        pilnet.send(value + "\r")
        pilnet.burst()
    if first:
        pilnet.send(first)
        pilnet.burst()
    sent = []
    for key in keys:
        pilnet.send(key)
        data, _ = pilnet.burst()
        sent.append(len(data))
    code = pilnet.finish()

    print(f"terminal {args.term}, exit code {code}")
    print("key  sent  least  ratio")
    for key, s, n in zip(keys, sent, least):
        print(f"  {key}  {s:4d}  {n:5d}  {s / n:5.2f}")
    ratios = [s / n for s, n in zip(sent, least)]
    print(f"median sent {statistics.median(sent)} bytes, median least {statistics.median(least)} bytes,"
          f" median ratio {statistics.median(ratios):.2f} (max {max(ratios):.2f})")


if __name__ == "__main__":
    main()
