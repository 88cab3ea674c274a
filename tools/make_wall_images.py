#!/usr/bin/env python3
"""Draws the pixel-art images that the levels' cube walls are built from.

Each image is drawn from simple shapes so it can be changed and redrawn; the
PNGs in assets/levels/ are what the game reads. Transparent pixels become gaps
in the wall. Run from the repository root: tools/make_wall_images.py
"""
import math
from pathlib import Path

from png_writer import write_png

OUT = Path(__file__).resolve().parent.parent / "assets" / "levels"
CLEAR = (0, 0, 0, 0)


def canvas(width, height):
    return [[CLEAR for _ in range(width)] for _ in range(height)]


def rect(img, x0, y0, x1, y1, color):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img[0]), x1)):
            img[y][x] = color


def from_rows(rows, palette):
    return [[palette[ch] for ch in row] for row in rows]


def heart():
    """16 x 14: a red heart with a highlight and a dark outline."""
    rows = [
        "..OOOO....OOOO..",
        ".ORRRRO..ORRRRO.",
        "ORRWWRRooRRRRRRO",
        "ORWWRRRRRRRRRRRO",
        "ORWRRRRRRRRRRRRO",
        "ORRRRRRRRRRRRRRO",
        "ORRRRRRRRRRRRRDO",
        ".ORRRRRRRRRRRDO.",
        "..ORRRRRRRRRDO..",
        "...ORRRRRRRDO...",
        "....ORRRRRDO....",
        ".....ORRRDO.....",
        "......ORDO......",
        ".......OO.......",
    ]
    palette = {
        ".": CLEAR,
        "O": (90, 10, 20, 255),
        "o": (90, 10, 20, 255),
        "R": (220, 30, 50, 255),
        "D": (160, 20, 40, 255),
        "W": (255, 190, 200, 255),
    }
    return from_rows(rows, palette)


def robot():
    """32 x 32: a robot's head with antenna, eyes and a grille mouth."""
    img = canvas(32, 32)
    steel, dark, light = (150, 160, 175, 255), (70, 75, 90, 255), (200, 210, 220, 255)
    rect(img, 15, 1, 17, 6, dark)                       # antenna
    rect(img, 14, 0, 18, 2, (240, 60, 40, 255))         # its light
    rect(img, 5, 6, 27, 28, dark)                       # outline
    rect(img, 6, 7, 26, 27, steel)                      # face plate
    rect(img, 6, 7, 26, 9, light)                       # top shine
    rect(img, 2, 12, 5, 20, dark)                       # ears
    rect(img, 27, 12, 30, 20, dark)
    for ex in (9, 18):                                  # eyes
        rect(img, ex, 11, ex + 5, 16, dark)
        rect(img, ex + 1, 12, ex + 4, 15, (60, 200, 255, 255))
        rect(img, ex + 1, 12, ex + 2, 13, (220, 250, 255, 255))
    rect(img, 9, 19, 23, 24, dark)                      # mouth
    for gx in range(10, 23, 3):
        rect(img, gx, 20, gx + 2, 23, (250, 200, 40, 255))
    rect(img, 10, 28, 22, 31, dark)                     # neck
    return img


def castle():
    """64 x 64: a stone castle with towers, battlements, a gate and flags."""
    w, h = 64, 64
    img = canvas(w, h)
    stone, mortar, shade = (160, 155, 145, 255), (110, 105, 100, 255), (125, 120, 112, 255)
    roof, wood, window = (60, 70, 150, 255), (110, 70, 35, 255), (40, 40, 60, 255)

    def bricks(x0, y0, x1, y1):
        for y in range(y0, y1):
            for x in range(x0, x1):
                row = (y - y0) // 3
                offset = 2 if row % 2 else 0
                is_mortar = (y - y0) % 3 == 2 or (x + offset) % 5 == 4
                img[y][x] = mortar if is_mortar else stone
        rect(img, x1 - 1, y0, x1, y1, shade)

    bricks(10, 30, 54, 64)                              # curtain wall
    for x in range(10, 54, 4):                          # its battlements
        bricks(x, 26, x + 2, 30)
    for tx in (2, 46):                                  # side towers
        bricks(tx, 16, tx + 16, 64)
        for x in range(tx, tx + 16, 4):
            bricks(x, 12, x + 2, 16)
        rect(img, tx + 6, 22, tx + 10, 28, window)
        rect(img, tx + 6, 36, tx + 10, 42, window)
    bricks(24, 8, 40, 30)                               # keep
    for y in range(0, 9):                               # keep roof
        half = y + 1
        rect(img, 32 - half, y, 32 + half, y + 1, roof)
    rect(img, 30, 14, 34, 22, window)
    rect(img, 26, 46, 38, 64, wood)                     # gate with an arch
    for y in range(42, 46):
        half = int(round(math.sqrt(max(0, 36 - (46 - y) ** 2 * 2))))
        rect(img, 32 - half, y, 32 + half, y + 1, wood)
    for x in range(27, 38, 3):                          # gate planks
        rect(img, x, 47, x + 1, 64, (80, 50, 25, 255))
    for fx in (9, 53):                                  # flags on the towers
        rect(img, fx, 2, fx + 1, 12, (60, 40, 30, 255))
        rect(img, fx + 1, 2, fx + 6, 6, (230, 40, 40, 255))
    return img


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("heart", heart), ("robot", robot), ("castle", castle)):
        write_png(OUT / f"{name}.png", draw())
        print(f"wrote {OUT / (name + '.png')}")


if __name__ == "__main__":
    main()
