#!/usr/bin/python3
"""Draws the mascot's poses and animation layers into assets/mascot."""
from drawing import *


def standing(**pose):
    return at(300, 566, mascot(**pose))


def sparkles(*places):
    return "".join(at(x, y, soft(star_outline(16, 7, 4), colour, 2), size) for x, y, size, colour in places)


def think():
    question = line("M-15 -14C-15 -36 17 -36 17 -15C17 -3 1 -3 1 10", GRAPE, 10) + circle(1, 29, 6.5, GRAPE)
    return (buffalo_shadow() + buffalo_tail() + buffalo_body() + buffalo_arm_left()
            + turned(buffalo_face("up", "small"), -7, *NECK)
            + line("M380 420Q428 462 384 408", HIDE_DARK, 50) + line("M404 438L368 392", HIDE_DARK, 50)
            + at(362, 384, ellipse(0, 0, 27, 24, HOOF) + line("M0 -10V-22", INK, 4), turn=-36)
            + at(538, 96, question, 1.5, 14))


def sleep():
    letter = line("M-12 -13H12L-12 13H12", BLUE, 7)
    paw = line("M214 536H250", HIDE_DARK, 50) + ellipse(262, 537, 23, 26, HOOF) + line("M272 537H283", INK, 4)
    return (shadow(310, 560, 250) + at(104, 26, buffalo_tail()) + ellipse(390, 462, 158, 102, HIDE_DARK)
            + ellipse(384, 454, 148, 94, HIDE) + ellipse(474, 514, 60, 46, HIDE_DARK)
            + line("M470 540H436", HIDE_DARK, 42) + ellipse(418, 540, 20, 22, HOOF)
            + line("M430 384Q470 392 494 420", HIDE_LIGHT, 10) + at(-70, 0, mirrored(paw, 312))
            + soft("M356 470L414 432Q424 462 372 478L410 496Q390 516 356 484Z", CORAL, 4)
            + at(250, 512, at(-300, -370, ellipse(306, 350, 122, 46, CORAL) + buffalo_face("closed", "small")), 0.9, -7)
            + at(450, 268, letter, 0.9, -8) + at(492, 208, letter, 1.3, 6) + at(538, 126, letter, 1.8, 14))


PICTURES = {
    "wave": standing(right=96, mouth="open", tilt=-6) + line("M506 322q14 22 6 48M532 310q20 32 8 70", SUN, 8),
    "cheer": standing(left=100, right=100, eyes="happy", mouth="open", hop=24)
    + sparkles((64, 340, 1.5, SUN), (540, 330, 1.7, SUN), (100, 440, 1, CORAL), (540, 430, 1, TEAL),
               (44, 130, 1.1, GRAPE), (556, 110, 1.2, CORAL)),
    "read": standing(book=True, eyes="down", tilt=4),
    "think": think(),
    "sleep": sleep(),
    "point": standing(right=70, mouth="open", tilt=-4) + line("M508 366l20 -18M516 392h28M510 418l22 14", SUN, 8),
    "head": at(300, 300, at(-300, -222, buffalo_face()), 1.28),
    "part-shadow": buffalo_shadow(),
    "part-tail": buffalo_tail(),
    "part-body": buffalo_body(),
    "part-arm-left": buffalo_arm_left(),
    "part-arm-right": buffalo_arm_right(),
    "part-head": buffalo_head(),
    "part-eyes": buffalo_eyes(),
    "part-eyes-closed": buffalo_eyes("closed"),
    "part-eyes-happy": buffalo_eyes("happy"),
    "part-mouth": buffalo_mouth(),
    "part-mouth-open": buffalo_mouth("open"),
    "part-book": buffalo_book(),
}

if __name__ == "__main__":
    for name, picture in PICTURES.items():
        save(f"mascot/{name}.svg", 600, 600, picture)
