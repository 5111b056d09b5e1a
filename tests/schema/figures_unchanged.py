"""The figures of a few reports as the program wrote them before its keys were
renamed (tests/schema/before/, written by that program), against what it
writes now: every figure must come back, under its new key, to the last bit.
The table below is every key renamed, old to new.

    figures_unchanged.py PILNET BEFORE_DIR
"""

import csv
import io
import json
import re
import subprocess
import sys

PILNET, BEFORE = sys.argv[1:3]
R = ["3.5", "400", "2000", "50", "135", "60", "200"]
SIX = R[1:]

# The reports kept, each with the command that made it then and makes it now.
REPORTS = {
    "design.json": ["design"] + R + ["--json"],
    "sweep.json": ["sweep"] + R + ["--from", "3", "--to", "4", "--points", "11", "--json"],
    "range.json": ["range"] + R + ["--swr", "3", "--steps", "24", "--json"],
    "bands.json": ["bands"] + SIX + ["--only", "160,40,20", "--json"],
    "parts.json": ["parts"] + SIX + ["--only", "160,80,40", "--steps", "12", "--json"],
    "sweep.csv": ["sweep"] + R + ["--from", "3", "--to", "4", "--points", "11", "--csv"],
    "bands.csv": ["bands"] + SIX + ["--only", "160,40,20", "--csv"],
    "parts.csv": ["parts"] + SIX + ["--only", "160,80,40", "--steps", "12", "--csv"],
}

EDGES = {"0": "low", "1": "centre", "2": "high"}
PART = r"(C1|L1|C2|L2)"

# Old key paths (JSON pointers, a list's index as \d+) and the new ones;
# a scale where the unit changed. The first that matches a path renames it.
RENAMES = [
    # Every command's inputs.
    (r"/inputs/F", "/inputs/f_mhz"),
    (r"/inputs/P", "/inputs/p_w"),
    (r"/inputs/V", "/inputs/v_peak"),
    (r"/inputs/R3", "/inputs/r3_ohm"),
    (r"/inputs/THETA", "/inputs/theta_deg"),
    (r"/inputs/BETA", "/inputs/beta_deg"),
    (r"/inputs/QI", "/inputs/qi"),
    (r"/inputs/(tune_pf|load_pf)/0", r"/inputs/\1/min"),
    (r"/inputs/(tune_pf|load_pf)/1", r"/inputs/\1/max"),
    # design
    (r"/values/(C1|C2)", lambda m: f"/values/{m[1].lower()}_pf"),
    (r"/values/(L1|L2)", lambda m: f"/values/{m[1].lower()}_uh"),
    (r"/values/(P1|P2|PLOSS)", lambda m: f"/values/{m[1].lower()}_w"),
    (r"/values/VP", "/values/vp_v_peak"),
    (r"/values/(R1|INPUTZ)", lambda m: f"/values/{m[1].lower()}_ohm"),
    (r"/values/(INPUTA|PHASE)", lambda m: f"/values/{m[1].lower()}_deg"),
    (r"/values/EFF", "/values/eff_percent"),
    (r"/values/Q", "/values/q"),
    (r"/values/(H2|H3)", lambda m: f"/values/{m[1].lower()}_db"),
    (r"/network/efficiency", "/network/efficiency_percent", 100),
    (r"/network/input/R", "/network/z_in/r_ohm"),
    (r"/network/input/X", "/network/z_in/x_ohm"),
    (r"/network/input/Z", "/network/z_in/z_ohm"),
    (r"/network/input/angle_deg", "/network/z_in/angle_deg"),
    (r"/network/" + PART + r"/i_rms", lambda m: f"/network/stress/{m[1].lower()}/i_rms_a"),
    (r"/network/" + PART + r"/(\w+)", lambda m: f"/network/stress/{m[1].lower()}/{m[2]}"),
    (r"/network/load/i_rms", "/network/load/i_rms_a"),
    (r"/network/q/loaded", "/network/q_loaded"),
    (r"/network/q/stored_energy", "/network/q_stored_energy"),
    (r"/network/bandwidth_2to1_mhz/0", "/network/bandwidth_2to1_mhz/min"),
    (r"/network/bandwidth_2to1_mhz/1", "/network/bandwidth_2to1_mhz/max"),
    # sweep: its rows under points
    (r"/(\d+)/(\w+)", r"/points/\1/\2"),
    # range
    (r"/swr", "/inputs/swr"),
    (r"/reference_ohm", "/inputs/r3_ohm"),
    (r"/(L1|L2)", lambda m: f"/{m[1].lower()}_uh"),
    (r"/R1", "/r1_ohm"),
    (r"/loads/(\d+)/R", r"/loads/\1/r_ohm"),
    (r"/loads/(\d+)/X", r"/loads/\1/x_ohm"),
    (r"/loads/(\d+)/(C1|C2)", lambda m: f"/loads/{m[1]}/{m[2].lower()}_pf"),
    (r"/(C1|C2)/(min|max)", lambda m: f"/{m[1].lower()}_pf/{m[2]}"),
    (r"/worst/" + PART + r"/i_rms", lambda m: f"/worst/{m[1].lower()}/i_rms_a"),
    (r"/worst/" + PART + r"/(\w+)", lambda m: f"/worst/{m[1].lower()}/{m[2]}"),
    # bands
    (r"/cout_pf", "/inputs/cout_pf"),
    (r"/bands/(\d+)/name", r"/bands/\1/band"),
    (r"/bands/(\d+)/from", r"/bands/\1/f_mhz/min"),
    (r"/bands/(\d+)/to", r"/bands/\1/f_mhz/max"),
    (r"/bands/(\d+)/centre", r"/bands/\1/f_mhz/centre"),
    (r"/bands/(\d+)/(L1|L2)", lambda m: f"/bands/{m[1]}/{m[2].lower()}_uh"),
    (r"/bands/(\d+)/(C1|C2)/(\w+)", lambda m: f"/bands/{m[1]}/edges/{m[3]}/{m[2].lower()}_pf"),
    (r"/bands/(\d+)/tune_c1/(\w+)", r"/bands/\1/edges/\2/tune_pf"),
    (r"/bands/(\d+)/stress/" + PART + r"/i_rms",
     lambda m: f"/bands/{m[1]}/edges/centre/stress/{m[2].lower()}/i_rms_a"),
    (r"/bands/(\d+)/stress/" + PART + r"/(\w+)",
     lambda m: f"/bands/{m[1]}/edges/centre/stress/{m[2].lower()}/{m[3]}"),
    (r"/tune_c1/(min|max)", r"/tune_pf/\1"),
    # parts
    (r"/bands/(\d+)/f_mhz/low", r"/bands/\1/f_mhz/min"),
    (r"/bands/(\d+)/f_mhz/high", r"/bands/\1/f_mhz/max"),
    (r"/bands/(\d+)/(L1|L2)_uh", lambda m: f"/bands/{m[1]}/{m[2].lower()}_uh"),
    (r"/bands/(\d+)/edges/(\d)/edge", None),  # the edge is the record's key now
    # A flag is a verdict, not a figure: the build sheet's warnings were made to
    # mean something (the anode swing flagged only above V by 1 %).
    (r"/bands/(\d+)/flags/\d+", None),
    (r"/bands/(\d+)/edges/(\d)/(C1|C2)_pf",
     lambda m: f"/bands/{m[1]}/edges/{EDGES[m[2]]}/{m[3].lower()}_pf"),
    (r"/bands/(\d+)/edges/(\d)/(\w+)", lambda m: f"/bands/{m[1]}/edges/{EDGES[m[2]]}/{m[3]}"),
    (r"/bands/(\d+)/(C1|C2)_pf/(min|max)",
     lambda m: f"/bands/{m[1]}/{m[2].lower()}_pf/{m[3]}"),
    (r"/bands/(\d+)/worst/" + PART + r"/i_rms",
     lambda m: f"/bands/{m[1]}/worst/{m[2].lower()}/i_rms_a"),
    (r"/bands/(\d+)/worst/" + PART + r"/(\w+)",
     lambda m: f"/bands/{m[1]}/worst/{m[2].lower()}/{m[3]}"),
    (r"/parts/(tune|load)/i_rms", r"/parts/\1/i_rms_a"),
    (r"/parts/(tune|load)/rate_v", r"/parts/\1/rate_v_peak"),
    (r"/parts/(tune|load)/rate_a", r"/parts/\1/rate_i_rms_a"),
    (r"/parts/(L1|L2)/uh_max", lambda m: f"/parts/{m[1].lower()}/uh"),
    (r"/parts/(L1|L2)/i_rms", lambda m: f"/parts/{m[1].lower()}/i_rms_a"),
    (r"/parts/(L1|L2)/rate_a", lambda m: f"/parts/{m[1].lower()}/rate_i_rms_a"),
    (r"/parts/(L1|L2)/(\w+)", lambda m: f"/parts/{m[1].lower()}/{m[2]}"),
]

# CSV columns renamed: old header to new.
CSV_RENAMES = [
    (r"(L1|L2)_uh", lambda m: f"{m[1].lower()}_uh"),
    (r"(C1|C2)_pf", lambda m: f"{m[1].lower()}_pf"),
    (r"tune_c1_pf", "tune_pf"),
    (r"f_(low|high)_mhz", lambda m: "f_mhz." + {"low": "min", "high": "max"}[m[1]]),
    (r"f_centre_mhz", "f_mhz.centre"),
    (r"(C1|C2)_(low|centre|high)_pf", lambda m: f"edges.{m[2]}.{m[1].lower()}_pf"),
    (r"(C1|C2|tune)_(min|max)_pf", lambda m: f"{m[1].lower()}_pf.{m[2]}"),
    (r"anode_v_peak", "worst.anode_v_peak"),
    (r"(C1|L1|C2|L2)_i_rms", lambda m: f"worst.{m[1].lower()}.i_rms_a"),
    (r"(C1|L1|C2|L2)_(\w+)", lambda m: f"worst.{m[1].lower()}.{m[2]}"),
    (r"h([2-5])_dbc", r"harmonics_dbc.\1.worst_dbc"),
]


def renamed(path, table):
    for rule in table:
        pattern, new = rule[0], rule[1]
        m = re.fullmatch(pattern, path)
        if not m:
            continue
        if new is None:
            return None, 1
        return (new(m) if callable(new) else m.expand(new)), (rule[2] if len(rule) > 2 else 1)
    return path, 1


def leaves(node, path=""):
    if isinstance(node, dict):
        for k, v in node.items():
            yield from leaves(v, f"{path}/{k}")
    elif isinstance(node, list):
        for i, v in enumerate(node):
            yield from leaves(v, f"{path}/{i}")
    else:
        yield path, node


def at(doc, path):
    for part in path.strip("/").split("/"):
        doc = doc[int(part)] if isinstance(doc, list) else doc[part]
    return doc


failures = []
compared = 0
for name, words in REPORTS.items():
    with open(f"{BEFORE}/{name}") as f:
        old = f.read()
    new = subprocess.run([PILNET] + words, capture_output=True, text=True, check=True).stdout
    if name.endswith(".json"):
        now = json.loads(new)
        for path, value in leaves(json.loads(old)):
            target, scale = renamed(path, RENAMES)
            if target is None:
                continue
            try:
                got = at(now, target)
            except (KeyError, IndexError, TypeError):
                failures.append(f"{name}: {path} -> {target}: not in the new report")
                continue
            want = value * scale if isinstance(value, float) else value
            if got != want:
                failures.append(f"{name}: {path} was {want}, {target} is {got}")
            compared += 1
    else:
        old_rows = list(csv.DictReader(io.StringIO(old)))
        new_rows = list(csv.DictReader(io.StringIO(new)))
        if len(old_rows) != len(new_rows):
            failures.append(f"{name}: {len(old_rows)} rows before, {len(new_rows)} now")
            continue
        for before, now in zip(old_rows, new_rows):
            for column, value in before.items():
                if column == "flags":
                    continue  # a verdict, as above
                target, _ = renamed(column, CSV_RENAMES)
                if now.get(target) != value:
                    failures.append(f"{name}: {column} was {value!r}, {target} is {now.get(target)!r}")
                compared += 1

for f in failures[:40]:
    print(f)
print(f"{compared} figures compared, {len(failures)} differ")
sys.exit(1 if failures else 0)
