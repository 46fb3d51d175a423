#!/usr/bin/python3
"""quorvel --simulate against an implementation that is not the program's:
colorspacious (Debian's python3-colorspacious), which follows the same
paper, Machado, Oliveira and Fernandes (2009).  Each channel within one
level, once colorspacious's result is clipped to 0..1 as the program clips
it.  Achromatopsia against WCAG 2.2's relative luminance, written here.
Usage: vision_reference.py PATH-TO-QUORVEL"""

import subprocess
import sys

import numpy
from colorspacious import cspace_convert

program = sys.argv[1]
colours = ["#E90425", "#3A7BD5", "#00FF00", "#FF8000", "#7F00FF", "#00FFFF", "#808080", "#123456", "#FFFFFF",
           "#000000", "#C0FFEE", "#A52A2A"]
visions = [("protanopia", "protanomaly", 100), ("deuteranopia", "deuteranomaly", 100),
           ("tritanopia", "tritanomaly", 100)]
for severity in (0, 10, 35, 50, 73, 100):
    for kind in ("protanomaly", "deuteranomaly", "tritanomaly"):
        visions.append(("%s:%d" % (kind, severity), kind, severity))


def simulated(vision, colour):
    out = subprocess.run([program, "--simulate", vision, "--format", "rgb", colour], capture_output=True,
                         text=True, check=True).stdout.strip()
    return [int(v) for v in out[len("rgb("):-1].split(",")]


def encoded(v):
    return 12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055


def linear(v):
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


failures = []
for colour in colours:
    rgb = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    for name, kind, severity in visions:
        want = cspace_convert(rgb, {"name": "sRGB1+CVD", "cvd_type": kind, "severity": severity}, "sRGB1")
        want = numpy.clip(want, 0, 1) * 255
        got = simulated(name, colour)
        if max(abs(g - w) for g, w in zip(got, want)) > 1:
            failures.append("%s as %s: %s, colorspacious %s" % (colour, name, got, [round(w, 2) for w in want]))
    y = 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2])
    grey = encoded(y) * 255
    got = simulated("achromatopsia", colour)
    if max(abs(g - grey) for g in got) > 1:
        failures.append("%s as achromatopsia: %s, luminance's grey %.2f" % (colour, got, grey))
if failures:
    print("FAIL: " + "; ".join(failures[:10]))
    sys.exit(1)
print("ok - %d colours in %d visions within one level of colorspacious" % (len(colours), len(visions) + 1))
