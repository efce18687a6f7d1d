#!/usr/bin/python3
"""Draws the scene of find the picture: a puzzle table seen from above, with pieces, books and pencils round its edges.

Like the shared backgrounds it is 2400 x 1200 and cropped about its centre.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.append(str(HERE.parents[3] / "assets" / "tools"))
from drawing import *  # noqa: E402

WIDTH, HEIGHT = 2400, 1200
TABLE = "#E9B97A"


def jigsaw(colour):
    """A puzzle piece about the origin, 160 across, with two knobs out and one in."""
    outline = ("M-70 -70H-18C-30 -104 30 -104 18 -70H70V-18C104 -30 104 30 70 18V70H18C30 36 -30 36 -18 70H-70Z")
    return (path(outline, shade(colour, 0.25), transform="translate(0 8)") + path(outline, colour)
            + line("M-50 -50Q-40 -58 -24 -56", tint(colour, 0.5), 8))


def mug():
    return (ellipse(0, 0, 86, 86, shade(TEAL, 0.2)) + ellipse(0, 0, 74, 74, "#6B3F2A") + ellipse(-16, -18, 20, 12, "#8A5A3F")
            + line("M78 -10Q130 -20 120 40Q110 70 70 50", shade(TEAL, 0.2), 20))


def table():
    grain = line("".join(f"M0 {y}C600 {y + 30} 1200 {y - 30} 2400 {y + 10}" for y in range(90, HEIGHT, 150)),
                 shade(TABLE, 0.1), 5, opacity=0.6)
    knots = each(ellipse(0, 0, 40, 14, shade(TABLE, 0.14), opacity=0.7), (300, 240), (1900, 520), (700, 1020), (2150, 980))
    return rect(0, 0, WIDTH, HEIGHT, gradient(tint(TABLE, 0.12), TABLE)) + grain + knots


def cloth():
    """A mat under the puzzle, in the middle of the table."""
    return rect(500, 140, 1400, 920, tint(SKY, 0.55), 60) + rect(530, 170, 1340, 860, "none", 44, stroke=WHITE,
                                                                 stroke_width=8, stroke_dasharray="30 24")


def puzzle_table():
    pieces = (at(260, 200, jigsaw(CORAL), 1.1, -18) + at(420, 330, jigsaw(SUN), 0.9, 24) + at(190, 520, jigsaw(LEAF), 1, 8)
              + at(2150, 180, jigsaw(GRAPE), 1, 14) + at(2260, 420, jigsaw(BLUE), 0.9, -30) + at(2000, 1000, jigsaw(TEAL), 1.1, 40)
              + at(360, 1050, jigsaw(ORANGE), 0.95, -40) + at(1700, 1110, jigsaw(PINK), 0.8, 12))
    things = (at(250, 820, book(PRIMARY, 260), 1.2, -12) + at(260, 770, book(CORAL, 230), 1.2, -6)
              + at(2150, 700, mug(), 1) + at(2080, 330, magnifier(), 1.1, 30)
              + at(520, 620, pencil(LEAF, 220), 1, 70) + at(1900, 880, pencil(SUN, 220), 1, -60)
              + at(1200, 1140, pencil(BLUE, 200), 1, 92) + at(2300, 1100, bush(LEAF, PINK), 0.9)
              + each(sparkle(WHITE), (700, 90), (1700, 80, 0.8), (1150, 60, 0.6)))
    return table() + cloth() + pieces + things


if __name__ == "__main__":
    save(HERE / "puzzle-table.svg", WIDTH, HEIGHT, puzzle_table())
