#!/usr/bin/python3
"""Draws the fair of the wheel of fortune and the parts of its wheel.


The fair is cropped about its centre like the other backgrounds: 4:3 shows x 400 to 2000, 21:9 y 85 to 1115.
"""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[4] / "assets" / "tools"))

from drawing import *

WIDTH, HEIGHT = 2400, 1200
HERE = Path(__file__).resolve().parent


def rim():
    """480 wide, the wheel's own rim with its bulbs; the slices lie inside a radius of 218."""
    bulbs = "".join(circle(*polar(230, i * 15), 7, SUN if i % 2 else CREAM) for i in range(24))
    return (circle(0, 0, 240, shade(PRIMARY, 0.3)) + circle(0, 0, 236, PRIMARY) + circle(0, 0, 222, shade(PRIMARY, 0.4))
            + bulbs + line("M-170 -140A220 220 0 0 1 -40 -226", tint(PRIMARY, 0.5), 5, stroke_linecap="round"))


def ring():
    """532 wide, white so that the app can colour it: the glow round the wheel while a team waits to spin."""
    dashes = "".join(turned(rect(-10, -262, 20, 20, WHITE, 10), i * 20) for i in range(18))
    return circle(0, 0, 254, "none", stroke=WHITE, stroke_width=8, stroke_opacity=0.55) + dashes


def pointer():
    """104 by 72; the pin it swings on is 44 from the left, at the middle."""
    return (ellipse(52, 40, 48, 26, "#2E26324B")
            + path("M44 8C16 8 4 22 4 36C4 50 16 64 44 64L100 38Q102 36 100 34Z", shade(CORAL, 0.25))
            + path("M44 6C18 6 6 20 6 34C6 48 18 60 44 60L98 35Q100 33 98 32Z", CORAL)
            + line("M20 24Q26 14 40 12", tint(CORAL, 0.5), 5, stroke_linecap="round")
            + circle(24, 34, 12, CREAM) + circle(24, 34, 6, shade(CORAL, 0.3)))


def stand():
    """480 by 300: the legs and the foot of the wheel, the wheel's centre 40 above the top edge."""
    return (ellipse(240, 284, 190, 14, "#2E26324B")
            + path("M222 0L120 262H160L240 60L320 262H360L258 0Z", shade(WOOD, 0.2))
            + path("M226 0L128 256H156L240 54L324 256H352L254 0Z", WOOD)
            + rect(70, 248, 340, 34, shade(CORAL, 0.2), 17) + rect(70, 244, 340, 30, CORAL, 15)
            + each(circle(0, 0, 7, CREAM), (110, 259), (180, 259), (300, 259), (370, 259)))


def stall(awning, width=340):
    """A market stall standing on the origin."""
    half = width / 2
    scallops = "".join(path(f"M{x} 0A{width / 12} {width / 12} 0 0 0 {x + width / 6} 0Z",
                            awning if i % 2 else WHITE) for i, x in enumerate(
        [-half + i * width / 6 for i in range(6)]))
    return (ellipse(0, 6, half + 30, 16, "#2E26324B")
            + rect(-half + 14, -250, 16, 250, shade(WOOD, 0.2)) + rect(half - 30, -250, 16, 250, shade(WOOD, 0.2))
            + rect(-half, -110, width, 110, CREAM, 10) + rect(-half, -118, width, 20, WOOD, 8)
            + at(0, -330, path(f"M{-half - 20} 80L{-half + 40} 0H{half - 40}L{half + 20} 80Z", awning)
                 + path(f"M{-half + 40} 0H{-half + 100}L{-half + 60} 80H{-half - 20}Z", WHITE)
                 + path(f"M{-20} 0H{40}L{60} 80H{-30}Z", WHITE)
                 + path(f"M{half - 100} 0H{half - 40}L{half + 20} 80H{half - 60}Z", WHITE)
                 + at(0, 80, scallops)))


def balloon(colour):
    return (line("M0 40Q-10 90 6 150", WHITE, 3) + ellipse(0, 0, 34, 42, colour)
            + path("M-6 40H6L0 48Z", shade(colour)) + ellipse(-12, -14, 8, 12, tint(colour, 0.55)))


def fair():
    random.seed(5)
    confetti = "".join(at(random.uniform(420, 1980), random.uniform(40, 260),
                          rect(-6, -3, 12, 6, random.choice(FESTIVE), 2), 1, random.uniform(0, 180))
                       for _ in range(40))
    return (rect(0, 0, WIDTH, HEIGHT, "#F4FBF6") + rect(0, 0, WIDTH, 860, gradient("#7CCEFF", "#BDE8FF", "#EFFAFF"))
            + each(cloud(), (620, 210, 0.7), (1830, 170, 0.6, 0, True), (1260, 120, 0.42), (2260, 330, 0.55))
            + each(mountain("#B8E0E6"), (700, 800, 0.75), (1750, 800, 0.7, 0, True))
            + hills([(0, 760), (600, 730), (1200, 780), (1800, 740), (2400, 770)], "#BFE6A0")
            + each(round_tree("#86D080"), (520, 790, 0.45), (1900, 780, 0.5), (1260, 790, 0.32))
            + hills([(0, 850), (700, 830), (1400, 860), (2400, 830)], gradient("#A4DD7E", "#79C863"))
            + path("M0 900Q1200 850 2400 900V1200H0Z", gradient("#F7E3B8", "#EFD39A"))
            + at(250, 930, stall(CORAL), 1.05) + at(2170, 930, stall(TEAL), 1.05)
            + at(560, 950, stall(GRAPE, 260), 0.8) + at(1860, 950, stall(SUN, 260), 0.8)
            + each(balloon(CORAL), (120, 560, 0.9)) + each(balloon(SUN), (180, 600, 0.8))
            + each(balloon(TEAL), (2250, 560, 0.9)) + each(balloon(GRAPE), (2310, 610, 0.8))
            + bunting((-20, 60), (1210, 120), 70, 16, 0.9) + bunting((1190, 120), (2420, 60), 70, 16, 0.9)
            + each(lantern(CORAL), (440, 240, 0.8), (1960, 240, 0.8)) + each(lantern(SUN), (300, 200, 0.7),
                                                                            (2100, 200, 0.7))
            + confetti
            + each(child(1, right="wave", mood="laugh"), (90, 1150, 0.75))
            + each(child(4, left="up", right="up", mood="laugh"), (2330, 1150, 0.75))
            + each(child(6, mood="smile"), (2060, 1170, 0.65, 0, True))
            + each(child(3, right="wave"), (360, 1170, 0.65))
            + each(tuft(), (700, 1100), (1700, 1120), (1100, 1180, 0.8), (960, 900, 0.6))
            + each(flower(CORAL), (780, 1140, 0.8), (1620, 1150, 0.8)))


save(HERE / "rim.svg", 480, 480, at(240, 240, rim()))
save(HERE / "ring.svg", 532, 532, at(266, 266, ring()))
save(HERE / "pointer.svg", 104, 72, pointer())
save(HERE / "stand.svg", 480, 300, stand())
save(HERE / "fair.svg", WIDTH, HEIGHT, fair())
