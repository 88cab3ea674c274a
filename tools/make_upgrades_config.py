#!/usr/bin/env python3
"""Writes assets/Progression/UpgradesConfig.json: per mecha its purchase offer, and per
mecha and weapon five levels, each level +10% shots, +15% damage and +5% hit radius.

Prices follow what the levels pay (cubes x cubeCost, near 150 for the first level and
near 50,000 for the last): a small mecha's first upgrade after one or two levels, the
medium mecha around the sixth level and the large one near the end of the twelve.
Run from the repository root: tools/make_upgrades_config.py
"""
import json
from pathlib import Path
base = {
 "Small":  {"Minigun": (150, 4.0, 0.9),  "Cannon": (30, 12.0, 1.6), "Rocket": (15, 18.0, 2.6)},
 "Medium": {"Minigun": (195, 5.2, 1.12), "Cannon": (39, 15.6, 2.0), "Rocket": (20, 23.4, 3.25)},
 "Large":  {"Minigun": (255, 6.8, 1.35), "Cannon": (51, 20.4, 2.4), "Rocket": (26, 30.6, 3.9)},
}
prices = {"Small": [80, 150, 250, 400], "Medium": [600, 1000, 1600, 2400], "Large": [3000, 5000, 8000, 12000]}
purchase = {"Small": ("Medium", 2500, False), "Medium": ("Large", 15000, False), "Large": ("Large", 0, True)}
names = {"Medium": "Medium mecha", "Large": "Large mecha"}
icon = {"Minigun": "weapon_minigun", "Cannon": "weapon_cannon", "Rocket": "weapon_rocket"}
out = {"mechaPurchaseData": {}, "upgradesData": {}}
for mecha, (target, price, last) in purchase.items():
    out["mechaPurchaseData"][mecha] = {
        "upgradeName": "Max mecha" if last else names[target], "icon": "mecha_" + target.lower(),
        "inActiveIcon": "mecha_" + target.lower() + "_off", "isOnlyPurchaseUpgrade": True,
        "price": price, "mechaType": target, "isMaxMecha": last}
for mecha, weapons in base.items():
    table = {}
    for weapon, (ammo, power, radius) in weapons.items():
        levels = []
        for i in range(5):
            levels.append({"price": 0 if i == 0 else prices[mecha][i - 1],
                           "ammoAmount": round(ammo * 1.1 ** i), "ammoPower": round(power * 1.15 ** i, 2),
                           "ammoRadius": round(radius * 1.05 ** i, 2)})
        table[weapon] = {"upgradeName": weapon, "icon": icon[weapon], "inActiveIcon": icon[weapon] + "_off",
                         "isOnlyPurchaseUpgrade": False, "levels": levels}
    out["upgradesData"][mecha] = table
(Path(__file__).resolve().parent.parent / "assets" / "Progression" / "UpgradesConfig.json").write_text(json.dumps(out, indent=2) + "\n")
