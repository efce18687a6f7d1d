#!/usr/bin/python3
"""Draws the music quiz's scene: a little stage with curtains, lights and instruments round a calm back wall.

Like the shared backgrounds it is 2400 x 1200 and cropped about its centre.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.append(str(HERE.parents[3] / "assets" / "tools"))
from drawing import *  # noqa: E402

WIDTH, HEIGHT = 2400, 1200
CURTAIN, BOARDS = "#D94463", "#D9A066"


def curtain(width, height):
    """A drawn-back curtain hanging from the origin, its folds gathered to the left."""
    folds = "".join(line(f"M{x} 0Q{x + 30} {height * 0.5} {x * 0.55} {height}", shade(CURTAIN, 0.22), 14)
                    for x in range(40, int(width), 70))
    drape = path(f"M0 0H{width}Q{width * 0.55} {height * 0.45} {width * 0.3} {height}H0Z", CURTAIN)
    tie = at(width * 0.42, height * 0.58, ellipse(0, 0, 40, 22, SUN) + circle(0, 0, 12, shade(SUN)))
    return drape + folds + tie


def valance():
    scallops = "".join(path(f"M{x} 0H{x + 160}V70Q{x + 80} 150 {x} 70Z", CURTAIN) for x in range(-40, WIDTH, 160))
    trim = "".join(circle(x + 80, 104, 10, SUN) for x in range(-40, WIDTH, 160))
    return rect(0, 0, WIDTH, 40, shade(CURTAIN, 0.3)) + scallops + trim


def spotlight(x, colour):
    return (path(f"M{x - 30} 140L{x - 260} 960H{x + 260}L{x + 30} 140Z", colour, opacity=0.13)
            + at(x, 130, rect(-34, -28, 68, 56, "#4A5575", 14) + circle(0, 22, 22, "#FFF3B8")))


def speaker():
    cone = circle(0, 0, 62, "#3B4663") + circle(0, 0, 40, "#56617F") + circle(0, 0, 14, "#2B3450")
    return (shadow(0, 0, 120) + rect(-100, -380, 200, 380, "#4A5575", 26) + at(0, -250, cone)
            + at(0, -110, cone, 0.6) + rect(-100, -380, 200, 20, "#5B6786", 10))


def xylophone():
    bars = "".join(rect(-190 + i * 56, -150 + i * 10, 44, 150 - i * 20, colour, 10)
                   for i, colour in enumerate((CORAL, ORANGE, SUN, LEAF, TEAL, BLUE, GRAPE)))
    frame = line("M-210 -70L200 -10M-210 -10L200 -60", WOOD, 14)
    mallets = line("M150 -170L240 -250M110 -176L180 -270", BARK, 8) + each(circle(0, 0, 16, CORAL), (240, -250), (180, -270))
    return shadow(0, 0, 220) + frame + bars + mallets


def stage():
    wall = rect(0, 0, WIDTH, HEIGHT, gradient("#3E3A73", "#6B5AA6", "#8E78C4"))
    stars = each(sparkle("#C9B8FF"), (620, 300), (1800, 260, 1.2), (900, 480, 0.8), (1530, 520), (1240, 220, 0.7))
    notes = each(note(SUN), (700, 620, 1, -10)) + each(note(PINK, True), (1700, 640, 1.1, 12)) + each(note(TEAL), (1980, 420, 0.8, 8))
    lights = spotlight(760, SUN) + spotlight(1640, PINK) + spotlight(1200, WHITE)
    floor = (rect(0, 930, WIDTH, 270, gradient(BOARDS, shade(BOARDS, 0.15))) + rect(0, 910, WIDTH, 30, shade(BOARDS, 0.3))
             + line("".join(f"M{x} 940L{(x - 1200) * 1.35 + 1200:.0f} 1200" for x in range(0, WIDTH + 1, 160)),
                    shade(BOARDS, 0.22), 4, opacity=0.5))
    lanterns = each(lantern(CORAL, True), (560, 100, 0.8), (1840, 100, 0.8)) + each(lantern(SUN, True), (960, 90, 0.6), (1440, 90, 0.6))
    sides = (at(0, 0, curtain(470, 1000)) + at(WIDTH, 0, curtain(470, 1000), flip=True)
             + at(290, 1040, speaker(), 0.95) + at(2110, 1040, speaker(), 0.95)
             + at(600, 1110, drum(), 0.95) + at(1850, 1100, xylophone(), 0.9))
    return wall + stars + lights + notes + floor + lanterns + sides + valance()


if __name__ == "__main__":
    save(HERE / "stage.svg", WIDTH, HEIGHT, stage())
