#!/usr/bin/python3
"""Draws the survey's scene beside this script: a village green at festival time, where the class puts its hands up.

It is 2400 x 1200 and cropped about its centre, like the shared backgrounds.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "assets" / "tools"))

from drawing import *  # noqa: E402

WIDTH, HEIGHT = 2400, 1200


def ballot_box(colour=CORAL):
    """A box with a slot and a card going in, 220 wide, standing on the origin."""
    return (shadow(0, 0, 130) + rect(-110, -170, 220, 170, shade(colour, 0.25), 22)
            + rect(-110, -180, 220, 168, colour, 22) + rect(-70, -180, 140, 16, shade(colour, 0.45), 8)
            + at(0, -196, rect(-44, -60, 88, 70, WHITE, 8) + line("M-22 -36H22M-22 -16H10", STEEL, 8), 1, -8)
            + at(0, -92, circle(0, 0, 38, WHITE) + at(0, 4, tick(LEAF), 0.6)))


def lanterns(start, end, sag, count):
    data, places = swag(start, end, sag, count)
    colours = (CORAL, SUN, TEAL, ORANGE, PINK, GRAPE)
    return line(data, WOOD, 4) + "".join(at(x, y, lantern(colours[i % 6]), 0.6) for i, (x, y, _) in enumerate(places))


def scene():
    return (rect(0, 0, WIDTH, HEIGHT, "#CFEFA5") + rect(0, 0, WIDTH, 840, gradient("#86D2FF", "#C7EDFF", "#F6FCF0"))
            + at(420, 230, sun(), 0.66)
            + each(cloud(), (900, 200, 0.7), (1700, 260, 0.8, 0, True), (2250, 160, 0.6), (120, 420, 0.5))
            + each(bird(), (1400, 220, 0.7), (1460, 190, 0.5))
            + each(mountain("#BFE3EA"), (900, 820, 0.8), (1650, 820, 0.74, 0, True))
            + hills([(0, 800), (600, 780), (1200, 810), (1800, 770), (2400, 790)], "#B9E49A")
            + at(240, 830, cottage(), 0.7) + at(2150, 830, cottage(CREAM, "#C4573A"), 0.66, 0, True)
            + each(round_tree("#7CCB78"), (520, 840, 0.6), (1880, 836, 0.55))
            + rice_field([(0, 880), (800, 870), (1600, 890), (2400, 870)], "#DDE98C", 1, 0.45)
            + hills([(0, 940), (700, 920), (1400, 950), (2400, 930)], gradient("#9EDB78", "#6FC162"))
            + path("M900 1200C1000 1080 1100 1000 1200 950C1300 1000 1400 1080 1500 1200Z", "#F6E2B3")
            + at(80, 1150, bamboo(), 1.1) + at(2330, 1150, bamboo("#6CC673"), 1.05, 0, True)
            + at(1960, 1120, ballot_box(), 0.9) + at(2150, 1150, ballot_box(BLUE), 0.7)
            + at(360, 1190, child(2, right="up", mood="laugh"), 0.8)
            + at(560, 1200, child(5, left="up", mood="smile"), 0.72, 0, True)
            + at(1780, 1200, child(3, right="up", left="up", mood="laugh"), 0.74)
            + each(bush(blossom=WHITE), (700, 1230, 1), (1620, 1230, 0.9, 0, True))
            + each(tuft(), (820, 1000), (1560, 990, 0.8), (1250, 1120, 0.9), (240, 1010))
            + at(1200, 420, kite(GRAPE, PINK), 0.55, 10)
            + each(butterfly(PINK), (980, 640, 0.6, 20)) + each(dragonfly(), (1500, 560, 0.55, -30))
            + lanterns((-20, 30), (1200, 30), 90, 7) + lanterns((1200, 30), (2420, 30), 90, 7))


save(HERE / "survey-village.svg", WIDTH, HEIGHT, scene())
