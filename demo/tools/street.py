"""A town street: houses, vehicles facing right, lights and signs."""
from people import *

ASPHALT, GLASS, TYRE = "#7D89A6", "#CDEEFF", "#39435F"
STOP, WAIT, GO = "#FF4B4B", "#FFCB2E", "#35DB76"
PAVEMENT_TOP, ROAD_TOP, ROAD_BOTTOM = 600, 700, 990


def wheel(x, radius=46, turn=0):
    bolts = "".join(circle(*polar(radius * 0.32, i * 90), radius * 0.08, ASPHALT) for i in range(4))
    return at(x, -radius, circle(0, 0, radius, TYRE) + circle(0, 0, radius * 0.56, "#E8EEF7") + bolts, turn=turn)


def car(colour=CORAL, roll=0):
    """430 long; `roll` is how far it has driven."""
    return (shadow(0, 0, 220) + soft("M-150 -130C-130 -236 70 -246 112 -130Z", colour, 10)
            + soft("M-120 -138Q-100 -196 -34 -200V-138ZM-8 -200Q56 -196 82 -138H-8Z", GLASS, 4)
            + path("M-212 -60Q-220 -136 -150 -138H110Q214 -134 214 -60Q214 -36 190 -36H-190Q-212 -36 -212 -60Z", colour)
            + line("M-204 -50H206", shade(colour), 28) + line("M-21 -128V-70M2 -112h26", shade(colour), 6)
            + ellipse(192, -96, 13, 17, "#FFF3B0") + rect(-214, -110, 16, 30, SUN, 7)
            + "".join(wheel(x, turn=roll) for x in (-122, 122)))


def bus(colour=SUN):
    """640 long."""
    riders = "".join(at(x, -202, head(look, gaze=1), 0.38) for x, look in ((-242, GIRL), (-122, BOY), (-2, GIRL)))
    return (shadow(0, 0, 330) + path("M-320 -70V-270Q-320 -320 -270 -320H240Q320 -320 320 -180V-70Q320 -40 290 -40H-290"
                                     "Q-320 -40 -320 -70Z", colour)
            + "".join(rect(x, -280, 104, 110, GLASS, 16) for x in (-294, -174, -54)) + riders
            + rect(-320, -172, 400, 12, colour) + rect(-320, -140, 640, 24, WHITE) + line("M-308 -54H308", shade(colour), 28)
            + rect(76, -280, 96, 226, shade(colour), 14) + rect(86, -268, 33, 150, GLASS, 8) + rect(129, -268, 33, 150, GLASS, 8)
            + soft("M198 -274H236Q288 -270 294 -176H198Z", GLASS, 6) + ellipse(302, -92, 11, 16, WHITE)
            + wheel(-196, 54) + wheel(232, 54))


def bicycle(colour=CORAL):
    """420 long."""
    spoked = (line("".join(f"M0 0L{x:.0f} {y:.0f}" for x, y in (polar(72, i * 30) for i in range(12))), STEEL, 3)
              + circle(0, 0, 76, "none", stroke=TYRE, stroke_width=14))
    return (shadow(0, 0, 210) + each(spoked, (-128, -83), (128, -83))
            + line("M-128 -83L-56 -196L-14 -83ZM-14 -83L94 -204M-56 -196H96M128 -83L84 -250", colour, 14)
            + line("M-56 -196L-64 -222M84 -250Q70 -272 36 -266", STEEL, 12) + line("M-96 -228H-38M48 -267H24", TYRE, 20)
            + soft("M108 -246H186L176 -190H118Z", WOOD, 6) + line("M114 -228H180M118 -208H176", CREAM, 4)
            + circle(-14, -83, 20, STEEL) + line("M-14 -83L6 -48h-14h32", TYRE, 9))


def scooter(colour=CORAL):
    """Mother and child, both in helmets; 520 long and 540 tall."""
    body = (wheel(-150, 58) + wheel(190, 58) + line("M190 -58L140 -290", STEEL, 18)
            + path("M-250 -74C-256 -170 -200 -196 -130 -196H-6Q16 -196 14 -160L10 -104H96Q120 -170 112 -276L160 -284"
                   "Q204 -200 178 -130L120 -62H-60Q-80 -74 -250 -74Z", colour)
            + path("M122 -70A72 72 0 0 1 264 -82Q190 -106 122 -70Z", shade(colour)) + line("M-40 -68H112", shade(colour), 20)
            + line("M-214 -116H-130", tint(colour, 0.6), 9) + rect(-236, -222, 256, 40, TYRE, 20)
            + rect(-262, -160, 22, 32, SUN, 8) + line("M130 -316L112 -366", STEEL, 6) + ellipse(108, -374, 12, 16, STEEL)
            + line("M120 -300H158", colour, 46) + ellipse(176, -300, 11, 19, "#FFF3B0") + line("M124 -304H84", TYRE, 15))
    return (shadow(0, 0, 270) + body + at(-34, -232, rider(MOTHER, (128, -76), (72, 128), helmet(GRAPE)))
            + at(-166, -232, rider(PLAYING_BOY, (122, -58), (44, 84), helmet(SUN), PRIMARY)) + line("M-140 -118h50", STEEL, 9))


def traffic_light(lit):
    """The lamp box alone, 340 tall, with the lamp of the colour `lit` shining."""
    lamps = "".join(glow(0, y, 96, colour, 0.9) + circle(0, y, 44, colour) + at(0, y, happy_face(), 0.8) if colour == lit
                    else circle(0, y, 42, mix(colour, TYRE, 0.82)) for y, colour in ((-106, STOP), (0, WAIT), (106, GO)))
    return rect(-72, -170, 144, 340, TYRE, 40) + lamps


def on_post(content, height):
    return shadow(0, 0, 50) + line(f"M0 -6V{-height}", "#66728F", 18) + rect(-24, -30, 48, 30, "#66728F", 9) + at(0, -height, content)


def walker(colour, walking=True):
    """The figure on lights and signs, 100 tall about the origin."""
    limbs = "M2 -22L-2 8L-22 46M-2 8L14 24L20 46M2 -20L-16 -8L-21 6M2 -20L12 -4L26 2" if walking else \
        "M-6 -20V46M6 -20V46M-8 -22Q-19 -20 -19 10M8 -22Q19 -20 19 10"
    return circle(4 if walking else 0, -42, 11, colour) + line(limbs, colour, 11)


def crossing_light(go):
    def lamp(y, colour, lit):
        return at(0, y, rect(-52, -58, 104, 116, INK, 24) + (glow(0, 0, 84, colour, 0.6) if lit else "")
                  + at(0, 2, walker(colour if lit else mix(colour, INK, 0.85), colour == GO), 0.92))
    return rect(-66, -136, 132, 272, TYRE, 32) + lamp(-63, STOP, not go) + lamp(63, GO, go)


def crossing_sign():
    return (rect(-150, -150, 300, 300, PRIMARY, 24) + soft("M0 -120L126 112H-126Z", WHITE, 5)
            + line("M-84 100l12 -22M-42 100l6 -22M0 100v-22M42 100l-6 -22M84 100l-12 -22", INK, 12) + at(0, 12, walker(INK), 1.15))


def children_sign():
    return (soft("M0 -136L160 136H-160Z", "#E5343D", 16) + soft("M0 -102L128 118H-128Z", "#FFD92E", 3)
            + at(-26, 52, walker(INK), 1.1) + at(42, 72, walker(INK), 0.76))


def no_walking_sign():
    return (circle(0, 0, 138, WHITE, stroke="#E5343D", stroke_width=28) + at(0, 4, walker(INK), 1.85)
            + line("M-96 -96L96 96", "#E5343D", 22))


def shop_house(wall, height, awning):
    """A narrow town house, 220 wide."""
    stripes = "".join(path(f"M{x} -136h36v32a18 16 0 0 1 -36 0Z", WHITE if i % 2 else awning)
                      for i, x in enumerate(range(-108, 108, 36)))
    return (rect(-110, -height, 220, height, wall) + at(0, -height, tiled_roof(114, 46))
            + each(shuttered_window(), *((x, -(height + 130) / 2, 0.8) for x in (-50, 50)))
            + rect(-84, -110, 96, 80, GLASS, 8) + rect(30, -110, 56, 110, shade(wall, 0.4), 6) + stripes)


def street(crossing=None):
    """Houses, two pavements and the road between them, with a zebra crossing at x = `crossing`."""
    houses = ((120, "#FFC9B8", 270, CORAL), (350, "#BFE6DD", 240, TEAL), (580, "#FFE9A8", 262, ORANGE),
              (1590, "#DCCFFA", 244, GRAPE), (1820, "#FFD9E2", 272, CORAL))
    paving = "".join(f"M{x} {PAVEMENT_TOP}l{(x - 960) * 0.03:.0f} 84M{x} 1010l{(x - 960) * 0.03:.0f} 70" for x in range(0, 1921, 120))
    dashes = "".join(f"M{x} 846h96" for x in range(-20, 1920, 190) if not crossing or abs(x + 48 - crossing) > 350)
    picture = (rect(0, 0, WIDTH, PAVEMENT_TOP, gradient("#8ED6FF", "#E4F7FF"))
               + hills([(0, 520), (700, 500), (1300, 520), (1920, 490)], "#B5E39A", PAVEMENT_TOP)
               + "".join(at(x, PAVEMENT_TOP, shop_house(*rest)) for x, *rest in houses)
               + at(1090, PAVEMENT_TOP, school(), 0.58) + each(round_tree(), (780, 604, 0.85), (1400, 604, 0.9))
               + rect(0, 0, WIDTH, PAVEMENT_TOP, gradient("#8ED6FF", "#F4FBFF"), opacity=0.3)
               + each(cloud(), (250, 170, 0.8), (1690, 130, 0.7, 0, True), (1130, 70, 0.45))
               + rect(0, PAVEMENT_TOP, WIDTH, 480, "#F7E3C1") + line(paving, "#E9CFA3", 4)
               + rect(0, ROAD_TOP - 18, WIDTH, 18, "#DDE3EE") + rect(0, ROAD_TOP, WIDTH, ROAD_BOTTOM - ROAD_TOP, ASPHALT)
               + rect(0, ROAD_BOTTOM, WIDTH, 18, "#DDE3EE") + line(dashes, "#FFE08A", 10))
    if crossing:
        picture += "".join(rect(crossing - 200 - i * 10, 716 + i * 46, 400 + i * 20, 27, WHITE, 6) for i in range(6))
        picture += line(f"M{crossing + 300} 714V834M{crossing - 320} 858V976", WHITE, 14)
    return picture
