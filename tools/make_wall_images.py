#!/usr/bin/env python3
"""Draws the pixel-art images that the levels' cube walls are built from, and
writes each level's file beside its picture.

Each image is drawn from simple shapes so it can be changed and redrawn; the
PNGs and JSON files in assets/levels/ are what the game reads (LEVELS below
lists them in play order, as assets/GameStart/LevelsController.json does). Transparent
pixels become gaps in the wall. Run from the repository root:
tools/make_wall_images.py
"""
import json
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


# ---------------------------------------------------------------- more shapes


def ellipse(img, cx, cy, rx, ry, color, y_min=None, y_max=None):
    """Every pixel whose centre lies inside the ellipse (and between y_min and y_max)."""
    for y in range(len(img)):
        if (y_min is not None and y < y_min) or (y_max is not None and y > y_max):
            continue
        for x in range(len(img[0])):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                img[y][x] = color


def circle(img, cx, cy, r, color):
    ellipse(img, cx, cy, r, r, color)


def polygon(img, points, color):
    """Every pixel whose centre lies inside the polygon (even-odd rule)."""
    ys = [p[1] for p in points]
    for y in range(max(0, int(min(ys))), min(len(img), int(max(ys)) + 1)):
        py = y + 0.5
        xs = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 <= py < y1) or (y1 <= py < y0):
                xs.append(x0 + (py - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(max(0, int(math.ceil(a - 0.5))), min(len(img[0]), int(math.floor(b - 0.5)) + 1)):
                img[y][x] = color


def line(img, x0, y0, x1, y1, color, width=1.0):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        circle(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2.0, color) if width > 1 else None
        if width <= 1:
            x, y = int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t)
            if 0 <= y < len(img) and 0 <= x < len(img[0]):
                img[y][x] = color


def outline(img, color):
    """Rings everything drawn with color, one pixel wide, where it meets the clear sky."""
    h, w = len(img), len(img[0])
    ring = []
    for y in range(h):
        for x in range(w):
            if img[y][x][3] != 0:
                continue
            if any(0 <= y + dy < h and 0 <= x + dx < w and img[y + dy][x + dx][3] != 0 and img[y + dy][x + dx] != color
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                ring.append((x, y))
    for x, y in ring:
        img[y][x] = color


def shade(color, factor):
    return tuple(min(255, max(0, int(round(c * factor)))) for c in color[:3]) + (255,)


# ---------------------------------------------------------------- the pictures


def mushroom():
    """20 x 20: a red toadstool with white spots on a cream stem."""
    img = canvas(20, 20)
    red, white, cream, gill = (215, 40, 45, 255), (250, 250, 245, 255), (240, 228, 200, 255), (200, 170, 140, 255)
    ellipse(img, 10, 9.5, 10, 8.5, red, y_max=9)
    ellipse(img, 10, 9.5, 10, 8.5, shade(red, 0.8), y_min=7, y_max=9)
    rect(img, 2, 10, 18, 11, gill)
    rect(img, 7, 11, 13, 20, cream)
    rect(img, 12, 11, 13, 20, shade(cream, 0.85))
    rect(img, 8, 14, 9, 16, (70, 45, 35, 255))                 # a little door
    for cx, cy, r in ((5, 5, 1.6), (10, 3, 1.8), (15, 6, 1.5), (8, 7.5, 1.1), (13, 2.2, 1.0)):
        circle(img, cx, cy, r, white)
    outline(img, (80, 20, 25, 255))
    return img


def frog():
    """24 x 24: a green frog sitting, big eyes up top, its feet apart."""
    img = canvas(24, 24)
    green, dark, belly = (70, 170, 60, 255), (40, 110, 40, 255), (200, 225, 120, 255)
    ellipse(img, 12, 14, 10, 7.5, green)
    ellipse(img, 12, 16.5, 6, 4.5, belly)
    for ex in (6.5, 17.5):
        circle(img, ex, 6.5, 4, green)
        circle(img, ex, 6.5, 2.6, (250, 250, 240, 255))
        circle(img, ex + 0.5, 6.8, 1.3, (20, 20, 30, 255))
    line(img, 6, 12.5, 18, 12.5, dark)
    rect(img, 5, 12, 6, 13, dark)
    rect(img, 18, 12, 19, 13, dark)
    for fx in (2, 16):                                          # feet
        rect(img, fx, 20, fx + 6, 23, green)
        for toe in range(fx, fx + 7, 3):
            rect(img, toe, 23, toe + 1, 24, dark)
    ellipse(img, 4, 15, 1.2, 1.2, (110, 200, 90, 255))
    ellipse(img, 20, 15, 1.2, 1.2, (110, 200, 90, 255))
    outline(img, (25, 70, 30, 255))
    for y in range(23, 24):                                     # the toes stand on the floor, outline or not
        for x in range(24):
            if img[y][x] == (25, 70, 30, 255):
                img[y][x] = CLEAR
    return img


def rocket():
    """32 x 44: a white and red rocket on its fins, window lit, flame below."""
    w, h = 32, 44
    img = canvas(w, h)
    body, body_shade, red, blue = (235, 235, 240, 255), (185, 190, 200, 255), (220, 45, 40, 255), (60, 140, 230, 255)
    rect(img, 11, 12, 21, 36, body)
    rect(img, 18, 12, 21, 36, body_shade)
    polygon(img, [(11, 12), (16, 0), (21, 12)], red)            # nose cone
    for y, c in ((20, (90, 90, 110, 255)),):
        circle(img, 16, 19, 3.2, c)
    circle(img, 16, 19, 2.3, blue)
    rect(img, 14, 17, 15, 18, (200, 235, 255, 255))
    rect(img, 11, 28, 21, 30, red)                              # a stripe
    polygon(img, [(11, 26), (5, 36), (5, 44), (11, 39)], red)   # fins, standing on the floor
    polygon(img, [(21, 26), (27, 36), (27, 44), (21, 39)], red)
    rect(img, 13, 36, 19, 38, (90, 90, 100, 255))               # nozzle
    polygon(img, [(13, 38), (19, 38), (18, 42), (16, 44), (14, 42)], (250, 160, 30, 255))
    polygon(img, [(14.5, 38), (17.5, 38), (16, 42)], (255, 235, 120, 255))
    outline(img, (50, 50, 70, 255))
    for x in range(w):                                          # fins and flame reach the floor
        if img[h - 1][x] == (50, 50, 70, 255):
            img[h - 1][x] = CLEAR
    return img


def car():
    """48 x 32: a teal car seen from the side, two wheels, lights on."""
    w, h = 48, 32
    img = canvas(w, h)
    teal, teal_dark, glass, tyre, hub = (40, 170, 170, 255), (25, 120, 125, 255), (170, 220, 240, 255), (30, 30, 35, 255), (190, 190, 200, 255)
    polygon(img, [(2, 24), (2, 16), (9, 13), (15, 5), (32, 5), (39, 13), (46, 15), (46, 24)], teal)
    rect(img, 2, 21, 46, 24, teal_dark)
    polygon(img, [(16, 7), (23, 7), (23, 13), (11, 13)], glass)
    polygon(img, [(25, 7), (31, 7), (36, 13), (25, 13)], glass)
    rect(img, 23, 7, 25, 13, teal_dark)
    rect(img, 24, 15, 28, 16, teal_dark)                        # door handle
    rect(img, 44, 16, 46, 19, (255, 240, 150, 255))             # headlight
    rect(img, 2, 16, 4, 19, (230, 50, 40, 255))                 # tail light
    rect(img, 0, 22, 4, 24, (150, 150, 160, 255))               # bumpers
    rect(img, 44, 22, 48, 24, (150, 150, 160, 255))
    for cx in (12, 36):
        circle(img, cx, 25, 6.4, tyre)
        circle(img, cx, 25, 3.2, hub)
        circle(img, cx, 25, 1.2, (90, 90, 100, 255))
    outline(img, (15, 50, 55, 255))
    for x in range(w):
        if img[h - 1][x] == (15, 50, 55, 255):
            img[h - 1][x] = CLEAR
    return img


def lighthouse():
    """64 x 80: a striped lighthouse on a rock, its lamp lit, gulls about."""
    w, h = 64, 80
    img = canvas(w, h)
    red, white, rock, rock_dark = (210, 45, 50, 255), (245, 245, 240, 255), (120, 110, 100, 255), (85, 78, 72, 255)
    polygon(img, [(16, 80), (20, 70), (28, 66), (40, 65), (46, 70), (50, 80)], rock)
    polygon(img, [(36, 80), (44, 70), (50, 80)], rock_dark)
    for i, y0 in enumerate(range(26, 66, 8)):                    # the tower, narrowing as it rises
        def half(y):
            return 6 + (y - 26) * 4.0 / 40.0
        for y in range(y0, y0 + 8):
            hw = half(y)
            rect(img, int(round(32 - hw)), y, int(round(32 + hw)), y + 1, red if i % 2 == 0 else white)
    rect(img, 29, 54, 35, 66, (90, 60, 40, 255))                 # door
    rect(img, 30, 38, 34, 42, (60, 80, 110, 255))                # windows
    rect(img, 22, 24, 42, 26, (50, 50, 55, 255))                 # gallery
    for x in range(22, 43, 3):
        rect(img, x, 21, x + 1, 24, (50, 50, 55, 255))
    rect(img, 26, 14, 38, 21, (255, 220, 80, 255))               # lamp room
    rect(img, 31, 14, 33, 21, (255, 250, 200, 255))
    polygon(img, [(24, 14), (32, 6), (40, 14)], (150, 30, 35, 255))
    rect(img, 31, 3, 33, 6, (50, 50, 55, 255))
    polygon(img, [(26, 15), (2, 10), (2, 22), (26, 19)], (255, 240, 170, 255))   # beams
    polygon(img, [(38, 15), (62, 10), (62, 22), (38, 19)], (255, 240, 170, 255))
    outline(img, (40, 35, 45, 255))
    for gx, gy in ((6, 34), (50, 40), (12, 46)):                 # gulls, dark against the sky
        for dx, dy in ((0, 0), (1, 0), (2, 1), (3, 2), (4, 1), (5, 0), (6, 0), (3, 1)):
            img[gy + dy][gx + dx] = (55, 55, 65, 255)
    for x in range(w):
        if img[h - 1][x] == (40, 35, 45, 255):
            img[h - 1][x] = CLEAR
    return img


def dragon():
    """80 x 80: a green dragon sitting up, wings spread, tail curled, breathing a little fire."""
    w, h = 80, 80
    img = canvas(w, h)
    green, dark, belly, wing = (60, 160, 75, 255), (35, 105, 50, 255), (225, 205, 120, 255), (120, 60, 140, 255)
    polygon(img, [(40, 34), (8, 6), (14, 22), (4, 24), (16, 36), (8, 42), (30, 46)], wing)      # wings
    polygon(img, [(44, 34), (74, 4), (70, 20), (78, 22), (66, 34), (74, 40), (52, 46)], wing)
    for a, b in (((40, 34), (8, 6)), ((40, 34), (4, 24)), ((44, 34), (74, 4)), ((44, 34), (78, 22))):
        line(img, a[0], a[1], b[0], b[1], (80, 35, 95, 255), 2)
    polygon(img, [(50, 66), (66, 60), (76, 48), (74, 40), (70, 50), (62, 56), (50, 58)], green)  # tail
    polygon(img, [(74, 40), (79, 36), (76, 44)], dark)
    ellipse(img, 42, 56, 16, 15, green)                            # body
    ellipse(img, 40, 60, 9, 10, belly)
    for y in range(52, 70, 3):
        rect(img, 33, y, 48, y + 1, shade(belly, 0.85))
    polygon(img, [(34, 46), (28, 26), (36, 22), (44, 42)], green)  # neck
    ellipse(img, 30, 20, 10, 7, green)                             # head
    polygon(img, [(22, 16), (12, 20), (12, 25), (24, 26)], green)  # snout
    rect(img, 13, 20, 15, 21, dark)                                # nostril
    circle(img, 30, 17, 2.2, (255, 230, 60, 255))                  # eye
    rect(img, 30, 15, 31, 19, (20, 20, 20, 255))
    polygon(img, [(32, 13), (38, 2), (36, 14)], (240, 235, 210, 255))    # horns
    polygon(img, [(27, 13), (28, 3), (30, 13)], (240, 235, 210, 255))
    for i in range(5):                                             # spikes down the back
        x, y = 38 + i * 3, 24 + i * 5
        polygon(img, [(x, y), (x + 5, y - 1), (x + 2, y + 4)], dark)
    polygon(img, [(12, 23), (2, 20), (5, 24), (1, 27), (12, 26)], (250, 130, 30, 255))    # fire
    polygon(img, [(11, 23.5), (5, 23), (11, 25.5)], (255, 230, 90, 255))
    for lx in (26, 48):                                            # legs and claws
        rect(img, lx, 66, lx + 9, 78, green)
        rect(img, lx + 6, 66, lx + 9, 78, dark)
        for cx in range(lx - 1, lx + 10, 3):
            rect(img, cx, 78, cx + 2, 80, (240, 235, 210, 255))
    outline(img, (20, 50, 30, 255))
    for x in range(w):
        if img[h - 1][x] == (20, 50, 30, 255):
            img[h - 1][x] = CLEAR
    return img


def train():
    """112 x 64: a steam locomotive, three red driving wheels, smoke rising."""
    w, h = 112, 64
    img = canvas(w, h)
    black, boiler, red, brass, cab = (40, 40, 48, 255), (35, 80, 150, 255), (200, 40, 35, 255), (220, 180, 60, 255), (120, 30, 35, 255)
    rect(img, 18, 28, 82, 46, boiler)                              # boiler
    rect(img, 18, 28, 82, 31, shade(boiler, 1.3))
    for x in range(28, 82, 12):
        rect(img, x, 28, x + 2, 46, brass)                         # bands
    rect(img, 78, 18, 106, 48, cab)                                # cab
    rect(img, 76, 14, 108, 18, black)                              # roof
    rect(img, 84, 22, 100, 32, (250, 215, 120, 255))               # window
    rect(img, 91, 22, 93, 32, cab)
    rect(img, 26, 12, 34, 28, black)                               # chimney
    rect(img, 24, 10, 36, 13, black)
    ellipse(img, 52, 26, 6, 4, brass)                              # dome
    rect(img, 10, 46, 108, 50, black)                              # running board
    polygon(img, [(4, 60), (16, 46), (18, 60)], (150, 150, 160, 255))   # cowcatcher
    rect(img, 12, 34, 18, 40, (255, 240, 160, 255))                # lamp
    for cx, cy, r in ((30, 8, 5), (40, 4, 4), (50, 2, 3)):         # smoke
        circle(img, cx, cy, r, (215, 215, 220, 255))
    for cx, r in ((30, 9), (54, 9), (78, 9), (100, 6)):            # wheels
        circle(img, cx, 55, r, red)
        circle(img, cx, 55, r - 2, shade(red, 0.75))
        for a in range(0, 360, 45):
            line(img, cx, 55, cx + (r - 2) * math.cos(math.radians(a)), 55 + (r - 2) * math.sin(math.radians(a)), red)
        circle(img, cx, 55, 1.6, brass)
    rect(img, 28, 52, 80, 54, (160, 160, 170, 255))                # coupling rod
    outline(img, (20, 20, 25, 255))
    for x in range(w):
        if img[h - 1][x] == (20, 20, 25, 255):
            img[h - 1][x] = CLEAR
    return img


def tree():
    """96 x 96: an apple tree with an owl in its hollow and a swing."""
    w, h = 96, 96
    img = canvas(w, h)
    bark, bark_dark, leaf, leaf_dark, leaf_light = (120, 80, 45, 255), (85, 55, 30, 255), (60, 150, 60, 255), (40, 110, 45, 255), (110, 190, 80, 255)
    polygon(img, [(38, 96), (42, 84), (43, 50), (53, 50), (54, 84), (58, 96)], bark)
    polygon(img, [(49, 96), (51, 84), (52, 50), (54, 50), (54, 84), (58, 96)], bark_dark)
    polygon(img, [(44, 56), (26, 40), (30, 38), (46, 50)], bark)         # branches
    polygon(img, [(52, 58), (74, 40), (70, 38), (50, 52)], bark)
    for cx, cy, r in ((48, 28, 24), (26, 38, 17), (70, 38, 17), (36, 16, 15), (62, 16, 15), (48, 46, 14)):
        circle(img, cx, cy, r, leaf)
    for cx, cy, r in ((32, 44, 9), (66, 44, 9), (48, 52, 8)):
        circle(img, cx, cy, r, leaf_dark)
    for cx, cy, r in ((40, 14, 6), (58, 12, 5), (24, 32, 5)):
        circle(img, cx, cy, r, leaf_light)
    for ax, ay in ((30, 26), (56, 22), (72, 44), (22, 44), (44, 38), (64, 32), (38, 52), (80, 34)):
        circle(img, ax, ay, 2.4, (220, 40, 40, 255))
        rect(img, int(ax), int(ay) - 3, int(ax) + 1, int(ay) - 2, bark_dark)
    ellipse(img, 48, 68, 5, 7, (40, 25, 15, 255))                          # hollow
    ellipse(img, 48, 69, 4, 5, (150, 110, 70, 255))                        # owl
    circle(img, 46.3, 67.5, 1.6, (250, 240, 200, 255))
    circle(img, 49.7, 67.5, 1.6, (250, 240, 200, 255))
    rect(img, 46, 67, 47, 68, (20, 20, 20, 255))
    rect(img, 49, 67, 50, 68, (20, 20, 20, 255))
    rect(img, 48, 69, 49, 70, (240, 170, 40, 255))
    rect(img, 74, 42, 75, 74, (190, 170, 130, 255))                        # swing ropes and seat
    rect(img, 84, 42, 85, 74, (190, 170, 130, 255))
    rect(img, 72, 74, 87, 76, (140, 90, 50, 255))
    outline(img, (30, 45, 25, 255))
    for x in range(w):
        if img[h - 1][x] == (30, 45, 25, 255):
            img[h - 1][x] = CLEAR
    return img


def galleon():
    """128 x 128: a three-masted galleon under full sail, flags flying."""
    w, h = 128, 128
    img = canvas(w, h)
    hull, hull_dark, gold, sail, sail_shade = (130, 75, 40, 255), (90, 50, 25, 255), (225, 185, 70, 255), (245, 240, 225, 255), (215, 205, 185, 255)
    mast = (95, 60, 35, 255)
    polygon(img, [(6, 84), (122, 84), (110, 108), (88, 128), (40, 128), (18, 108)], hull)      # hull
    polygon(img, [(4, 74), (30, 74), (30, 84), (6, 84)], hull)               # stern castle
    polygon(img, [(104, 78), (124, 76), (122, 84), (104, 84)], hull)         # forecastle
    for y in (90, 100, 112):                                                  # planks, on the hull only
        for x in range(w):
            for yy in (y, y + 1):
                if img[yy][x] == hull:
                    img[yy][x] = hull_dark
    rect(img, 4, 84, 124, 86, gold)
    for x in range(24, 106, 10):                                              # gun ports
        rect(img, x, 93, x + 4, 97, (30, 20, 15, 255))
        rect(img, x, 93, x + 4, 94, gold)
    for x in range(8, 28, 6):                                                 # stern windows
        rect(img, x, 76, x + 3, 80, (255, 220, 120, 255))
    polygon(img, [(122, 78), (127, 70), (126, 80)], gold)                    # figurehead
    for mx, top in ((30, 10), (64, 2), (98, 14)):                             # masts
        rect(img, mx - 1, top, mx + 2, 84, mast)

    def square_sail(cx, y0, y1, half_top, half_bottom, striped):
        edge = [(cx - half_top, y0), (cx + half_top, y0), (cx + half_bottom + 2, y1), (cx - half_bottom + 2, y1)]
        polygon(img, edge, hull_dark)
        polygon(img, [(cx - half_top + 1, y0 + 1), (cx + half_top - 1, y0 + 1), (cx + half_bottom + 1, y1 - 1),
                      (cx - half_bottom + 3, y1 - 1)], sail)
        polygon(img, [(cx + half_top - 4, y0 + 1), (cx + half_top - 1, y0 + 1), (cx + half_bottom + 1, y1 - 1),
                      (cx + half_bottom - 3, y1 - 1)], sail_shade)
        if striped:
            mid = (y0 + y1) // 2
            for y in range(mid - 1, mid + 2):
                for x in range(max(0, int(cx - half_bottom - 2)), min(len(img[0]), int(cx + half_bottom + 4))):
                    if img[y][x] in (sail, sail_shade):
                        img[y][x] = (200, 45, 45, 255)
        rect(img, int(cx - half_top - 2), y0 - 1, int(cx + half_top + 2), y0 + 1, mast)

    for cx, sails in ((30, ((16, 38, 11, 13), (42, 70, 13, 15))),
                      (64, ((8, 30, 12, 14), (34, 56, 14, 16), (60, 80, 16, 17))),
                      (98, ((20, 42, 10, 12), (46, 72, 12, 14)))):
        for i, (y0, y1, ht, hb) in enumerate(sails):
            square_sail(cx, y0, y1, ht, hb, i % 2 == 1)
    polygon(img, [(113, 30), (126, 74), (113, 74)], sail)                     # jib
    line(img, 99, 14, 126, 76, (70, 50, 35, 255))
    polygon(img, [(65, 2), (80, 4), (65, 8)], (200, 30, 35, 255))            # flags
    polygon(img, [(31, 10), (42, 12), (31, 15)], (30, 30, 35, 255))
    circle(img, 35, 12, 1.4, (240, 240, 240, 255))
    rect(img, 58, 30, 71, 34, hull_dark)                                      # crow's nest
    rect(img, 58, 30, 71, 31, gold)
    outline(img, (40, 28, 20, 255))
    for x in range(w):
        if img[h - 1][x] == (40, 28, 20, 255):
            img[h - 1][x] = CLEAR
    return img


# ---------------------------------------------------------------- the levels

# In play order. Holes go where cubes fall, never under the wall's bottom row; knocked-out
# cubes pile up towards the mecha, so a hole left of the wall or between legs pays most and
# one right of the wall little (assets/levels/README.md has the measurements). x is
# the opening's centre in world units, the picture being centred on x = 0.
HOLE_LOOK = {"maxMoneyObjects": 20, "popScale": 4, "popupDuration": 1.2, "randomScale": 0.2, "randomPopupOffset": 1.5}

LEVELS = [
    # scene, file, picture, health, cube cost, holes (x, width, depth), extra
    ("Heart", "heart", heart, 10, 1, [(12, 6, 10)], {"isTutorial": True, "endByAmmoDelay": 3.0}),
    ("Mushroom", "mushroom", mushroom, 10, 1, [(5.5, 3.5, 8), (15, 4, 8)], {}),
    ("Frog", "frog", frog, 10, 1, [(-0.5, 3.5, 8), (17, 4, 8)], {}),
    ("Robot", "robot", robot, 12, 2, [(-10.5, 4, 8), (9.5, 4, 8), (24, 5, 8)], {}),
    ("Rocket", "rocket", rocket, 12, 2, [(-5, 2.6, 8), (4, 2.6, 8), (22, 5, 8)], {}),
    ("Car", "car", car, 12, 2, [(0, 8, 8), (32, 5, 8)], {}),
    ("Castle", "castle", castle, 10, 3, [(38, 6, 8), (52, 5, 8)], {}),
    ("Lighthouse", "lighthouse", lighthouse, 13, 3, [(-21, 6, 8), (22, 5, 8), (40, 6, 8)], {}),
    ("Dragon", "dragon", dragon, 14, 4, [(1.5, 6, 8), (-24, 6, 8), (46, 6, 8)], {}),
    ("Train", "train", train, 14, 4, [(-16, 6, 8), (10, 6, 8), (67, 6, 8)], {}),
    ("Tree", "tree", tree, 15, 5, [(-22, 8, 8), (22, 8, 8), (58, 6, 8)], {}),
    ("Galleon", "galleon", galleon, 16, 5, [(-40, 10, 8), (40, 10, 8), (76, 8, 8)], {}),
]


def bottom_row_faces(img):
    """The x spans (world units) of the cubes of the picture's bottom row."""
    w = len(img[0])
    return [(x - w / 2 - 0.5, x - w / 2 + 0.5) for x in range(w) if img[-1][x][3] >= 20]


def level_file(scene, file, img, health, cost, holes, extra):
    for x, width, _ in holes:
        for left, right in bottom_row_faces(img):
            if left < x + width / 2 and right > x - width / 2:
                raise SystemExit(f"{scene}: the hole at x = {x} lies under the wall's bottom row")
    level = {
        "name": scene,
        "wall": {"image": f"levels/{file}", "excludeWhite": False, "excludeBlack": False, "excludeAlpha": True,
                 "alphaThreshold": 20, "excludeColors": [], "verticalPosition": True, "singleObject": False},
        "cubeConfig": {"activeLayer": 8, "fallLayer": 9, "damagedZOffsetMin": -20, "damagedZOffsetMax": 20},
        "defaultCubeHealth": health,
        "targetDestructionPercent": 95,
        "endByAmmoDelay": extra.get("endByAmmoDelay", 2.0),
        "cubeCost": cost,
        "holes": [{"position": {"x": x, "z": 0}, "size": {"x": width, "z": depth}, **HOLE_LOOK}
                  for x, width, depth in holes],
        "floor": {"color": "8C8780", "margin": 20, "depth": 40},
        "isTutorial": extra.get("isTutorial", False),
    }
    return json.dumps(level, indent=4) + "\n"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for scene, file, draw, health, cost, holes, extra in LEVELS:
        img = draw()
        write_png(OUT / f"{file}.png", img)
        (OUT / f"{file}.json").write_text(level_file(scene, file, img, health, cost, holes, extra))
        print(f"wrote {OUT / file}.png and .json ({len(img[0])} x {len(img)})")


if __name__ == "__main__":
    main()
