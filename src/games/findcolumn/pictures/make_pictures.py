#!/usr/bin/python3
"""Draws the scene of find the column beside this script: a puzzle table seen from above, with school things round
its edge and a calm sheet of squared paper in the middle.

It is 2400 x 1200 and cropped about its centre, like the shared backgrounds.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "assets" / "tools"))

from drawing import *  # noqa: E402

WIDTH, HEIGHT = 2400, 1200


def planks():
    boards = "".join(rect(0, y, WIDTH, 150, mix("#E8B27A", "#D99A5E", (i % 3) / 3)) for i, y in enumerate(range(0, 1200, 150)))
    grain = "".join(line(f"M{x} {y + 50}q120 -18 240 0t240 0", "#C98A52", 5, opacity=0.35)
                    for y in range(0, 1200, 150) for x in range(80 + (y // 150) % 2 * 300, 2400, 700))
    return boards + grain + "".join(line(f"M0 {y}H{WIDTH}", "#B97C46", 4, opacity=0.6) for y in range(150, 1200, 150))


def squared_paper():
    sheet = rect(330, 90, 1740, 1040, "#FFFDF6", 30)
    rules = "".join(line(f"M{x} 120V1100", "#CFE6F7", 3) for x in range(390, 2060, 60))
    rules += "".join(line(f"M360 {y}H2040", "#CFE6F7", 3) for y in range(150, 1110, 60))
    return (rect(342, 104, 1740, 1040, INK, 30, opacity=0.12) + rect(330, 90, 1740, 1040, "#E9DCC0", 30) + sheet
            + rules + line("M460 120V1100", "#F6B3B8", 4))


def scene():
    return (planks() + squared_paper()
            + at(170, 240, pencil(CORAL, 260), 1, 70) + at(250, 300, pencil(BLUE, 220), 1, 100)
            + at(200, 650, book(GRAPE, 230), 1, -12) + at(200, 720, book(LEAF, 210), 1, -4)
            + at(180, 1050, apple(), 1.4) + at(2230, 250, globe(), 1.1)
            + at(2210, 640, set_square(), 1.3, 15) + at(2230, 980, magnifier(), 1.1, -30)
            + at(2120, 1150, block(SUN, "A"), 0.9, 8) + at(2290, 1140, block(CORAL, "B"), 0.8, -10)
            + at(120, 880, block(TEAL, "C"), 0.8, 12)
            + each(star(), (420, 1160, 0.6, 10), (1960, 60, 0.55, -12))
            + each(sparkle(WHITE), (2080, 420, 0.5), (300, 500, 0.5)))


save(HERE / "puzzle-table.svg", WIDTH, HEIGHT, scene())
