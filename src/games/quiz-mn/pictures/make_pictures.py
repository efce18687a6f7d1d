#!/usr/bin/python3
"""Draws the picture quiz's scene: the art corner of a classroom, with pictures pinned round a calm wall.

Like the shared backgrounds it is 2400 x 1200 and cropped about its centre.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.append(str(HERE.parents[3] / "assets" / "tools"))
from drawing import *  # noqa: E402

WIDTH, HEIGHT = 2400, 1200
WALL, FLOOR = "#FFF1D6", "#E7B980"


def pinned(content, width, height, frame=WHITE, pin=CORAL):
    """A picture on the wall, pinned at its top, centred on the origin."""
    return (rect(-width / 2 - 16, -height / 2 - 10, width + 32, height + 32, "#E8D2AA", 14)
            + rect(-width / 2 - 16, -height / 2 - 16, width + 32, height + 32, frame, 14)
            + content + circle(0, -height / 2 - 2, 13, pin) + circle(-4, -height / 2 - 6, 4, tint(pin, 0.6)))


def drawing_of_a_flower(width, height):
    x, y = width / 2, height / 2
    return (rect(-x, -y, width, height, "#FFF8E8") + line(f"M0 {y - 20}V-10", LEAF, 8)
            + at(-22, y * 0.4, leaf(), 0.5, -50) + at(0, -30, flower(PINK, SUN), 1.4)
            + at(x * 0.55, -y * 0.55, sun(), 0.18))


def drawing_of_a_house(width, height):
    x, y = width / 2, height / 2
    return (rect(-x, -y, width, height, "#E9F7FF") + rect(-x, y * 0.45, width, y * 0.55, GRASS)
            + at(0, y * 0.5, cottage(), 0.5) + at(-x * 0.55, -y * 0.5, cloud(), 0.18))


def easel():
    legs = line("M-120 0L-40 -560M120 0L40 -560M0 -560V40", WOOD, 18)
    board = rect(-190, -560, 380, 300, WHITE, 10) + at(0, -410, landscape(340, 260))
    tray = rect(-170, -262, 340, 22, shade(WOOD), 8)
    return shadow(0, 30, 190) + legs + board + tray + each(pencil(BLUE, 120), (-100, -262, 0.5, 80), (-60, -262, 0.5, 75))


def window():
    glass = rect(-230, -220, 460, 440, gradient(SKY, "#DDF4FF"), 18) + at(-80, -110, cloud(), 0.4) + at(110, -60, sun(), 0.3)
    return (rect(-250, -240, 500, 480, WHITE, 24) + glass + line("M0 -220V220M-230 0H230", WHITE, 16)
            + rect(-280, 236, 560, 30, "#EBD9B8", 12))


def paint_jar():
    return (rect(-46, -120, 92, 120, tint(BLUE, 0.55), 18) + each(pencil(CORAL, 170), (-22, -70, 0.7, -12))
            + each(pencil(SUN, 170), (0, -80, 0.7, 4)) + each(pencil(LEAF, 170), (22, -70, 0.7, 16))
            + rect(-46, -90, 92, 60, tint(BLUE, 0.3), 10))


def palette_board():
    blobs = "".join(circle(x, y, 16, colour) for x, y, colour in
                    ((-60, -10, CORAL), (-20, -34, SUN), (26, -34, LEAF), (62, -8, BLUE), (40, 24, GRAPE)))
    return soft("M-90 0C-96 -50 -20 -66 40 -56C110 -42 104 30 60 40C30 46 30 20 0 34C-40 50 -86 40 -90 0Z", CREAM, 4) + blobs


def table():
    top = rect(-240, -130, 480, 34, shade(WOOD, 0.1), 14) + rect(-250, -150, 500, 30, WOOD, 14)
    return shadow(0, 0, 250) + line("M-200 -110V0M200 -110V0", shade(WOOD, 0.25), 22) + top


def gallery():
    wall = rect(0, 0, WIDTH, HEIGHT, gradient("#FFF7E6", WALL))
    floor = rect(0, 960, WIDTH, 240, gradient(FLOOR, shade(FLOOR, 0.12))) + rect(0, 944, WIDTH, 24, "#F4D9AE")
    boards = line("".join(f"M{x} 968V1200" for x in range(150, WIDTH, 300)), shade(FLOOR, 0.2), 4, opacity=0.5)
    rug = ellipse(1200, 1110, 700, 70, tint(GRAPE, 0.7)) + ellipse(1200, 1110, 620, 50, tint(GRAPE, 0.55))
    doodles = each(sparkle("#F6E2BC"), (760, 240), (1660, 200, 1.2), (980, 900), (1480, 880, 0.8), (640, 620, 0.7))
    string = bunting((-20, 70), (2420, 70), 70, 22, 0.8)
    pictures = (at(190, 300, pinned(drawing_of_a_flower(220, 250), 220, 250), 1, -4)
                + at(500, 220, pinned(drawing_of_a_house(240, 180), 240, 180, pin=SUN), 1, 3)
                + at(1950, 270, pinned(landscape(250, 180), 250, 180, pin=TEAL), 1, -3))
    left = at(420, 1010, easel(), 1.0) + at(130, 1060, bush(LEAF, PINK), 0.9)
    right = (at(2180, 560, window(), 0.95) + at(2060, 1010, table(), 0.9) + at(1990, 868, paint_jar(), 0.9)
             + at(2150, 880, palette_board(), 0.9) + at(2330, 1040, bush(FRESH_LEAF, SUN), 0.8)
             + at(1880, 1070, block(CORAL, "A"), 0.8) + at(1970, 1080, block(TEAL, "B"), 0.7))
    return wall + doodles + string + pictures + floor + boards + rug + left + right


if __name__ == "__main__":
    save(HERE / "gallery.svg", WIDTH, HEIGHT, gallery())
