#!/usr/bin/env python3
"""Checks a screenshot of the UiGallery scene (src/app/UiGallery.cpp gives the places):
the button panels' colours where the buttons stand, the dark label's ink inside its
rectangle and none on the light panel round it, and the share of the disc that the
radial fill held at 0.3 covers.

Usage: ui_gallery_check.py FILE.png WIDTH HEIGHT
The gallery is laid out on a 1280 x 720 canvas, scaled to the window by the height and
width ratios alike, so places scale by WIDTH / 1280. Exits 0 when the picture passes,
1 with the reasons when it does not.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_screenshot import read_png  # noqa: E402

BACKDROP = (33, 38, 51)


def main():
    path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    w, h, rows = read_png(path)
    problems = []
    if (w, h) != (width, height):
        problems.append(f"the picture is {w} x {h}, not {width} x {height}")
        print("\n".join(problems))
        return 1
    scale = width / 1280.0

    def pixel(x, y):
        """Canvas units from the top left to the picture's pixel (rows from the top)."""
        px, py = int(x * scale), int(y * scale)
        return rows[py][px]

    def near(colour, expected, tolerance):
        return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))

    # Buttons: the panel's white tinted blue, the disabled one dimmed and half see-through.
    blue = (round(0.25 * 255), round(0.55 * 255), round(0.95 * 255))
    dimmed = tuple(round(0.5 * c * 0.6 + 0.5 * b) for c, b in zip(blue, BACKDROP))
    for name, x, expected in (("normal", 40, blue), ("disabled", 670, dimmed)):
        colour = pixel(x + 14, 86 + 32)
        if not near(colour, expected, 14):
            problems.append(f"the {name} button's panel is {colour}, not about {expected}")

    # The dark label: ink inside its rectangle, none on the light panel round it.
    label = (900, 95, 1220, 145)
    inside = outside = 0
    for y in range(86, 154):
        for x in range(890, 1230):
            r, g, b = pixel(x, y)
            dark = r + g + b < 3 * 90
            if label[0] <= x < label[2] and label[1] <= y < label[3]:
                inside += dark
            else:
                outside += dark
    if inside < 150 * scale:
        problems.append(f"the dark label shows only {inside} dark pixels inside its rectangle")
    if outside:
        problems.append(f"{outside} dark pixels lie on the light panel outside the label's rectangle")

    # The radial fill of 0.3 over a disc of radius 63/128 of its 120-unit box.
    filled = 0
    step = 1.0 / scale
    y = 180.0
    while y < 300.0:
        x = 880.0
        while x < 1000.0:
            r, g, b = pixel(x, y)
            filled += g > 140 and r < 140 and b < 160
            x += step
        y += step
    radius = 120 * 63 / 128 * scale
    share = filled / (math.pi * radius * radius)
    if abs(share - 0.3) > 0.03:
        problems.append(f"the radial fill covers {share:.3f} of its disc, not 0.3")

    if problems:
        print("\n".join(problems))
        return 1
    print(f"gallery: buttons, label ink ({inside} pixels) and radial fill ({share:.3f}) as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
