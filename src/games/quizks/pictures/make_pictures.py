#!/usr/bin/python3
"""Draws the scored quiz's pictures beside this script: its schoolyard contest and the rosettes of its end panel.

The scene is 2400 x 1200 and cropped about its centre, like the shared backgrounds.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "assets" / "tools"))

from drawing import *  # noqa: E402

WIDTH, HEIGHT = 2400, 1200


def podium():
    """Three steps for the winners, 600 wide, standing on the origin."""
    steps = ((-300, -150, 200, SKY, "2"), (-100, -230, 200, SUN, "1"), (100, -110, 200, CORAL, "3"))
    return shadow(0, 0, 320) + "".join(
        rect(x, y + 10, w, -y, shade(colour, 0.25), 16) + rect(x, y, w, -y, colour, 16)
        + rect(x + 20, y + 20, w - 40, 18, tint(colour, 0.5), 9) for x, y, w, colour, _ in steps)


def scene():
    flags = bunting((-20, 60), (1180, -10), 70, 16, 1) + bunting((1220, -10), (2420, 60), 70, 16, 1)
    return (rect(0, 0, WIDTH, HEIGHT, "#FFF3D6") + rect(0, 0, WIDTH, 820, gradient("#7CCBFA", "#B9E6FF", "#EFFAFF"))
            + at(2000, 240, sun(), 0.7)
            + each(cloud(), (560, 250, 0.8), (1500, 180, 0.6, 0, True), (2260, 420, 0.6), (200, 420, 0.55))
            + each(bird(), (880, 300, 0.7), (940, 270, 0.55))
            + each(mountain("#B9E0E8"), (700, 790, 0.8), (1700, 790, 0.7, 0, True))
            + hills([(0, 760), (500, 730), (1200, 780), (1800, 740), (2400, 760)], "#BFE6A2")
            + at(2050, 800, school(), 0.8) + at(1700, 812, round_tree("#86D080"), 0.6)
            + hills([(0, 830), (700, 820), (1300, 850), (1900, 826), (2400, 820)], gradient("#A6DD80", "#78C964"))
            + path("M0 900C600 870 1800 870 2400 900V1200H0Z", gradient("#FFEBC2", "#F9D89C"))
            + line("M120 960C700 930 1700 930 2280 960", WHITE, 8, opacity=0.6)
            + at(330, 930, flame_tree(), 1.1) + at(700, 900, fence(6), 0.9)
            + at(2160, 1140, podium(), 0.72)
            + at(2050, 1000, trophy(), 0.45) + at(2240, 1060, star(), 0.7, 12)
            + at(150, 1160, child(1, right="up", left="wave", mood="laugh"), 0.82)
            + at(1880, 1190, child(4, right="up", mood="laugh"), 0.78, 0, True)
            + at(520, 1200, child(6, left="up", right="out", mood="laugh"), 0.74, 0, True)
            + each(bush(blossom=PINK), (40, 1000, 0.8), (2380, 990, 0.8))
            + each(bush(LEAF, SUN), (860, 1220, 1.1), (1500, 1230, 1, 0, True))
            + each(tuft(), (980, 1000), (1400, 980, 0.8), (1200, 1130, 0.9))
            + at(1300, 330, kite(BLUE, SUN), 0.6, -14) + at(800, 480, kite(), 0.45, 18)
            + each(balloon(CORAL), (2330, 620, 0.8)) + each(balloon(GRAPE), (2270, 660, 0.7))
            + each(balloon(SUN), (80, 640, 0.75))
            + each(sparkle(WHITE), (1120, 120, 0.6), (1640, 440, 0.5))
            + flags)


def rosette(colour):
    """400 square: ribbon tails, a pleated ring and a star."""
    ring = "".join(at(0, 0, circle(0, -118, 34, shade(colour, 0.12) if i % 2 else colour), 1, i * 20)
                   for i in range(18))
    tails = (soft("M-40 40L-110 330L-60 300L-20 350L20 60Z", shade(colour, 0.3), 6)
             + soft("M40 40L110 330L60 300L20 350L-20 60Z", colour, 6))
    return at(200, 170, shadow(0, 210, 90) + tails + ring + circle(0, 0, 112, WHITE) + circle(0, 0, 96, tint(colour, 0.6))
              + at(0, 4, star(colour), 1.5) + at(-44, -50, sparkle(WHITE), 0.5), 0.92)


save(HERE / "quiz-yard.svg", WIDTH, HEIGHT, scene())
for name, colour in (("sun", SUN), ("coral", CORAL), ("sky", BLUE)):
    save(HERE / f"rosette-{name}.svg", 400, 400, rosette(colour))
