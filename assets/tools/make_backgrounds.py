#!/usr/bin/python3
"""Draws the backgrounds into assets/backgrounds.

They are cropped about the centre: a 4:3 screen shows x 400 to 2000, a 21:9 screen y 85 to 1115.
"""
import random

from drawing import *

WIDTH, HEIGHT = 2400, 1200


def sky(*colours, horizon=860):
    return rect(0, 0, WIDTH, HEIGHT, colours[-1]) + rect(0, 0, WIDTH, horizon, gradient(*colours))


def schoolyard():
    hopscotch = "".join(path(polygon(((x + 14, y), (x + 104, y), (x + 90, y + 36), (x, y + 36))), tint(colour, 0.45),
                             stroke=WHITE, stroke_width=5)
                        for x, y, colour in ((1440, 1010, CORAL), (1530, 1010, SUN), (1627, 992, TEAL),
                                             (1613, 1028, GRAPE), (1710, 1010, BLUE)))
    return (sky("#6EC6FB", "#A9E1FF", "#EAF9FF") + at(1880, 270, sun(), 0.72)
            + each(cloud(), (2010, 330, 0.8), (1130, 170, 0.62, 0, True), (2330, 260, 0.7), (1400, 440, 0.45))
            + each(bird(), (1310, 240, 0.8), (1376, 206, 0.6))
            + each(mountain("#A2D6E0"), (760, 800, 0.8), (1480, 800, 0.62, 0, True), (2260, 760, 1.1), (160, 800, 0.7))
            + hills([(0, 730), (380, 700), (820, 770), (1250, 760), (1750, 700), (2400, 740)], "#B5E39A")
            + each(round_tree("#8AD183"), (800, 790, 0.36), (860, 796, 0.27), (1390, 776, 0.3))
            + hills([(0, 810), (500, 790), (1100, 826), (1700, 800), (2400, 790)], gradient("#9BDA74", "#6FC65F"))
            + path("M2040 870C1500 870 1260 866 960 890C660 914 600 990 680 1050C760 1110 700 1160 640 1200H2000"
                   "C1900 1130 2130 1060 2080 980C2050 930 2160 880 2040 870Z", gradient("#FFF0CD", "#FBDDA6"))
            + hopscotch + at(20, 880, fence(15), 0.95) + at(2150, 860, fence(7), 0.95)
            + at(2270, 850, palm(), 1.05, 0, True) + at(2160, 860, round_tree(), 1.3)
            + at(1810, 880, school(), 0.86)
            + each(bush(blossom=PINK), (1480, 896, 0.5), (2140, 900, 0.62), (80, 910, 0.8), (660, 890, 0.5))
            + at(1560, 230, kite(), 0.7, 20)
            + bunting((-20, 110), (1020, -14), 56, 14, 0.9) + bunting((1380, -14), (2420, 110), 56, 14, 0.9)
            + at(450, 960, flame_tree(), 1.02)
            + line("M226 508V910M316 562V910", WOOD, 6) + rect(206, 904, 130, 18, CORAL, 8)
            + at(1920, 1010, drum(), 0.68) + each(bush(LEAF, WHITE), (560, 985, 0.55))
            + each(tuft(), (330, 1030), (570, 1060, 0.8), (2180, 980), (900, 868, 0.6), (1240, 856, 0.5), (120, 990))
            + each(ellipse(0, 0, 9, 5, "#FF7048"), (700, 950, 1, 20), (760, 1000, 1, -30), (640, 1020),
                   (830, 940, 0.8, 40),
                   (370, 1000, 1, 40), (690, 660, 1, 50), (640, 770, 1, -30), (770, 730, 0.9, 10))
            + each(fern(), (90, 1170, 1.2), (470, 1180, 0.85), (2320, 1160, 1.25), (1960, 1200, 0.8))
            + each(bush(LEAF, SUN), (280, 1215, 1.3), (2130, 1215, 1.3, 0, True))
            + each(bush(blossom=WHITE), (30, 1230, 1.1), (600, 1230, 0.9), (1810, 1240, 0.85), (2390, 1230, 1))
            + at(560, 760, butterfly(), 0.7, 20) + at(2210, 1010, butterfly(PINK), 0.7, -20))


def countryside():
    return (sky("#8ED6FF", "#C4EBFF", "#F4FBF6") + at(1900, 220, sun(), 0.62)
            + each(cloud(), (520, 230, 0.85), (2020, 280, 0.7, 0, True), (150, 380, 0.6), (2310, 430, 0.6))
            + at(1180, 170, cloud(WHITE, WHITE), 0.5) + each(bird(), (760, 330, 0.7), (820, 300, 0.55))
            + each(mountain("#C4E6EC"), (820, 830, 0.7), (1600, 830, 0.62, 0, True))
            + each(mountain("#ADDCE2"), (400, 820, 1.1), (2060, 820, 1.2, 0, True))
            + hills([(0, 780), (600, 800), (1200, 820), (1800, 800), (2400, 770)], "#C8EAAC")
            + at(230, 880, terraces(), 0.95)
            + at(2120, 870, palm("#55BA78"), 0.62) + at(2220, 870, palm("#55BA78"), 0.48, 0, True)
            + each(round_tree("#86D080"), (1790, 866, 0.55), (2340, 860, 0.7))
            + hills([(0, 920), (600, 890), (1200, 880), (1800, 856), (2400, 850)], "#BCE48C")
            + at(1940, 880, cottage(), 0.62) + at(2090, 890, haystack(), 0.55)
            + rice_field([(0, 930), (600, 940), (1200, 950), (1800, 925), (2400, 915)], "#E6EB98", 1, 0.5)
            + rice_field([(0, 1020), (600, 1005), (1200, 1030), (1800, 1030), (2400, 1000)], "#ADDF80", 2, 0.65)
            + each(stork(), (640, 1040, 0.7), (1740, 1070, 0.66, 0, True))
            + hills([(0, 1090), (500, 1130), (1200, 1180), (1900, 1130), (2400, 1080)], "#84CF6A")
            + at(70, 1150, bamboo("#6CC673"), 1.1) + at(500, 420, kite(GRAPE, PINK), 0.5, 16)
            + each(rice_stalks(), (300, 1210, 1), (450, 1220, 0.8), (1960, 1220, 0.8, 0, True),
                   (2130, 1210, 1, 0, True),
                   (2320, 1210, 1.2, 0, True))
            + each(bush(blossom=WHITE), (100, 1215, 1.1)) + at(1800, 470, dragonfly(), 0.55, -30))


def lotus_pond():
    def stem(x, y, top, size=1, turn=0):
        foot = min(y + 330, 1210)
        return line(f"M{x} {y}Q{x - turn * 2} {(y + foot) / 2} {x - turn} {foot}", DEEP_LEAF, 9) + at(x, y, top, size,
                                                                                                      turn)

    ripples = "".join(f"M{x} {y}h{length}m24 0h30" for x, y, length in
                      ((820, 800, 110), (1260, 770, 80), (1060, 900, 130), (1480, 880, 90), (860, 1010, 80),
                       (1300, 1090, 120),
                       (260, 790, 90), (2080, 790, 100)))
    return (sky("#9ADBFF", "#D5F1FF", "#FFF3DC", horizon=700)
            + each(cloud(), (700, 220, 0.8), (1720, 180, 0.66, 0, True), (2040, 330, 0.8), (330, 380, 0.55))
            + each(bird(), (1480, 290, 0.8), (1546, 256, 0.6))
            + each(mountain("#C6E4EC"), (900, 710, 0.6), (1560, 710, 0.72, 0, True))
            + each(mountain("#A3D6D8"), (470, 710, 1.1), (2000, 710, 1, 0, True))
            + rect(0, 700, WIDTH, 500, gradient("#C9F0F0", "#7FD6DE", "#4FBBD2"))
            + path("M0 650Q400 640 880 706Q500 750 0 744ZM2400 640Q1900 640 1540 706Q1900 750 2400 744Z", "#9CD884")
            + each(round_tree("#6FC77C"), (250, 700, 0.7), (560, 700, 0.5), (2130, 700, 0.7))
            + at(1760, 700, palm(), 0.48)
            + at(1920, 706, cottage(), 0.56)
            + each(bush("#7FCE78"), (420, 716, 0.55), (660, 716, 0.36), (2260, 716, 0.55))
            + line(ripples, WHITE, 6, opacity=0.5) + at(700, 800, boat(), 0.6)
            + at(2360, 720, bamboo(), 0.8, 0, True) + at(50, 720, bamboo(), 0.74)
            + each(bush(), (60, 736, 0.9), (2350, 736, 0.9))
            + each(duck(WHITE), (1640, 830, 0.66, 0, True))
            + each(duck(), (1730, 836, 0.38, 0, True), (1796, 830, 0.38, 0, True))
            + at(960, 1110, carp(), 0.75, -14) + at(1450, 1030, carp(CORAL), 0.6, 170)
            + each(lily_pad(), (760, 1060, 0.9), (660, 930, 0.6, 0, True), (1690, 1080, 1.15, 0, True),
                   (1560, 1170, 0.7),
                   (1830, 940, 0.6), (170, 850, 0.7), (2250, 850, 0.7), (840, 1180, 0.7))
            + at(1690, 1080, frog(), 0.9) + at(760, 1056, lotus(), 0.5)
            + stem(300, 880, lotus(), 1.15, -8) + stem(590, 900, lotus_bud(), 0.85, 12)
            + stem(120, 960, lotus_leaf(), 1.2, 8)
            + stem(480, 990, lotus(), 1.05, 8) + stem(330, 1070, lotus_leaf(FRESH_LEAF), 1.15, -6)
            + stem(580, 1140, lotus_leaf(), 0.95, 8) + stem(110, 1150, lotus(), 1)
            + stem(2130, 880, lotus_bud(), 1, 6) + stem(2290, 940, lotus(), 1.2, 8)
            + stem(1930, 950, lotus(), 1.05, -10)
            + stem(2110, 1010, lotus_leaf(), 1.15, -6) + stem(1930, 1130, lotus_leaf(FRESH_LEAF), 1, -8)
            + stem(2310, 1130, lotus_leaf(FRESH_LEAF), 1.2, 6)
            + at(700, 420, dragonfly(), 0.7, 40) + at(1720, 380, dragonfly(PRIMARY), 0.6, -40))


def evening():
    scatter = random.Random(8)
    stars = "".join(circle(scatter.randint(0, WIDTH), scatter.randint(0, 760), scatter.choice((1.5, 2, 3)), CREAM,
                           opacity=scatter.choice((0.3, 0.5, 0.7))) for _ in range(110))

    def lanterns(start, end, sag, sizes):
        data, places = swag(start, end, sag, len(sizes))
        colours = (CORAL, SUN, TEAL, ORANGE, PINK)
        return line(data, "#8D7BB8", 4) + "".join(at(x, y, lantern(colours[i % 5], True), size)
                                                  for i, ((x, y, _), size) in enumerate(zip(places, sizes)))

    house = cottage("#B98C86", "#6B3F6B", "#FFE08A") + mirrored(glow(-82, -62, 80, SUN, 0.5))
    floating = glow(0, -20, 110, SUN, 0.55) + ellipse(0, 10, 54, 8, SUN, opacity=0.3) + at(0, 0, lotus(), 0.45)
    firefly = reuse(glow(0, 0, 26, "#F4FF9A", 0.8) + circle(0, 0, 4, "#FBFFD0"))
    moon = (glow(0, 0, 280, CREAM, 0.4) + circle(0, 0, 88, "#F8DE9C") + circle(-4, -4, 82, "#FFF3C8")
            + mirrored(line("M-42 -2q14 14 28 0", WOOD, 5) + ellipse(-48, 20, 13, 8, PINK, opacity=0.7))
            + line("M-12 26q12 12 24 0", WOOD, 5))
    return (sky("#1A2252", "#2B2F74", "#4C3C8C", "#A5609A", horizon=980) + stars
            + each(sparkle(CREAM), (700, 430, 0.7), (300, 560, 0.9), (1690, 330, 0.6), (2200, 540, 0.9),
                   (560, 640, 0.5))
            + at(1870, 500, moon, 0.85) + each(cloud("#55489A", "#4A3F8E"), (1990, 580, 0.75), (420, 520, 0.7))
            + each(mountain("#54428C", 0.05), (860, 990, 0.55), (1540, 990, 0.5, 0, True))
            + each(mountain("#453A82", 0.05), (330, 990, 1), (2120, 990, 0.95, 0, True))
            + rect(0, 980, WIDTH, 220, gradient("#62499A", "#232A62"))
            + line("M980 1020h140m30 0h40M1260 1060h150M1040 1130h110m30 0h30M1700 1060h120M560 1080h100", "#B98AC4",
                   5, opacity=0.4)
            + each(palm("#1F3558", "#272A58"), (330, 970, 0.75), (2080, 970, 0.7, 0, True))
            + path("M0 930Q460 920 860 990Q460 1040 0 1030ZM2400 930Q1940 920 1560 990Q1940 1040 2400 1030Z", "#283868")
            + each(house, (520, 985, 0.7), (200, 980, 0.58), (1890, 985, 0.66), (2220, 980, 0.6))
            + each(floating, (520, 1100, 1), (760, 1070, 0.7), (1640, 1085, 0.8), (1900, 1110, 1.05), (260, 1140, 1.1),
                   (2160, 1130, 0.9))
            + at(30, 1220, bamboo("#27566E"), 1) + at(2380, 1220, bamboo("#27566E"), 0.95, 0, True)
            + each(firefly, (450, 760), (640, 830, 0.7), (240, 720, 0.8), (1780, 800, 0.8), (1990, 730),
                   (2180, 700, 0.7))
            + lanterns((-20, 130), (900, -20), 90, (1, 0.8, 1.1, 0.85, 0.62))
            + at(WIDTH, 0, lanterns((-20, 130), (900, -20), 90, (0.85, 1.05, 0.9, 0.75, 0.62)), flip=True))


def paper():
    wash, doodle = "#FDF1DA", "#F6E3BE"
    sprig = line("M0 0V-170", doodle, 5) + "".join(
        at(0, y, path("M0 0C-30 -20 -24 -56 0 -76C24 -56 30 -20 0 0Z", doodle), size, turn)
        for y, size, turn in ((-30, 1, -55), (-60, 1, 55), (-96, 0.85, -50), (-122, 0.8, 50), (-160, 0.8, 0)))
    return (rect(0, 0, WIDTH, HEIGHT, gradient(PAPER, "#FFF7E6"))
            + hills([(0, 960), (420, 1030), (1200, 1150), (1980, 1030), (2400, 950)], wash)
            + hills([(0, 1110), (500, 1120), (1200, 1190), (1900, 1130), (2400, 1080)], "#FBEBCC")
            + each(cloud(wash, wash), (470, 190, 0.9), (1950, 230, 0.8, 0, True), (110, 400, 0.7), (2300, 480, 0.6))
            + each(reuse(sprig), (120, 1120, 1.2, -8), (240, 1130, 0.8, 14), (470, 1140, 0.8, 8), (1930, 1150, 0.8, -8),
                   (2270, 1110, 1.25, 8), (2150, 1120, 0.8, -14))
            + each(sparkle(doodle), (220, 170), (450, 520, 0.8), (200, 700, 1.2), (2230, 180, 1.2), (1960, 620, 0.8),
                   (2200, 740))
            + each(bird(doodle), (2120, 370), (2180, 336, 0.7)))


PICTURES = {"schoolyard": schoolyard, "countryside": countryside, "lotus-pond": lotus_pond, "evening": evening,
            "paper": paper}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        save(f"backgrounds/{name}.svg", WIDTH, HEIGHT, draw())
