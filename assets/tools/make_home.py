#!/usr/bin/python3
"""Draws the covers of the books on the home screen's shelves, and the marks of a lesson's state, into assets/home."""
from drawing import *

WIDTH, HEIGHT, FLOOR = 480, 300, 272
WATER = "#5CC4E0"


def cover(sky, ground, scene, clouds=((390, 62, 0.34),)):
    """A small view. The lesson's number lies over its top left corner, so nothing that matters stands there."""
    return (path(f"M0 0H{WIDTH - 26}Q{WIDTH} 0 {WIDTH} 26V{HEIGHT}H0Z", gradient(tint(sky, 0.3), tint(sky, 0.82)))
            + each(cloud(WHITE, WHITE), *clouds)
            + hills([(0, 226), (130, 208), (320, 228), (WIDTH, 212)], tint(ground, 0.3), HEIGHT)
            + hills([(0, 246), (170, 256), (350, 240), (WIDTH, 250)], ground, HEIGHT)
            + scene)


def meadow(*places):
    return each(flower(), *((x, 280, 0.45) for x in places))


def kite_flying():
    return cover(SKY, GRASS, line("M286 150Q340 146 384 84", WHITE, 3) + at(388, 78, kite(), 0.56, 24)
                 + at(76, 256, round_tree(), 0.55) + at(216, FLOOR + 8, child(6, "hip", "wave", "laugh", 4), 0.55)
                 + meadow(40, 330, 430), clouds=((290, 44, 0.24),))


def reading():
    return cover(SUN, GRASS, at(280, FLOOR + 12, mascot(eyes="down", book=True), 0.48)
                 + at(100, 280, book(CORAL, 200), 0.6) + at(96, 254, book(PRIMARY, 170), 0.6)
                 + at(102, 228, book(TEAL, 150), 0.6) + at(420, 264, bush(blossom=PINK), 0.4), clouds=((420, 90, 0.26),))


def pond():
    return cover(TEAL, WATER, at(380, 284, lily_pad(), 0.7) + at(380, 278, frog(), 0.85)
                 + line("M232 290V170", LEAF, 9) + at(232, 176, lotus(), 0.9) + at(96, 272, duck(), 0.85)
                 + at(380, 110, dragonfly(), 0.8, 20), clouds=((300, 40, 0.22),))


def balloons():
    bunch = "".join(at(x, y, balloon(colour, 110), 0.62, turn)
                    for x, y, colour, turn in ((350, 130, SUN, -8), (414, 140, BLUE, 16), (380, 104, CORAL, 4)))
    return cover(PINK, "#FFD98A", bunch + at(240, FLOOR + 8, child(2, "wave", "wave", "happy", -3), 0.55)
                 + at(84, 278, block(TEAL, "A"), 0.7) + at(104, 212, block(GRAPE, "B"), 0.56)
                 + at(390, 252, ball(), 0.55), clouds=())


def schoolhouse():
    return cover(BLUE, GRASS, at(262, 268, school(), 0.41) + at(56, 276, drum(), 0.42) + meadow(130, 440),
                 clouds=((410, 60, 0.28),))


def discovery():
    return cover(GRAPE, "#7FCFD0", at(256, 280, globe(), 0.86) + at(402, 280, flask(CORAL), 0.68)
                 + at(76, 280, pencil(SUN, 150), 0.8, -10) + at(118, 280, pencil(BLUE, 120), 0.8, 8)
                 + each(sparkle(WHITE), (400, 60, 0.9), (444, 110, 0.6)), clouds=())


def journey():
    return cover(SKY, STEEL, at(420, 250, palm(), 0.42) + line("M20 286H90M150 286H220M280 286H350M410 286H460", WHITE, 6)
                 + at(220, 270, car(CORAL, at(-10, -176, child_head(mood="laugh"), 0.62)), 0.72),
                 clouds=((290, 50, 0.26),))


def river():
    return cover(ORANGE, WATER, at(370, 84, sun(), 0.42) + at(240, 218, mountain(), 0.4) + at(220, 272, boat(), 0.72)
                 + at(420, 280, stork(), 0.7) + each(bird(), (250, 56, 0.7)), clouds=())


def friends():
    return cover(LEAF, GRASS, at(200, FLOOR + 10, child(1, "wave", "down", "laugh", -4), 0.52)
                 + at(340, FLOOR + 10, child(4, "down", "wave", "happy", 4), 0.52) + at(272, 52, heart(), 0.5)
                 + at(70, 180, butterfly(), 0.7, -14) + meadow(50, 100, 436), clouds=())


def festival():
    return cover(CORAL, "#FFD98A", at(360, 0, lantern(SUN), 0.6) + at(430, 0, lantern(GRAPE), 0.46)
                 + at(230, FLOOR + 12, mascot(100, 100, "happy", "open"), 0.46) + at(400, 282, drum(), 0.52)
                 + at(70, 180, star_lantern(), 0.44, -8), clouds=())


def mark(colour, sign):
    return at(64, 60, badge(colour, sign), 1.14)


def faint(sign):
    return circle(64, 64, 54, "none", stroke=STEEL, stroke_width=5, opacity=0.6) + at(64, 64, sign, 1.05)


def padlock(colour, hole, shut):
    shackle = "M-13 -4V-15A13 13 0 0 1 13 -15" + ("V-4" if shut else "")
    return line(shackle, colour, 8, transform=f"translate(0 {0 if shut else -5})") + rect(
        -23, -6, 46, 35, colour, 8) + circle(0, 11, 6, hole)


def pen(colour):
    return turned(soft("M-7 -28H7V14L0 28L-7 14Z", colour, 3), 45)


COVERS = (kite_flying, reading, pond, balloons, schoolhouse, discovery, journey, friends, river, festival)
MARKS = {
    "lock-active": mark(CORAL, padlock(WHITE, CORAL, True)),
    "lock-inactive": faint(padlock(STEEL, WHITE, False)),
    "check-active": mark(LEAF, tick()),
    "check-inactive": faint(tick(STEEL)),
    "pen-active": mark(GRAPE, pen(WHITE)),
    "pen-inactive": faint(pen(STEEL)),
}

if __name__ == "__main__":
    for number, draw in enumerate(COVERS):
        save(f"home/cover-{number}.svg", WIDTH, HEIGHT, draw())
    for name, picture in MARKS.items():
        save(f"home/{name}.svg", 128, 128, picture)
