#!/usr/bin/env python3
"""Draws the sprites of the on-screen interface: button panels, the coin, the
vibration switch's two icons, confetti pieces, a disc for radial fills, the
crosshair, the weapon panel's icons, button faces and ammunition marks, the
upgrade panel's mecha icons and the arrow between a figure now and after an upgrade,
and the flag of the level's target.

Each sprite is a few shapes, drawn with 4 x 4 samples a pixel for smooth edges.
Shapes that the game tints (panels, confetti, the disc, the icons) are white;
the coin has its own colours. The PNGs in assets/ui/ are what the game reads.
Run from the repository root: tools/make_ui_sprites.py
"""
import math
from pathlib import Path

from png_writer import write_png

OUT = Path(__file__).resolve().parent.parent / "assets" / "ui"
SAMPLES = 4


def draw(width, height, paint):
    """paint(x, y) -> (r, g, b, a) or None at a point; averaged over the samples of each pixel."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = paint(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if colour is not None:
                        alpha = colour[3] / 255.0
                        for i in range(3):
                            acc[i] += colour[i] * alpha
                        acc[3] += alpha
            n = SAMPLES * SAMPLES
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(acc[i] / acc[3]) for i in range(3)) + (round(255 * acc[3] / n),))
        rows.append(row)
    return rows


def rounded_rect(x, y, x0, y0, x1, y1, radius):
    cx = min(max(x, x0 + radius), x1 - radius)
    cy = min(max(y, y0 + radius), y1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and x0 <= x <= x1 and y0 <= y <= y1


def panel():
    """48 x 48, corners of radius 14: a white button face over a slightly darker rim."""
    def paint(x, y):
        if rounded_rect(x, y, 2, 2, 46, 46, 12):
            return (255, 255, 255, 255)
        if rounded_rect(x, y, 0, 0, 48, 48, 14):
            return (200, 200, 200, 255)
        return None
    return draw(48, 48, paint)


def coin():
    """64 x 64: a gold coin with a darker rim, a raised ring and a bright mark."""
    def paint(x, y):
        d = math.hypot(x - 32, y - 32)
        if d > 31:
            return None
        if d > 27:
            return (196, 128, 18, 255)
        if 20 < d < 23:
            return (232, 170, 36, 255)
        # A vertical bar with a highlight: the mark in the middle.
        if abs(x - 32) < 4 and abs(y - 32) < 12:
            return (255, 240, 170, 255)
        return (250, 200, 50, 255)
    return draw(64, 64, paint)


def phone(x, y):
    return rounded_rect(x, y, 22, 10, 42, 54, 4) and not rounded_rect(x, y, 26, 15, 38, 49, 1.5)


def vibration(on):
    """64 x 64, white: a phone with two shaking arcs on each side, or crossed out."""
    def paint(x, y):
        if phone(x, y):
            return (255, 255, 255, 255)
        if on:
            for cx in (32,):
                d = math.hypot(x - cx, y - 32)
                side = abs(x - cx) > 13 and abs(y - 32) < 12
                if side and (15.0 < d < 17.5 or 21.0 < d < 23.5):
                    return (255, 255, 255, 255)
            return None
        # A slash from the upper left to the lower right, with a clear gap round it.
        dist = abs((x - 32) - (y - 32)) / math.sqrt(2)
        if dist < 2.5 and 8 < x < 56:
            return (255, 255, 255, 255)
        return None

    if on:
        return draw(64, 64, paint)

    def off(x, y):
        dist = abs((x - 32) - (y - 32)) / math.sqrt(2)
        if 2.5 <= dist < 5 and 8 < x < 56:
            return None
        return paint(x, y)
    return draw(64, 64, off)


def confetti_square():
    return draw(16, 16, lambda x, y: (255, 255, 255, 255) if 1 <= x <= 15 and 1 <= y <= 15 else None)


def confetti_circle():
    return draw(16, 16, lambda x, y: (255, 255, 255, 255) if math.hypot(x - 8, y - 8) <= 7 else None)


def confetti_strip():
    return draw(8, 20, lambda x, y: (255, 255, 255, 255) if rounded_rect(x, y, 1, 1, 7, 19, 2) else None)


def disc():
    """128 x 128: a white disc, for radial fills (its area grows evenly with the angle)."""
    return draw(128, 128, lambda x, y: (255, 255, 255, 255) if math.hypot(x - 64, y - 64) <= 63 else None)


def crosshair():
    """64 x 64: a white ring with four ticks and a centre dot, outlined in black so that it
    reads over a bright wall and a dark sky alike."""
    def shape(x, y, grow):
        r = math.hypot(x - 32, y - 32)
        ring = 17 - grow <= r <= 21 + grow
        dot = r <= 2.5 + grow
        tick_h = abs(y - 32) <= 1.5 + grow and (3 - grow <= x <= 13 + grow or 51 - grow <= x <= 61 + grow)
        tick_v = abs(x - 32) <= 1.5 + grow and (3 - grow <= y <= 13 + grow or 51 - grow <= y <= 61 + grow)
        return ring or dot or tick_h or tick_v

    def paint(x, y):
        if shape(x, y, 0):
            return (255, 255, 255, 255)
        if shape(x, y, 1.5):
            return (0, 0, 0, 220)
        return None
    return draw(64, 64, paint)


# The weapons' colours, as their projectiles and mechas carry them.
WEAPON_COLOURS = {"minigun": (255, 205, 70), "cannon": (170, 150, 120), "rocket": (230, 70, 50)}


def grey(colour):
    level = round(0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2])
    level = round(90 + 0.35 * level)
    return (level, level, level)


def weapon_shape(kind, x, y):
    """Each weapon seen from the side, muzzle to the right, in a 96 x 64 box (y down)."""
    if kind == "minigun":
        # A body with three long barrels.
        body = rounded_rect(x, y, 8, 20, 42, 48, 5)
        barrels = 44 <= x <= 90 and any(abs(y - c) <= 2.6 for c in (26, 34, 42))
        ring = 62 <= x <= 67 and 21 <= y <= 47
        return body or barrels or ring
    if kind == "cannon":
        # A heavy breech and one thick barrel with a muzzle brake.
        breech = rounded_rect(x, y, 6, 16, 40, 52, 8)
        barrel = 38 <= x <= 82 and 27 <= y <= 41
        brake = 80 <= x <= 92 and 23 <= y <= 45
        return breech or barrel or brake
    # A launcher tube with a rocket's nose peeking out and fins behind.
    tube = rounded_rect(x, y, 6, 22, 74, 46, 4)
    nose = 74 <= x <= 92 and abs(y - 34) <= (92 - x) * 0.55
    fins = 2 <= x <= 14 and (14 <= y <= 24 or 44 <= y <= 54)
    return tube or nose or fins


def weapon_icon(kind, colour):
    def paint(x, y):
        if weapon_shape(kind, x, y):
            return colour + (255,)
        # A dark edge, so the icon stands out on any face.
        if any(weapon_shape(kind, x + dx, y + dy) for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2))):
            return (30, 30, 34, 255)
        return None
    return draw(96, 64, paint)


def mecha_shape(scale, x, y):
    """A mecha seen from the side, facing right, in a 96 x 80 box (y down); scale 1 fills it."""
    # Scaled about the feet, so a smaller mecha stands on the same ground.
    x = 48 + (x - 48) / scale
    y = 78 - (78 - y) / scale
    head = rounded_rect(x, y, 38, 6, 60, 22, 4)
    visor = 52 <= x <= 62 and 11 <= y <= 16
    torso = rounded_rect(x, y, 30, 22, 66, 50, 6)
    arm = rounded_rect(x, y, 56, 30, 90, 40, 3)
    legs = (34 <= x <= 44 or 52 <= x <= 62) and 50 <= y <= 72
    feet = 72 <= y <= 78 and (30 <= x <= 48 or 48 <= x <= 66)
    return head or visor or torso or arm or legs or feet


def mecha_icon(scale, colour):
    def paint(x, y):
        if mecha_shape(scale, x, y):
            return colour + (255,)
        if any(mecha_shape(scale, x + dx, y + dy) for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2))):
            return (30, 30, 34, 255)
        return None
    return draw(96, 80, paint)


def weapon_face(fill, rim):
    """120 x 120, corners of radius 18: a button face and its rim."""
    def paint(x, y):
        if rounded_rect(x, y, 4, 4, 116, 116, 15):
            return fill + (235,)
        if rounded_rect(x, y, 0, 0, 120, 120, 18):
            return rim + (255,)
        return None
    return draw(120, 120, paint)


def weapon_selected():
    """120 x 120: a bright frame drawn over the face of the weapon in use."""
    def paint(x, y):
        inside = rounded_rect(x, y, 7, 7, 113, 113, 13)
        if rounded_rect(x, y, 1, 1, 119, 119, 18) and not inside:
            return (255, 235, 120, 255)
        return None
    return draw(120, 120, paint)


def ammo_mark(colour):
    """20 x 32: a cartridge standing up, for the ammunition count."""
    def paint(x, y):
        tip = 2 <= y <= 12 and abs(x - 10) <= 6 * math.sqrt(max(0.0, (y - 2) / 10))
        case = rounded_rect(x, y, 4, 12, 16, 30, 2)
        if tip:
            return (235, 150, 60, 255) if colour is None else colour + (255,)
        if case:
            return (250, 210, 90, 255) if colour is None else colour + (255,)
        return None
    return draw(20, 32, paint)


def flag():
    """28 x 40: a pennant on a pole, for the level's target on the goal's bar."""
    def paint(x, y):
        if rounded_rect(x, y, 2, 1, 6, 39, 2):
            return (255, 255, 255, 255)
        # The cloth waves a little along its length.
        wave = 1.5 * math.sin((x - 6) / 22 * 2 * math.pi)
        if 6 <= x <= 27 and 3 + wave <= y <= 19 + wave - (x - 6) * 0.12:
            return (255, 255, 255, 255)
        return None
    return draw(28, 40, paint)


def arrow():
    """32 x 28: a right-pointing arrow with a rounded shaft, white for tinting."""
    def paint(x, y):
        shaft = rounded_rect(x, y, 2, 11, 20, 17, 3)
        head = 14 <= x <= 30 and abs(y - 14) <= (30 - x) * 0.8
        return (255, 255, 255, 255) if shaft or head else None
    return draw(32, 28, paint)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    sprites = {
        "panel": panel(),
        "coin": coin(),
        "vibration_on": vibration(True),
        "vibration_off": vibration(False),
        "confetti_square": confetti_square(),
        "confetti_circle": confetti_circle(),
        "confetti_strip": confetti_strip(),
        "disc": disc(),
        "crosshair": crosshair(),
        "weapon_selected": weapon_selected(),
        "weapon_face_available": weapon_face((40, 52, 72), (110, 130, 160)),
        "weapon_face_selected": weapon_face((70, 80, 105), (255, 210, 90)),
        "weapon_face_off": weapon_face((45, 45, 48), (80, 80, 84)),
        "ammo_mark": ammo_mark(None),
        "ammo_mark_off": ammo_mark((120, 120, 120)),
        "flag": flag(),
        "arrow": arrow(),
    }
    for kind, colour in WEAPON_COLOURS.items():
        sprites[f"weapon_{kind}"] = weapon_icon(kind, colour)
        sprites[f"weapon_{kind}_off"] = weapon_icon(kind, grey(colour))
    # The upgrade panel's offers of the next mecha.
    for name, scale, colour in (("medium", 0.82, (120, 190, 235)), ("large", 1.0, (240, 150, 80))):
        sprites[f"mecha_{name}"] = mecha_icon(scale, colour)
        sprites[f"mecha_{name}_off"] = mecha_icon(scale, grey(colour))
    for name, pixels in sprites.items():
        write_png(OUT / f"{name}.png", pixels)
        print(f"wrote assets/ui/{name}.png ({len(pixels[0])} x {len(pixels)})")


if __name__ == "__main__":
    main()
