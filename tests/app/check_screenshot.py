#!/usr/bin/env python3
"""Checks a screenshot of a test wall: a real picture, with the wall's colours where the
camera puts the wall (the middle of the frame) and sky above it.

Usage: check_screenshot.py FILE.png WIDTH HEIGHT [castle|mechas]
With "castle" it checks the shipped Castle level instead: grey stone in the middle of
the frame, and the red of its flags above it. With "mechas" it checks the Mechas
showroom: each body's own armour colour in its column (small teal on the left, medium
orange in the middle, large slate blue on the right), on all three tiers.
Reads the PNG with zlib alone, so it needs nothing but python3. Exits 0 when the picture
passes, 1 with the reasons when it does not.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"unexpected PNG format (depth {depth}, colour type {colour}, interlace {interlace})")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + b) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, rows


# The test walls' four colours as they come out lit, and the sky.
def kind_of(r, g, b):
    if r > 110 and g < 0.55 * r and b < 0.55 * r:
        return "red"
    if r > 110 and g > 0.6 * r and b < 0.45 * r:
        return "yellow"
    if b > 100 and r < 0.55 * b and g < 0.85 * b:
        return "blue"
    if g > 90 and r < 0.7 * g and b < 0.7 * g:
        return "green"
    if b > 150 and b >= g >= r and r > 120:
        return "sky"
    if max(r, g, b) - min(r, g, b) < 30 and 60 < (r + g + b) / 3 < 210:
        return "stone"
    return "other"


def share(rows, x0, x1, y0, y1):
    counts = {}
    for y in range(y0, y1):
        for x in range(x0, x1):
            kind = kind_of(*rows[y][x])
            counts[kind] = counts.get(kind, 0) + 1
    total = (x1 - x0) * (y1 - y0)
    return {kind: count / total for kind, count in counts.items()}


def main():
    path, want_width, want_height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    problems = []
    width, height, rows = read_png(path)
    if (width, height) != (want_width, want_height):
        problems.append(f"the picture is {width} x {height}, not {want_width} x {want_height}")
    else:
        distinct = {pixel for row in rows[::8] for pixel in row[::8]}
        if len(distinct) < 50:
            problems.append(f"the picture is nearly blank ({len(distinct)} distinct colours)")
        if len(sys.argv) > 4 and sys.argv[4] == "castle":
            check_castle(rows, width, height, problems)
        elif len(sys.argv) > 4 and sys.argv[4] == "mechas":
            check_mechas(rows, width, height, problems)
        else:
            check_test_wall(rows, width, height, problems)
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


def check_castle(rows, width, height, problems):
    middle = share(rows, int(width * 0.35), int(width * 0.65), int(height * 0.35), int(height * 0.75))
    if middle.get("stone", 0.0) < 0.4:
        problems.append(f"the middle of the frame is not the castle's stone (stone covers {middle.get('stone', 0.0):.0%})")
    upper = share(rows, int(width * 0.2), int(width * 0.8), 0, int(height * 0.3))
    if upper.get("red", 0.0) < 0.002:
        problems.append("the castle's red flags are not above it")
    print("middle of the frame: " + ", ".join(f"{k} {v:.0%}" for k, v in sorted(middle.items())))


def check_test_wall(rows, width, height, problems):
    # The camera frames the wall in the middle of the frame.
    middle = share(rows, int(width * 0.3), int(width * 0.7), int(height * 0.25), int(height * 0.75))
    wall = {k: v for k, v in middle.items() if k in ("red", "yellow", "blue", "green")}
    if sum(wall.values()) < 0.6:
        problems.append(f"the middle of the frame is not the wall (wall colours cover {sum(wall.values()):.0%})")
    seen = [k for k, v in wall.items() if v >= 0.02]
    if len(seen) < 3:
        problems.append(f"the wall shows too few of its colours in the middle: {sorted(seen)}")
    top = share(rows, 0, width, 0, max(1, int(height * 0.04)))
    if top.get("sky", 0.0) < 0.5:
        problems.append(f"there is no sky above the wall (sky covers {top.get('sky', 0.0):.0%} of the top)")
    print("middle of the frame: " + ", ".join(f"{k} {v:.0%}" for k, v in sorted(middle.items())))


# The three bodies' armour, lit or in shade; apart from the wall colours and the sky.
def armour_of(r, g, b):
    if g > 90 and r < 0.5 * g and 0.75 * g < b < 1.1 * g:
        return "teal"
    if r > 140 and 0.42 * r < g < 0.68 * r and b < 0.35 * r:
        return "orange"
    if 70 < b < 190 and r < 130 and b > 1.3 * r and b > 1.2 * g and r > 0.45 * b:
        return "slate"
    return "other"


def check_mechas(rows, width, height, problems):
    found = []
    for column, armour in enumerate(("teal", "orange", "slate")):
        for tier in range(3):
            x0, x1 = column * width // 3, (column + 1) * width // 3
            y0, y1 = tier * height // 3, (tier + 1) * height // 3
            pixels = sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2) if armour_of(*rows[y][x]) == armour)
            share_seen = pixels / (((x1 - x0) // 2) * ((y1 - y0) // 2))
            found.append(f"{armour} {share_seen:.1%}")
            if share_seen < 0.002:
                problems.append(f"no {armour} mecha in column {column + 1}, tier {tier + 1} ({share_seen:.2%})")
    print("mechas: " + ", ".join(found))


if __name__ == "__main__":
    sys.exit(main())
