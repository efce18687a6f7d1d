#!/usr/bin/python3
"""Draws the pictures of the touch games and of touch and vote, beside their code in src/games/.

Figures come in parts that the layouts move: a card and its face, a child's body and head, a car's body and wheels.
Scenes are 2400 x 1200 and cropped about the centre, as the backgrounds are.
"""
from drawing import *

TOUCH = "../src/games/touch/pictures/"
VOTE = "../src/games/touch-and-vote/pictures/"
WIDTH, HEIGHT = 2400, 1200
SHAPES = ("circle", "square", "triangle", "star")
# The rows' own colours, so that a card and its row are plainly one pair.
ROW_COLOURS = ("#E933D6", "#F82B6A", "#F75D27", "#F79327")


def sky(*colours, horizon=860):
    return rect(0, 0, WIDTH, HEIGHT, colours[-1]) + rect(0, 0, WIDTH, horizon, gradient(*colours))


# Touch the shape: a playroom, with toys on the shelves at either side.

def face(mood):
    """Eyes and mouth for a card, 200 wide. `mood` is smile, laugh or blink."""
    cheeks = mirrored(ellipse(-58, 22, 18, 11, "#FF94A0", opacity=0.85))
    if mood == "smile":
        eyes = each(ellipse(0, 0, 15, 19, INK) + circle(-5, -7, 6, WHITE), (-38, -12), (38, -12))
        mouth = line("M-26 22Q0 50 26 22", INK, 9)
    elif mood == "blink":
        eyes = mirrored(line("M-54 -10Q-38 0 -22 -10", INK, 9))
        mouth = line("M-26 22Q0 50 26 22", INK, 9)
    else:
        eyes = mirrored(line("M-54 -6Q-38 -28 -22 -6", INK, 9))
        mouth = soft("M-30 16Q0 22 30 16C28 62 -28 62 -30 16Z", "#8E3446", 3) + ellipse(0, 44, 15, 8, "#FF8595")
    return at(100, 100, cheeks + eyes + mouth)


def shape_icon(kind, colour):
    """The shape alone, filling 240."""
    if kind == "circle":
        return at(120, 120, circle(0, 6, 52, shade(colour)) + circle(0, 0, 52, colour), 1.9)
    return at(120, 120, shape(kind, colour, face=False), 1.9)


def card():
    """The card that a shape stands on, 300 square."""
    return (rect(14, 26, 272, 264, "#D9C9A8", 44) + rect(14, 14, 272, 264, PAPER, 44)
            + rect(30, 30, 240, 232, "none", 34, stroke="#EADFC6", stroke_width=6)
            + each(soft(star_outline(10, 5), "#F1E3C2", 2), (48, 48), (252, 48), (48, 246), (252, 246)))


def playroom():
    shelf = lambda x, flip: at(x, 0, rect(-170, 300, 340, 26, WOOD, 8) + rect(-170, 560, 340, 26, WOOD, 8)
                                + rect(-170, 820, 340, 26, WOOD, 8) + rect(-190, 260, 28, 700, BARK, 10)
                                + rect(162, 260, 28, 700, BARK, 10), 1, 0, flip)
    toys = (at(200, 300, block(CORAL, "A"), 0.9) + at(300, 300, block(SUN, "B"), 0.9) + at(250, 218, block(TEAL, "C"), 0.9)
            + at(230, 560, ball(), 0.9) + at(330, 560, shape("triangle", GRAPE), 0.8) + at(290, 820, book(BLUE, 180))
            + at(290, 776, book(CORAL, 160)) + at(2160, 300, globe(), 0.9) + at(2080, 560, shape("circle", SUN), 0.8)
            + at(2220, 560, shape("square", TEAL), 0.8) + at(2140, 820, pencil(SUN, 170), 1, 80)
            + at(2150, 760, pencil(CORAL, 150), 1, 80) + at(2240, 820, apple(), 1.1))
    return (rect(0, 0, WIDTH, HEIGHT, gradient("#FFE9C4", "#FFF6E4", "#FFEED2"))
            + "".join(rect(x, 0, 60, 980, "#FFE2B5", opacity=0.55) for x in range(60, WIDTH, 200))
            + rect(0, 960, WIDTH, 240, gradient("#E6B27C", "#D69A62")) + rect(0, 948, WIDTH, 20, "#C98A52")
            + "".join(line(f"M{x} 968L{x - 120} 1200", "#C68954", 5) for x in range(0, 2600, 170))
            + bunting((-20, 60), (1200, 160), 60, 13) + bunting((1200, 160), (2420, 60), 60, 13)
            + shelf(250, False) + shelf(2150, True) + toys)


# Touch the child: a playground, four classmates and their teacher.

KIDS = (0, 1, 2, 3)


def slide():
    """A slide with its ladder, standing on the origin at the foot of the ladder; the chute runs to the right."""
    rails = line("M0 0L30 -400M70 0L100 -400", CORAL, 14)
    rungs = "".join(line(f"M{4 + 30 * t} {-400 * t}H{74 + 30 * t}", shade(CORAL, 0.1), 10)
                    for t in (i / 8 for i in range(1, 8)))
    chute = ("M96 -404H150C230 -404 250 -300 300 -180C340 -80 380 -30 470 -24L476 0C360 0 320 -60 280 -160"
             "C236 -270 214 -370 150 -372H96Z")
    return (ellipse(300, 0, 260, 20, INK, opacity=0.1) + rails + rungs
            + path(chute, SUN) + line("M150 -388C226 -388 240 -290 290 -170C330 -70 370 -16 470 -12", tint(SUN, 0.45), 8)
            + rect(20, -420, 150, 28, TEAL, 10) + line("M30 -420V-540M160 -420V-540", TEAL, 10)
            + path("M0 -530L95 -610L190 -530Z", CORAL) + path("M40 -530L95 -578L150 -530Z", tint(CORAL, 0.3)))


def swings():
    """A frame with two swings, its left leg at the origin."""
    frame = line("M0 0L70 -420L140 0M360 0L430 -420L500 0", BLUE, 16) + line("M60 -420H440", shade(BLUE, 0.1), 18)
    swing = lambda x, colour: (line(f"M{x - 30} -410V-130M{x + 30} -410V-130", "#8C9BB8", 5)
                               + rect(x - 46, -136, 92, 22, colour, 8))
    return ellipse(250, 0, 300, 18, INK, opacity=0.1) + frame + swing(170, CORAL) + swing(330, SUN)


def playground():
    """A sunny playground: a slide on the left, swings on the right, and a soft mat in the middle where the class
    stands."""
    mat = path("M360 880C700 830 1700 830 2060 880C2180 960 2140 1120 1980 1200H420C260 1120 220 960 360 880Z",
               gradient("#FFE0B8", "#FFCE94"))
    dots = each(circle(0, 0, 22, WHITE, opacity=0.35), (620, 930), (980, 1080), (1420, 960), (1800, 1090),
                (1160, 900), (760, 1140), (1660, 900))
    return (sky("#74CBFF", "#B2E5FF", "#EFFAFF", horizon=800) + at(1960, 230, sun(), 0.62)
            + each(cloud(), (620, 200, 0.7), (1300, 130, 0.5, 0, True), (2220, 320, 0.6))
            + each(bird(), (900, 260, 0.7), (960, 230, 0.55))
            + hills([(0, 700), (500, 660), (1100, 720), (1700, 660), (2400, 700)], "#BFE8A0")
            + each(round_tree("#8AD183"), (560, 730, 0.4), (1240, 716, 0.32), (1900, 712, 0.42), (2280, 724, 0.36))
            + hills([(0, 800), (600, 780), (1200, 800), (1800, 770), (2400, 790)], gradient("#9BDA74", "#6FC65F"))
            + at(0, 810, fence(56), 0.9)
            + at(140, 900, slide(), 1.05) + at(1830, 900, swings(), 1.05)
            + mat + dots
            + each(bush(blossom=PINK), (80, 920, 0.8), (2330, 930, 0.8), (760, 830, 0.45), (1620, 826, 0.45))
            + each(flower(), (300, 1000, 0.8), (360, 1030, 0.6), (2080, 1010, 0.8), (2150, 1050, 0.6))
            + each(tuft(), (240, 1080), (2200, 1100), (1050, 850, 0.6), (1500, 846, 0.6))
            + at(520, 760, butterfly(), 0.7, 20) + at(2000, 1020, butterfly(PINK), 0.7, -20)
            + each(bush(LEAF, SUN), (120, 1215, 1.3), (2290, 1215, 1.3, 0, True))
            + each(fern(), (420, 1200, 0.9), (1980, 1200, 0.9)))


def kid_body(variant):
    """A classmate without the head, holding a sign at the chest. The origin is between the feet, 400 tall."""
    look = dict(skin=SKINS[0], skirt=False, scarf=False, accent=CORAL) | CLASSMATES[variant]
    look.pop("hair"), look.pop("glasses", None)
    arms = child_arm((60, -176), look["shirt"], look["skin"]) + at(0, 0, child_arm((60, -176), look["shirt"],
                                                                                     look["skin"]), flip=True)
    return at(150, 420, shadow(0, 0, 76) + child_body(**look) + arms)


def kid_head(variant, mood):
    look = CLASSMATES[variant]
    return at(150, 150, child_head(look["hair"], look.get("skin", SKINS[0]), look.get("accent", CORAL), mood,
                                   look.get("glasses", False)), 1.1)


TEACHER = dict(dress="#E94F7A", trousers="#F4F7FB", skin=SKINS[0], accent=GRAPE)
# Her shoulder, from the point between her feet: her arms are a child's, drawn larger and higher.
SHOULDER_LIFT, ARM_SCALE = -50, 1.25


def grown_arm(pose):
    return at(0, SHOULDER_LIFT, child_arm(pose, TEACHER["dress"], TEACHER["skin"]), ARM_SCALE)


def teacher_body():
    """A teacher in a long tunic over wide trousers, 500 tall, the origin between the feet. Her head is a third the
    size of a child's against her height; her right arm is a part of its own."""
    dress, skin = TEACHER["dress"], TEACHER["skin"]
    feet = mirrored(path("M6 -2V-12Q6 -22 22 -22C42 -22 52 -12 52 -2Z", shade(TEACHER["accent"], 0.1)), 0)
    trousers = (path("M-44 -214H44L58 -16H8L0 -170L-8 -16H-58Z", TEACHER["trousers"])
                + line("M0 -168V-30", "#DCE3EE", 4))
    tunic = path("M-22 -310Q0 -300 22 -310L50 -302Q62 -296 62 -282L44 -216L60 -70Q0 -58 -60 -70L-44 -216"
                 "L-62 -282Q-62 -296 -50 -302Z", dress)
    flowers = each(circle(0, 0, 6, tint(dress, 0.75)) + circle(0, 0, 2.5, SUN),
                   (-24, -262), (18, -240), (-12, -196), (26, -160), (-30, -128), (8, -104), (34, -86))
    waist = line("M-44 -216Q0 -208 44 -216", shade(dress, 0.12), 5)
    collar = rect(-17, -326, 34, 20, shade(dress, 0.08), 7)
    neck = rect(-12, -330, 24, 28, mix(skin, TILE, 0.1), 6)
    left = at(0, 0, grown_arm("down"), flip=True)
    return at(180, 500, shadow(0, 0, 100) + feet + trousers + neck + left + tunic + flowers + waist + collar)


def teacher_arm():
    """Her right arm, raised to wave, with its shoulder at (230, 210) of the same canvas."""
    return at(180, 500, grown_arm((104, -246)))


def teacher_head(mood):
    """Her head, smaller than a child's, with her hair drawn back into a bun and a flower in it."""
    bun = circle(62, -78, 34, HAIR) + circle(62, -78, 20, tint(HAIR, 0.12)) + line("M44 -98Q62 -106 80 -98", tint(HAIR, 0.25), 5)
    head = child_head("short", TEACHER["skin"], GRAPE, mood, True)
    earrings = mirrored(circle(-84, 34, 7, SUN))
    return at(180, 102, bun + head + earrings + at(30, -92, soft(star_outline(14, 7), SUN, 2)), 0.68)


def chalkboard():
    """The result board on its easel, 360 x 420; the letter goes on the board."""
    legs = line("M80 400L130 120M280 400L230 120M180 60V400", WOOD, 16)
    return (ellipse(180, 404, 150, 16, INK, opacity=0.14) + legs
            + rect(20, 30, 320, 250, BARK, 26) + rect(38, 48, 284, 214, "#2F6B4F", 16)
            + line("M60 232Q120 222 150 236", "#FFFFFF", 5, opacity=0.5) + rect(40, 284, 280, 18, WOOD, 8)
            + rect(250, 276, 40, 10, WHITE, 4) + circle(180, 30, 14, SUN))


# Touch the car: a town street.

CAR_COLOURS = (CORAL, SUN, TEAL, BLUE)


def car_body(colour):
    """The car of the kit without its wheels, 440 x 280, facing right; the wheels turn at (114, 238) and (330, 238)."""
    body = ("M-194 -60C-204 -130 -170 -152 -116 -152Q-96 -126 -60 -126H30Q56 -126 70 -150"
            "C160 -152 204 -120 196 -60Q194 -36 170 -36H-170Q-192 -36 -194 -60Z")
    driver = at(-10, -140, child_head("short", SKINS[1], CORAL, "laugh"), 0.55)
    return at(220, 280, shadow(0, 0, 210) + rect(-134, -196, 46, 90, shade(colour, 0.45), 20) + driver
              + path("M82 -146L74 -212Q118 -200 134 -138Z", "#B5E4FF", stroke=STEEL, stroke_width=8)
              + path(body, colour) + rect(-192, -68, 386, 32, shade(colour), 16)
              + each(path("M-53 6V0A53 53 0 0 1 53 0V6Z", shade(colour, 0.35)), (-106, -42), (110, -42))
              + line("M-172 -118Q-164 -134 -140 -136M92 -134Q124 -132 144 -124", tint(colour, 0.45), 7)
              + ellipse(182, -98, 13, 17, CREAM) + ellipse(-191, -96, 7, 14, SUN)
              + line("M-200 -48H-174M178 -48H202", STEEL, 18))


def wheel():
    """A tyre with spokes, 100 wide, so that its turning shows."""
    spokes = "".join(turned(line("M0 -8V-21", "#9AA8C0", 6), i * 72) for i in range(5))
    return at(50, 50, circle(0, 0, 44, INK) + circle(0, 0, 26, "#E6EDF8") + spokes + circle(0, 0, 9, STEEL)
              + line("M-30 -18Q-22 -30 -8 -34", "#4A5775", 5))


def puff():
    return at(60, 40, circle(-20, 6, 22, WHITE, opacity=0.9) + circle(10, -4, 28, WHITE, opacity=0.9)
              + circle(34, 10, 18, WHITE, opacity=0.9))


def lane():
    """A lane of road, 2400 x 200, with its kerb, dashes and the zebra crossing where the cars wait. The layout
    stretches it to 2600 wide, so the crossing lies between the parked cars' two columns."""
    crossing = range(ZEBRA[0] - 20, ZEBRA[1] + 20)
    dashes = "".join(rect(x, 94, 90, 12, WHITE, 6) for x in range(20, 2400, 180)
                     if x + 90 < crossing.start or x > crossing.stop)
    zebra = "".join(rect(ZEBRA[0], y, ZEBRA[1] - ZEBRA[0], 18, WHITE, 4) for y in range(24, 180, 32))
    return (rect(0, 0, 2400, 200, "#5D6A86") + rect(0, 0, 2400, 14, "#C9D4E5") + rect(0, 186, 2400, 14, "#C9D4E5")
            + dashes + zebra + rect(ZEBRA[0] - 34, 22, 8, 156, WHITE, 4))


def finish_road():
    """The road that the right car drives off on, with a zebra crossing, 2400 x 260."""
    zebra = "".join(rect(1120, y, 160, 22, WHITE, 4) for y in range(30, 240, 44))
    return (rect(0, 0, 2400, 260, "#4F5B76") + rect(0, 0, 2400, 18, SUN) + rect(0, 242, 2400, 18, SUN)
            + "".join(rect(x, 124, 110, 12, "#FFE08A", 6) for x in range(40, 2400, 220)) + zebra)


# The crossing on the lanes, from the left of lane.svg; on the pavement between the lanes it is a footpath.
ZEBRA = (924, 1032)
PAVING, PAVING_LINE = "#F6EAD0", "#E6D5B3"
# Where the pavement between the lanes is seen from the layout: 2600 x 350, its top at the upper lane's edge.
STRIP_WIDTH, STRIP_HEIGHT, STRIP_GROUND, STRIP_VERGE = 2600, 350, 120, (134, 300)


# Where a child's hand reaches to hold a friend's: as far to the side as the two stand from their middle.
HOLD = (104, -150)


def hand_in_hand(first, second, mood="smile"):
    """Two classmates walking together, 400 tall, the pair's middle on the origin."""
    return reuse(at(-HOLD[0], 0, child(first, left="down", right=HOLD, mood=mood))
                 + at(HOLD[0], 0, child(second, left=HOLD, right="wave", mood="laugh")))


def flower_cart():
    """A flower seller's cart under a sun umbrella, 260 wide, standing on the origin."""
    bunch = lambda colour: line("M0 0V-26M0 -10L-10 -28M0 -10L10 -28", LEAF, 4) + each(
        circle(0, 0, 9, colour) + circle(0, 0, 3.5, SUN), (0, -30), (-11, -30), (11, -30))
    buckets = "".join(at(x, -92, bunch(colour) + rect(-14, -6, 28, 22, STEEL, 5))
                      for x, colour in ((-76, PINK), (-38, CORAL), (0, WHITE), (38, GRAPE), (76, SUN)))
    canopy = "".join(path(f"M0 -290L{x} -220Q{x + 35} -236 {x + 70} -220Z", colour)
                     for x, colour in ((-140, CORAL), (-70, WHITE), (0, CORAL), (70, WHITE)))
    return reuse(shadow(0, 0, 140) + line("M0 -92V-290", BARK, 8) + canopy
                 + rect(-110, -92, 220, 62, WOOD, 10) + rect(-110, -92, 220, 14, shade(WOOD, 0.15), 6) + buckets
                 + line("M110 -70H150", BARK, 8) + each(circle(0, 0, 26, INK) + circle(0, 0, 10, STEEL),
                                                       (-70, -26), (70, -26)))


def crossing_path(top, bottom):
    """The footpath that joins the two zebra crossings across the verge, in the strip's own units."""
    left = ZEBRA[0] * STRIP_WIDTH / 2400 - 8
    width = (ZEBRA[1] - ZEBRA[0]) * STRIP_WIDTH / 2400 + 16
    stones = "".join(line(f"M{left} {y}H{left + width}", PAVING_LINE, 3) for y in range(top + 40, bottom, 40))
    return rect(left, top, width, bottom - top, "#FBF4E4") + stones + line(
        f"M{left} {top}V{bottom}M{left + width} {top}V{bottom}", PAVING_LINE, 4)


def pavement():
    """The pavement between the two lanes: people, trees and a bus stop along the top, and below them a verge of
    flower beds that the finish road covers when it comes."""
    ground, (verge_top, verge_bottom) = STRIP_GROUND, STRIP_VERGE
    tiles = "".join(line(f"M{x} 0V{verge_top}", PAVING_LINE, 3) for x in range(40, STRIP_WIDTH, 120))
    lawn = (rect(0, verge_top, STRIP_WIDTH, verge_bottom - verge_top, gradient("#BEE89A", "#A6DC80"))
            + rect(0, verge_top, STRIP_WIDTH, 8, "#93CF6B") + rect(0, verge_bottom - 8, STRIP_WIDTH, 8, "#93CF6B"))
    beds = "".join(at(x, 0, ellipse(0, 200, 90, 26, "#8FCB67") + each(flower(colour), (-50, 196, 0.7), (-16, 206, 0.8),
                                                                      (20, 194, 0.7), (54, 204, 0.8)))
                   for x, colour in ((130, PINK), (560, WHITE), (1480, SUN), (1900, PINK), (2330, WHITE)))
    hedge = "".join(at(x, verge_bottom - 10, bush(blossom=PINK if i % 2 else None), 0.2)
                    for i, x in enumerate(range(70, STRIP_WIDTH, 150)) if not 960 < x < 1160)
    base = rect(0, 0, STRIP_WIDTH, STRIP_HEIGHT, PAVING) + tiles + line(f"M0 {ground + 4}H{STRIP_WIDTH}", PAVING_LINE, 3)
    kerbs = rect(0, verge_top - 8, STRIP_WIDTH, 10, "#DCCDAE") + rect(0, STRIP_HEIGHT - 10, STRIP_WIDTH, 10, "#DCCDAE")
    # Along the top, from the left; the middle stays low, because the right car stands there at the reveal.
    street = (each(planter_tree("#6FC65F"), (100, ground, 0.36), (440, ground, 0.36), (1330, ground, 0.34),
                   (1600, ground, 0.36), (1840, ground, 0.36), (2160, ground, 0.36), (2500, ground, 0.36))
              + each(lamp_post(), (240, ground, 0.38), (1150, ground, 0.38), (1470, ground, 0.38),
                     (2060, ground, 0.38), (2420, ground, 0.38))
              + each(bicycle(TEAL), (300, ground, 0.42), (1720, ground, 0.42)) + at(352, ground, bicycle(CORAL), 0.42)
              + each(bicycle(SUN), (1204, ground, 0.42)) + at(1256, ground, bicycle(GRAPE), 0.42)
              + at(570, ground, hand_in_hand(0, 1), 0.2) + at(710, ground, bus_stop(), 0.5)
              + at(684, ground, child(6, mood="smile"), 0.19) + at(870, ground, flower_cart(), 0.4)
              + at(958, ground, traffic_light(), 0.3)
              + at(1400, ground, hand_in_hand(2, 3), 0.2) + at(1960, ground, hand_in_hand(0, 1), 0.2, 0, True)
              + at(2280, ground, bus_stop(GRAPE), 0.5))
    grass = each(tuft(), *((x, verge_top + 40 + (x * 7) % 110, 0.7) for x in range(60, STRIP_WIDTH, 170)))
    return (base + lawn + grass + beds + hedge + kerbs + crossing_path(0, STRIP_HEIGHT) + street)


def town():
    """The far pavement with the school and its gate on the left, trees and a family in the middle, shop houses on
    the right, and the near pavement with its flower boxes in front. The lanes and the pavement between them are
    pictures of their own, placed by the layout."""
    far = 300
    gate = (each(rect(-10, -120, 20, 120, "#F0B94F", 4) + rect(-14, -128, 28, 12, TILE, 4), (-62, far), (62, far))
            + at(0, far, rect(-76, -152, 152, 30, PRIMARY, 10) + rect(-64, -144, 128, 14, tint(PRIMARY, 0.5), 5)
                 + line("M-52 0V-96M-36 0V-96M-20 0V-96M20 0V-96M36 0V-96M52 0V-96", "#8C9BB8", 4)
                 + line("M-56 -96H56M-56 -48H56", "#8C9BB8", 4)))
    school_fence = at(610, far, fence(6, "#FFE594"), 0.6) + at(360, far, fence(4, "#FFE594"), 0.6)
    shops = (at(60, far, shop_house(CREAM, TEAL, 180, 1)) + at(1990, far, shop_house("#FFE3EC", CORAL, 190, 1))
             + at(2170, far, shop_house("#E3F3FF", SUN, 170, 1)) + at(2330, far, shop_house(CREAM, GRAPE, 160, 1)))
    trees = each(round_tree("#7FCB6E"), (740, far, 0.36), (1100, far, 0.3), (1480, far, 0.3), (1850, far, 0.4))
    # Behind the question only low shops, and the town far off in pale tones, so that nothing is half hidden.
    kiosks = each(shop_house(CREAM, TEAL, 200, 0), (960, far, 0.6)) + each(shop_house("#E3F3FF", CORAL, 200, 0),
                                                                          (1290, far, 0.6))
    kiosks += each(shop_house("#FFE3EC", SUN, 200, 0), (1640, far, 0.6))
    skyline = "".join(rect(x, far - height, width, height, "#CBE6F6", 6)
                      + "".join(rect(x + 14, y, 14, 18, "#E2F2FC", 3) for y in range(far - height + 16, far - 30, 36))
                      for x, width, height in ((620, 90, 150), (760, 70, 120), (1040, 110, 170), (1200, 80, 130),
                                               (1380, 100, 160), (1540, 70, 120), (1730, 90, 150)))
    walkers = (each(hand_in_hand(4, 5), (880, far + 14, 0.17), (1560, far + 14, 0.17, 0, True))
               + each(bicycle(GRAPE), (955, far + 12, 0.4)))
    near = 1040
    boxes = "".join(at(x, 1200, rect(-90, -40, 180, 40, TILE, 8) + each(flower(colour), (-56, -44, 0.9), (-18, -50, 1),
                                                                        (20, -44, 0.9), (58, -50, 1)))
                    for x, colour in ((300, PINK), (760, WHITE), (1640, SUN), (2100, PINK)))
    return (sky("#79CCFF", "#B6E6FF", "#EAF9FF", horizon=far) + at(1840, 96, sun(), 0.32)
            + each(cloud(), (700, 90, 0.45), (1500, 70, 0.4, 0, True), (2280, 250, 0.3))
            + hills([(0, 270), (600, 230), (1200, 262), (1800, 222), (2400, 260)], "#BCE48C")
            + skyline + at(290, far, school(), 0.34) + school_fence + at(500, 0, gate) + trees + kiosks + shops
            + rect(0, far, WIDTH, HEIGHT - far, PAVING) + rect(0, far, WIDTH, 8, "#DCCDAE")
            + "".join(line(f"M{x} {far}V{near}", PAVING_LINE, 3) for x in range(60, WIDTH, 120)) + walkers
            + rect(0, near, WIDTH, HEIGHT - near, PAVING) + rect(0, near, WIDTH, 10, "#DCCDAE")
            + "".join(line(f"M{x} {near}V{HEIGHT}", PAVING_LINE, 3) for x in range(0, WIDTH, 120))
            + at(-131, near, crossing_path(0, HEIGHT - near))
            + boxes + each(bush(LEAF, SUN), (470, 1215, 0.8), (1930, 1215, 0.8, 0, True)))


# Touch and vote: a village fair, by day and at dusk, and the smile that hops at the reveal.

def ferris_wheel(lit=False):
    """A big wheel on its stand, its hub 300 above the origin."""
    rim = circle(0, -300, 240, "none", stroke=CORAL, stroke_width=14) + circle(0, -300, 200, "none", stroke=tint(CORAL, 0.4), stroke_width=6)
    spokes = "".join(turned(line("M0 -300V-540", STEEL, 6), i * 30, 0, -300) for i in range(12))
    cars = "".join(at(*polar(240, i * 45), rect(-26, 0, 52, 40, FESTIVE[i % len(FESTIVE)], 10)
                      + line("M0 -4V0", STEEL, 4)) for i in range(8))
    lights = "".join(circle(*polar(240, i * 15), 6, SUN) for i in range(24)) if lit else ""
    return (line("M-120 0L0 -300L120 0", shade(STEEL, 0.15), 16) + spokes + rim + at(0, -300, cars)
            + at(0, -300, lights) + circle(0, -300, 24, SUN))


def stall(colour):
    """A market stall with a striped awning, 360 wide, standing on the origin at its left post."""
    stripes = "".join(rect(x, -300, 45, 70, colour if i % 2 == 0 else WHITE) for i, x in enumerate(range(0, 360, 45)))
    scallops = "".join(circle(x + 22.5, -230, 22.5, colour if i % 2 == 0 else WHITE) for i, x in enumerate(range(0, 360, 45)))
    goods = (each(circle(0, 0, 18, ORANGE), (70, -140), (106, -140), (88, -170)) + at(200, -126, book(BLUE, 90), 0.9)
             + at(290, -126, balloon(PINK, 0), 0.5))
    return (rect(10, -230, 14, 230, WOOD) + rect(336, -230, 14, 230, WOOD) + rect(0, -120, 360, 120, CREAM, 10)
            + rect(0, -128, 360, 16, shade(CREAM, 0.12), 6) + goods + stripes + scallops
            + path("M-10 -300L180 -360L370 -300Z", shade(colour, 0.1)))


def fair(evening=False):
    """Stalls along the square, a big wheel on the left, balloons on the right and lanterns strung overhead."""
    sky_colours = ("#3B3F8C", "#8A5BA8", "#F6A07A") if evening else ("#7FD0FF", "#BDEBFF", "#FFF4DC")
    data, places = swag((-40, 40), (2440, 40), 70, 12)
    lanterns = line(data, WOOD, 4) + "".join(at(x, y, lantern(FESTIVE[i % len(FESTIVE)], evening), 0.55)
                                             for i, (x, y, _) in enumerate(places))
    stars = each(sparkle(CREAM), (300, 120, 0.5), (880, 70, 0.4), (1500, 110, 0.5), (2100, 80, 0.4)) if evening else ""
    sunset = at(1960, 560, sun(), 0.5) if evening else at(1960, 230, sun(), 0.55)
    balloons = each(balloon(CORAL, 220), (2140, 760, 0.9, -8), (2220, 730, 0.95, 6), (2300, 770, 0.85, 14))
    balloons += each(balloon(SUN, 200), (2180, 700, 0.8, -2), (2270, 690, 0.8, 10))
    return (sky(*sky_colours, horizon=760) + stars + sunset
            + ("" if evening else each(cloud(), (760, 230, 0.6), (1500, 170, 0.45, 0, True)))
            + hills([(0, 640), (700, 600), (1400, 650), (2400, 610)], "#8C7AB8" if evening else "#BFE8A0")
            + at(380, 800, ferris_wheel(evening), 1.05)
            + rect(0, 800, WIDTH, 400, gradient("#F3D9B4", "#E8C596") if not evening else gradient("#D9B99A", "#C9A27F"))
            + "".join(line(f"M{x} 800L{x + (x - 1200) * 0.35} 1200", "#D9B98E" if not evening else "#B89171", 4)
                      for x in range(0, 2600, 160))
            + line("M0 900H2400M0 1020H2400", "#D9B98E" if not evening else "#B89171", 4)
            + at(640, 820, stall(CORAL)) + at(1040, 820, stall(TEAL)) + at(1440, 820, stall(SUN))
            + at(1840, 820, stall(GRAPE)) + balloons
            + each(star_lantern(), (160, 1000, 0.5, -10), (2260, 1010, 0.5, 10))
            + lanterns
            + each(bush(blossom=PINK), (60, 1210, 1.1), (2360, 1210, 1.1, 0, True)))


def smile(mood="smile"):
    """A round sun-like friend, 300 wide, standing on the origin at (150, 290)."""
    rays = "".join(turned(line("M0 -120V-136", SUN, 14), i * 30) for i in range(12))
    return at(150, 150, rays + circle(0, 6, 112, "#F5A623") + circle(0, 0, 112, SUN)
              + circle(-30, -40, 40, "#FFE08A", opacity=0.6) + at(-115, -110, face(mood), 1.15))


def main():
    for i, kind in enumerate(SHAPES):
        save(TOUCH + f"shape-{kind}.svg", 240, 240, shape_icon(kind, ROW_COLOURS[i]))
    save(TOUCH + "card.svg", 300, 300, card())
    for mood in ("smile", "laugh", "blink"):
        save(TOUCH + f"face-{mood}.svg", 200, 200, face(mood))
    save(TOUCH + "playroom.svg", WIDTH, HEIGHT, playroom())

    for variant in KIDS:
        save(TOUCH + f"kid-{variant}-body.svg", 300, 440, kid_body(variant))
        for mood in ("smile", "blink", "wonder", "laugh"):
            save(TOUCH + f"kid-{variant}-{mood}.svg", 300, 300, kid_head(variant, mood))
    save(TOUCH + "teacher-body.svg", 360, 520, teacher_body())
    save(TOUCH + "teacher-arm.svg", 360, 520, teacher_arm())
    for mood in ("smile", "blink", "laugh"):
        save(TOUCH + f"teacher-{mood}.svg", 360, 320, teacher_head(mood))
    save(TOUCH + "chalkboard.svg", 360, 420, chalkboard())
    save(TOUCH + "playground.svg", WIDTH, HEIGHT, playground())

    for colour, name in zip(CAR_COLOURS, ("coral", "sun", "teal", "blue")):
        save(TOUCH + f"car-{name}.svg", 440, 300, car_body(colour))
    save(TOUCH + "wheel.svg", 100, 100, wheel())
    save(TOUCH + "puff.svg", 120, 80, puff())
    save(TOUCH + "lane.svg", 2400, 200, lane())
    save(TOUCH + "finish-road.svg", 2400, 260, finish_road())
    save(TOUCH + "pavement.svg", STRIP_WIDTH, STRIP_HEIGHT, pavement())
    save(TOUCH + "town.svg", WIDTH, HEIGHT, town())

    for mood in ("smile", "blink", "laugh"):
        save(VOTE + f"smile-{mood}.svg", 300, 300, smile(mood))
    save(VOTE + "fair.svg", WIDTH, HEIGHT, fair())
    save(VOTE + "fair-evening.svg", WIDTH, HEIGHT, fair(evening=True))


if __name__ == "__main__":
    main()
