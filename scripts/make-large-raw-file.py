#!/usr/bin/env python3
"""Writes a made-up raw data file of N points in station order (2 to 4 points a station),
the way road-design exports usually arrive. Usage: make-large-raw-file.py FILE [N]"""
import random
import sys

path = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 32767
rng = random.Random(7)
elements = ["New ROW", "Existing ROW", "New Temp Ease", "New Perm Ease", "Existing Prop Line"]
lines = []
station = 1000.0
while len(lines) < count:
    hundreds, rest = divmod(station, 100)
    text = f"{int(hundreds)}+{rest:05.2f} 1"
    for _ in range(min(rng.randint(2, 4), count - len(lines))):
        offset = rng.choice([-1, 1]) * rng.uniform(20, 80)
        lines.append(f"{len(lines) + 1},incremt,ML-1,{text},{offset:.3f},"
                     f"{512000 + station * 0.8:.4f},{98000 + station * 0.6:.4f},{rng.choice(elements)}")
    station += 25.0
with open(path, "w", newline="") as out:
    out.write("\r\n".join(lines) + "\r\n")
