"""Every command's JSON against its published schema, every key against the
one naming rule, and no -0 written anywhere: for each example of the manual
page and for designs at the limits of the inputs.

    check_outputs.py PILNET SCHEMA_DIR MANUAL_PAGE

The key rule: snake_case; a number's key ends in its unit (f_mhz, c1_pf) or
names a dimensionless figure (swr, q, turns); a voltage or current says which
(v_peak, i_rms_a); the min, max and centre of a span (and the centre and
worst of a figure) take the unit of the key they stand under. The panel's own texts under "screen" keep the panel's names and
are written as the screen writes them, so they are left out of both checks.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is not installed: skipped")
    sys.exit(77)

PILNET, SCHEMA_DIR, MANUAL = sys.argv[1:4]
# The cases run in a directory of their own, so the program by its full name.
PILNET = os.path.abspath(PILNET)
# With a fourth argument, each document checked is also written there, as
# samples of what the schemas must hold.
SAMPLES = sys.argv[4] if len(sys.argv) > 4 else None

UNITS = ("mhz", "pf", "uh", "ohm", "v", "a", "w", "deg", "mm", "m", "db", "dbc",
         "percent", "kvar")
# Dimensionless figures: ratios, counts, Qs, turns, a gauge, the schema's number.
DIMENSIONLESS = {"swr", "q", "qi", "turns", "turns_quarter", "count", "steps", "points",
                 "unmatched", "n", "margin", "awg", "length_over_diameter", "schema",
                 "q_loaded", "q_stored_energy", "q_needed", "max_q", "loads", "q_l1", "q_l2",
                 "residual_rms", "design_rms", "turns_now", "turns_wanted", "turns_change",
                 "turns_change_quarter", "section"}
# A ratio's figures are dimensionless, whatever they are the ratio of.
RATIOS = {"ratio"}
# The ends of a span, and the like, take the unit of the key they stand under:
# tune_pf {min, max}, efficiency_percent {centre, worst}, a tap's r_apparent_ohm
# at its band's {low, centre, high}.
SPAN_ENDS = {"min", "max", "centre", "worst", "low", "high"}
# Every input and option a result names, by one key in every command: the
# seven design inputs first.
SEVEN = ["f_mhz", "p_w", "v_peak", "r3_ohm", "theta_deg", "beta_deg", "qi"]
OPTIONS = {"from_mhz", "to_mhz", "points", "swr", "steps", "cout_pf", "tune_pf", "load_pf",
           "margin", "conduction_deg", "limit_dbc", "headroom_pf", "max_q", "l1_coil", "l2_coil",
           "l_uh", "diameter_mm",
           "wire_mm", "awg", "pitch_mm", "current_a", "load_file", "file", "q_each"}
KEY = re.compile(r"^[a-z][a-z0-9]*(_[a-z0-9]+)*$")
# A number written -0, -0.0 or -0e0 standing alone in a text, CSV or JSON.
NEGATIVE_ZERO = re.compile(r"(?<![\w.])-0(\.0*)?(e[+-]?\d+)?(?![\w.])")

# Designs at the limits of the inputs, and past them (limited on the way in).
LIMITS = [
    ["0.1", "0.1", "1", "1", "90.001", "0.001", "40"],
    ["35", "1e5", "5e4", "1e4", "175", "88", "999999.9"],
    ["3.5", "400", "2000", "50", "175", "60", "40"],
    ["35", "0.1", "1e19", "1", "135", "60", "200"],
    ["3.5", "400", "1e30", "50", "135", "60", "200"],
    ["0.05", "0", "-5", "0", "200", "-5", "1e7"],
]

failures = []

# The files the commands read, in the directory every case runs in, as the
# manual's examples name them: an antenna measured from 0.05 to 100 MHz, as
# an analyser's program writes it (hertz, one point a line).
WORK = tempfile.mkdtemp(prefix="pilnet-schema-")
with open(os.path.join(WORK, "antenna.s1p"), "w") as f:
    f.write("! an antenna, resonant near 3.6 MHz\n# Hz S RI R 50\n")
    for k in range(201):
        mhz = 0.05 * (2000 ** (k / 200))
        z = complex(40 + 30 * (mhz / 3.6) ** 2, 400 * (mhz / 3.6 - 3.6 / mhz))
        g = (z - 50) / (z + 50)
        f.write(f"{mhz * 1e6!r} {g.real!r} {g.imag!r}\n")
# A tank built as another design, its S11 written by the program itself.
subprocess.run([os.path.abspath(PILNET), "sweep", "3.5", "400", "2000", "50", "140", "60", "150",
                "--from", "2.5", "--to", "5", "--points", "101", "--touchstone",
                os.path.join(WORK, "tank.s1p")], check=True, capture_output=True)


def fail(what, why):
    failures.append(f"{' '.join(what)}: {why}")


def numeric(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def check_keys(what, node, parent=None, path=""):
    if isinstance(node, list):
        for i, item in enumerate(node):
            check_keys(what, item, parent, f"{path}[{i}]")
        return
    if not isinstance(node, dict):
        return
    for key, value in node.items():
        at = f"{path}.{key}" if path else key
        if key == "screen" and not path:
            continue
        if not KEY.match(key):
            fail(what, f"key {at} is not snake_case")
        elif numeric(value):
            ends_in_unit = key in UNITS or any(key.endswith("_" + u) for u in UNITS)
            says_which = key.endswith("v_peak") or key.endswith("i_rms_a")
            span_end = key in SPAN_ENDS and parent is not None and (
                parent in UNITS or any(parent.endswith("_" + u) for u in UNITS))
            if not (ends_in_unit or says_which or span_end or key in DIMENSIONLESS
                    or parent in RATIOS):
                fail(what, f"number {at} has no unit in its key")
        check_keys(what, value, key, at)


def check_inputs(what, inputs):
    """The inputs in the one vocabulary: the design's seven (six where the
    command sets F) in prompt order, then the command's options."""
    keys = list(inputs)
    seven = [k for k in keys if k in SEVEN]
    if len(seven) > 1 and seven != SEVEN[-len(seven):]:
        fail(what, f"inputs {seven} are not the design's in their order")
    for k in keys:
        if k not in SEVEN and k not in OPTIONS:
            fail(what, f"input {k} is no key of the inputs' vocabulary")


def without_screen(text):
    """The JSON text less the screen's own figures."""
    try:
        doc = json.loads(text)
    except ValueError:
        return text
    if isinstance(doc, dict):
        doc.pop("screen", None)
    return json.dumps(doc)


def without_panel(words, text):
    """A design report's text less its panel figures, which mirror the screen."""
    if words[0] != "design":
        return text
    return re.sub(r"The design as the results panel shows it\n(  .*\n)*", "", text)


def run(words):
    r = subprocess.run([PILNET] + words, capture_output=True, text=True, cwd=WORK)
    return r.returncode, r.stdout


def schema_of(command):
    with open(f"{SCHEMA_DIR}/{command}.schema.json") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def manual_examples():
    """Each command line of the manual page: roff's dashes and line joins undone."""
    with open(MANUAL) as f:
        text = f.read().replace("\\-", "-").replace("\\e\n", " ")
    for line in text.splitlines():
        words = line.split()
        if len(words) > 1 and words[0] == "pilnet" and re.match(r"^[a-z]+$", words[1]):
            words = [w for w in words[1:] if w not in (">", "|")]
            # Files beside the report are the file tests' business.
            cut = [i for i, w in enumerate(words) if w in ("--plot", "--touchstone", "--plot-size")]
            for i in sorted(cut, reverse=True):
                del words[i:i + 2]
            yield words


def cases():
    seen = set()
    for words in manual_examples():
        if tuple(words) not in seen:
            seen.add(tuple(words))
            yield words
    for inputs in LIMITS:
        for command in ("design", "sweep", "range"):
            yield [command] + inputs
        yield ["design"] + inputs + ["--l1-coil", "75:2.6mm:2", "--l2-coil", "60:14awg"]
        for command in ("design", "sweep", "range"):
            yield [command] + inputs + ["--load-file", "antenna.s1p"]
        yield ["parts"] + inputs[1:] + ["--load-file", "antenna.s1p", "--only", "80,40,10",
                                        "--conduction", "120", "--tune", "10-250"]
        yield ["fit", "tank.s1p"] + inputs + ["--q-each", "--l1-coil", "75:2.6mm:2"]
        yield ["fit", "tank.s1p"] + inputs + ["--from", "3.5", "--to", "3.55"]
        yield ["bands"] + inputs[1:] + ["--cout", "12"]
        yield ["parts"] + inputs[1:] + ["--cout", "12", "--tune", "10-250", "--conduction", "120",
                                        "--only", "160,20,10", "--steps", "8"]
    # A tune variable too small for 160 m's C1: the band needs a tune padder.
    yield ["parts", "400", "2000", "50", "135", "60", "200", "--tune", "10-100", "--only", "160"]
    # Both coils given by gauge, L1 in two sections, taps near the coils' poles.
    yield ["parts", "400", "2000", "50", "135", "60", "200", "--l1-coil", "100:6.35mm:2+75:14awg",
           "--l2-coil", "60:14awg", "--only", "80,40,20,10"]
    yield ["coil", "0.05", "1000", "--diameter", "5", "--awg", "40", "--current", "0"]
    yield ["coil", "1e4", "0.001", "--diameter", "1000", "--wire", "8", "--spacing", "1"]


validators = {}
checked = 0
for words in cases():
    command = words[0]
    for extra in ([], ["--json"], ["--csv"]):
        if extra and extra[0] in words:
            continue
        code, out = run(words + extra)
        if code not in (0, 2, 3):
            fail(words + extra, f"exit code {code}")
        if code != 0:
            continue
        text = without_screen(out) if extra == ["--json"] else without_panel(words, out)
        if NEGATIVE_ZERO.search(text):
            fail(words + extra, f"writes -0: ...{NEGATIVE_ZERO.search(text).group(0)}...")
        if extra != ["--json"]:
            continue
        if command not in validators:
            validators[command] = schema_of(command)
        doc = json.loads(out)
        if SAMPLES:
            with open(f"{SAMPLES}/{command}{checked}.json", "w") as f:
                f.write(out)
        for error in validators[command].iter_errors(doc):
            fail(words + extra, f"{'/'.join(map(str, error.absolute_path))}: {error.message}")
            break
        check_keys(words + extra, doc)
        check_inputs(words + extra, doc["inputs"])
        checked += 1

if checked < 20:
    fail(["check_outputs"], f"only {checked} documents were checked: the examples were not found")
shutil.rmtree(WORK, ignore_errors=True)
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
