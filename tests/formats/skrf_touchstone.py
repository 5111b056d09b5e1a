#!/usr/bin/python3
"""Touchstone files written with scikit-rf, for the reader's tests.

  skrf_touchstone.py reader DIR
      A one-port and a reciprocal two-port network of fixed values, written in
      every frequency unit, format and parameter (S, Y, Z), version 1 and 2,
      with a manifest "file ports expected" and, in each expected file, the
      S11 every file must read as: "f_hz re im" a line, at full precision.

  skrf_touchstone.py tank DIR C1_PF L1_UH C2_PF L2_UH Q R1_OHM Z0_OHM FROM_MHZ TO_MHZ POINTS
      S11 at the output of the Pi-L tank with the anode terminated in R1,
      against Z0, each coil in series with its reactance over Q: written in
      MHz, Hz and GHz, RI, MA and DB, version 1 and 2, with a manifest.

scikit-rf writes version 1 S parameters itself (write_touchstone). It writes
neither version 2 nor Y and Z, so those lines are written here from
scikit-rf's own conversions (s2z, s2y) and number forms (complex_2_db, ...):
version 1 with Y and Z normalised to the reference, version 2 in ohms and
siemens, as the format has them.
"""
import os
import sys

import numpy as np

# This scikit-rf predates NumPy 1.24, which dropped the np.complex alias that
# its conversions still use.
if not hasattr(np, "complex"):
    np.complex = complex

import skrf  # noqa: E402
from skrf import mathFunctions as mf  # noqa: E402

UNITS = {"hz": ("Hz", 1.0), "khz": ("kHz", 1e3), "mhz": ("MHz", 1e6), "ghz": ("GHz", 1e9)}
FORMS = {
    "ri": (np.real, np.imag),
    "ma": (mf.complex_2_magnitude, mf.complex_2_degree),
    "db": (mf.complex_2_db, mf.complex_2_degree),
}


def network(f_hz, s, z0):
    return skrf.Network(frequency=skrf.Frequency.from_f(f_hz, unit="hz"), s=s, z0=z0)


def pair(form, value):
    a, b = FORMS[form]
    return "{} {}".format(float(a(value)), float(b(value)))


def parameters(kind, s, z0):
    """The matrices of kind S, Y or Z in ohms and siemens."""
    if kind == "s":
        return s
    if kind == "z":
        return skrf.network.s2z(s, z0)
    return skrf.network.s2y(s, z0)


def normalised(kind, m, r):
    """Version 1's Y and Z, normalised to the one reference r."""
    if kind == "z":
        return m / r
    if kind == "y":
        return m * r
    return m


def data_lines(f_scaled, m, form, order_12_21=False, lower=False):
    lines = []
    for k, f in enumerate(f_scaled):
        if m.shape[1] == 1:
            values = [m[k, 0, 0]]
        elif lower:
            values = [m[k, 0, 0], m[k, 1, 0], m[k, 1, 1]]
        elif order_12_21:
            values = [m[k, 0, 0], m[k, 0, 1], m[k, 1, 0], m[k, 1, 1]]
        else:
            values = [m[k, 0, 0], m[k, 1, 0], m[k, 0, 1], m[k, 1, 1]]
        lines.append(" ".join(["{}".format(float(f))] + [pair(form, v) for v in values]))
    return lines


def write_v1(path, f_hz, s, z0, unit, form, kind):
    ports = s.shape[1]
    if kind == "s":
        ntwk = network(f_hz, s, z0)
        ntwk.frequency.unit = unit
        ntwk.write_touchstone(filename=path, form=form)
        return
    m = normalised(kind, parameters(kind, s, [z0] * ports), z0)
    name, scale = UNITS[unit]
    with open(path, "w") as out:
        out.write("! {} parameters of a {}-port, normalised to R\n".format(kind.upper(), ports))
        out.write("# {} {} {} R {}\n".format(name, kind.upper(), form.upper(), z0))
        out.write("\n".join(data_lines(f_hz / scale, m, form)) + "\n")


def write_v2(path, f_hz, s, refs, unit, form, kind, order_12_21=True, lower=False):
    ports = s.shape[1]
    m = parameters(kind, s, refs)
    name, scale = UNITS[unit]
    head = ["! written from scikit-rf's conversions", "[Version] 2.0",
            "# {} {} {} R {}".format(name, kind.upper(), form.upper(), refs[0]),
            "[Number of Ports] {}".format(ports)]
    if ports == 2:
        head.append("[Two-Port Data Order] {}".format("12_21" if order_12_21 else "21_12"))
    head.append("[Number of Frequencies] {}".format(len(f_hz)))
    if len(set(refs)) > 1:
        head.append("[Reference] " + " ".join(str(r) for r in refs))
    if lower:
        head.append("[Matrix Format] Lower")
    head.append("[Network Data]")
    body = data_lines(f_hz / scale, m, form, order_12_21, lower)
    with open(path, "w") as out:
        out.write("\n".join(head + body + ["[End]"]) + "\n")


def write_expected(path, f_hz, s11):
    with open(path, "w") as out:
        for f, v in zip(f_hz, s11):
            out.write("{} {} {}\n".format(float(f), float(v.real), float(v.imag)))


def reader(directory):
    f_hz = np.linspace(1.8e6, 29.7e6, 7)
    rng = np.random.RandomState(25)
    s1 = (rng.uniform(-0.9, 0.9, (7, 1, 1)) + 1j * rng.uniform(-0.9, 0.9, (7, 1, 1)))
    a = rng.uniform(-0.4, 0.4, (7, 2, 2)) + 1j * rng.uniform(-0.4, 0.4, (7, 2, 2))
    s2 = (a + np.transpose(a, (0, 2, 1))) / 2  # reciprocal
    manifest = []
    write_expected(os.path.join(directory, "s1p.expected"), f_hz, s1[:, 0, 0])
    write_expected(os.path.join(directory, "s2p.expected"), f_hz, s2[:, 0, 0])
    for s, ports in ((s1, 1), (s2, 2)):
        expected = "s{}p.expected".format(ports)
        for unit in UNITS:
            for form in FORMS:
                for kind in ("s", "y", "z"):
                    stem = "{}port-{}-{}-{}".format(ports, kind, form, unit)
                    v1 = stem + "-v1.s{}p".format(ports)
                    write_v1(os.path.join(directory, v1), f_hz, s, 50.0, unit, form, kind)
                    v2 = stem + "-v2.s{}p".format(ports)
                    write_v2(os.path.join(directory, v2), f_hz, s, [50.0] * ports, unit, form,
                             kind)
                    manifest += [(v1, ports, expected), (v2, ports, expected)]
        # Version 2's own forms: a .ts name, the version 1 order, a
        # reference per port, a lower triangle.
        same = [50.0] * ports
        extra = [("ts", same, True, False), ("s{}p".format(ports), same, False, False)]
        if ports == 2:
            extra += [("s2p", [50.0, 75.0], True, False), ("s2p", [50.0, 75.0], True, True)]
        for k, (ext, refs, order_12_21, lower) in enumerate(extra):
            for kind in ("s", "z", "y"):
                name = "{}port-{}-extra{}.{}".format(ports, kind, k, ext)
                write_v2(os.path.join(directory, name), f_hz, s, refs, "mhz", "ri", kind,
                         order_12_21, lower)
                manifest.append((name, ports, expected))
    with open(os.path.join(directory, "manifest"), "w") as out:
        for name, ports, expected in manifest:
            out.write("{} {} {}\n".format(name, ports, expected))


def tank_s11(c1_pf, l1_uh, c2_pf, l2_uh, q, r1, z0, f_hz):
    """The tank seen from its output, the anode terminated in r1."""
    w = 2 * np.pi * f_hz
    x1, x2 = w * l1_uh * 1e-6, w * l2_uh * 1e-6
    z_c1 = 1 / (1j * w * c1_pf * 1e-12)
    z_c2 = 1 / (1j * w * c2_pf * 1e-12)
    z = r1 * z_c1 / (r1 + z_c1) + x1 / q + 1j * x1
    z = z * z_c2 / (z + z_c2) + x2 / q + 1j * x2
    return (z - z0) / (z + z0)


def tank(directory, args):
    c1, l1, c2, l2, q, r1, z0, lo, hi = (float(a) for a in args[:9])
    f_hz = np.linspace(lo * 1e6, hi * 1e6, int(args[9]))
    s = tank_s11(c1, l1, c2, l2, q, r1, z0, f_hz).reshape(-1, 1, 1)
    manifest = []
    for unit in ("mhz", "hz", "ghz"):
        for form in FORMS:
            v1 = "tank-{}-{}-v1.s1p".format(form, unit)
            write_v1(os.path.join(directory, v1), f_hz, s, z0, unit, form, "s")
            v2 = "tank-{}-{}-v2.s1p".format(form, unit)
            write_v2(os.path.join(directory, v2), f_hz, s, [z0], unit, form, "s")
            manifest += [v1, v2]
    with open(os.path.join(directory, "manifest"), "w") as out:
        out.write("\n".join(manifest) + "\n")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "reader":
        reader(sys.argv[2])
    elif len(sys.argv) == 13 and sys.argv[1] == "tank":
        tank(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
