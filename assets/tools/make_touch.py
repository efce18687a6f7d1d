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


# Touch the child: the schoolyard, four classmates and their teacher.

KIDS = (0, 1, 2, 3)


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


TEACHER = dict(shirt="#FF7FA6", lower="#FF7FA6", skin=SKINS[0], accent=GRAPE, skirt=True)


def teacher_body():
    """A teacher in a long dress, 500 tall, the origin between the feet. Her right arm is a part of its own."""
    dress = path("M-50 -214H50Q70 -200 76 -150L110 -10H-110L-76 -150Q-70 -200 -50 -214Z", TEACHER["shirt"])
    sash = line("M-70 -128Q0 -110 70 -128", tint(TEACHER["shirt"], 0.4), 12)
    feet = mirrored(path("M8 -2V-14Q8 -24 22 -24C40 -24 50 -14 50 -2Z", GRAPE), 0)
    left = at(0, 0, child_arm("hip", TEACHER["shirt"], TEACHER["skin"]), flip=True)
    return at(180, 500, shadow(0, 0, 110) + at(0, 0, feet) + dress + sash + left
              + path("M-30 -214Q0 -196 30 -214L22 -226H-22Z", tint(TEACHER["shirt"], 0.5)))


def teacher_arm():
    """Her right arm, pointing up, with its shoulder at (220, 308) of the same canvas."""
    return at(180, 500, child_arm("up", TEACHER["shirt"], TEACHER["skin"]))


def teacher_head(mood):
    bun = circle(0, -104, 36, HAIR) + circle(0, -104, 20, tint(HAIR, 0.12))
    head = child_head("short", TEACHER["skin"], GRAPE, mood, True)
    return at(180, 190, bun + head + at(-54, -70, soft(star_outline(12, 6), SUN, 2)), 1.05)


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
    """A lane of road, 2400 x 200, with its kerb and dashes."""
    return (rect(0, 0, 2400, 200, "#5D6A86") + rect(0, 0, 2400, 14, "#C9D4E5") + rect(0, 186, 2400, 14, "#C9D4E5")
            + "".join(rect(x, 94, 90, 12, WHITE, 6) for x in range(20, 2400, 180)))


def finish_road():
    """The road that the right car drives off on, with a zebra crossing, 2400 x 260."""
    zebra = "".join(rect(1120, y, 160, 22, WHITE, 4) for y in range(30, 240, 44))
    return (rect(0, 0, 2400, 260, "#4F5B76") + rect(0, 0, 2400, 18, SUN) + rect(0, 242, 2400, 18, SUN)
            + "".join(rect(x, 124, 110, 12, "#FFE08A", 6) for x in range(40, 2400, 220)) + zebra)


def town():
    """Houses along the far pavement, a verge of trees between the two lanes, and pavement in front."""
    houses = (at(300, 330, cottage(), 0.9) + at(2100, 330, cottage("#FFE3EC", GRAPE), 0.9)
              + at(760, 330, cottage("#E3F3FF", TEAL), 0.75) + at(1640, 330, cottage(CREAM, CORAL), 0.75)
              + at(1200, 330, school(), 0.5))
    verge = (rect(0, 540, WIDTH, 90, "#9BDA74") + rect(0, 540, WIDTH, 10, "#7CC65F")
             + each(round_tree("#6FC65F"), (140, 600, 0.42), (620, 600, 0.36), (1780, 600, 0.36), (2260, 600, 0.42))
             + each(bush(blossom=PINK), (380, 610, 0.45), (980, 612, 0.4), (1420, 612, 0.4), (2020, 610, 0.45))
             + each(flower(), (460, 622, 0.5), (520, 626, 0.4), (1100, 624, 0.45), (1900, 622, 0.5)))
    lamp = line("M0 0V-200", "#6B7BA6", 10) + line("M0 -196Q20 -220 44 -206", "#6B7BA6", 8) + circle(46, -200, 14, SUN)
    return (sky("#79CCFF", "#B6E6FF", "#EAF9FF", horizon=330) + at(1950, 130, sun(), 0.45)
            + each(cloud(), (500, 120, 0.6), (1300, 90, 0.45, 0, True), (2200, 170, 0.5))
            + hills([(0, 300), (600, 250), (1200, 280), (1800, 240), (2400, 280)], "#BCE48C")
            + each(round_tree("#86D080"), (470, 330, 0.45), (1950, 330, 0.5), (1000, 320, 0.35), (1400, 320, 0.4))
            + houses + rect(0, 330, WIDTH, 870, "#EFE3C9") + rect(0, 330, WIDTH, 12, "#D8C7A4")
            + verge + each(lamp, (300, 620), (1200, 620), (2100, 620))
            + "".join(rect(x, 630, 4, 570, "#E2D3B4") for x in range(0, WIDTH, 120))
            + rect(0, 760, WIDTH, 4, "#E2D3B4")
            + at(80, 1180, traffic_light(), 0.9) + at(2320, 1180, traffic_light(), 0.9))


# Touch and vote: the smile that hops at the reveal.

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

    for colour, name in zip(CAR_COLOURS, ("coral", "sun", "teal", "blue")):
        save(TOUCH + f"car-{name}.svg", 440, 300, car_body(colour))
    save(TOUCH + "wheel.svg", 100, 100, wheel())
    save(TOUCH + "puff.svg", 120, 80, puff())
    save(TOUCH + "lane.svg", 2400, 200, lane())
    save(TOUCH + "finish-road.svg", 2400, 260, finish_road())
    save(TOUCH + "town.svg", WIDTH, HEIGHT, town())

    for mood in ("smile", "blink", "laugh"):
        save(VOTE + f"smile-{mood}.svg", 300, 300, smile(mood))


if __name__ == "__main__":
    main()
