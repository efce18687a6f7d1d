"""Sky, land, plants and small animals."""
import random

from .palette import *
from .svg import *

DEEP_LEAF, FRESH_LEAF, RIPE_RICE = "#1F8A57", "#5CC168", "#F7D560"


def happy_face(colour=INK):
    """Two eyes, cheeks and a smile, 76 wide."""
    half = (ellipse(-29, 10, 9, 6, "#FF94A0", opacity=0.9) + ellipse(-17, -4, 5, 6.5, colour))
    return (mirrored(half) + circle(-18.5, -6.5, 1.8, WHITE) + circle(15.5, -6.5, 1.8, WHITE)
            + line("M-9 9Q0 19 9 9", colour, 4))


def sun():
    rays = "".join(turned(line("M0 -100V-124" if i % 2 else "M0 -100V-112", SUN, 13), i * 30) for i in range(12))
    return (glow(0, 0, 260, "#FFF6C9", 0.9) + rays + circle(0, 0, 80, "#FFB52E") + circle(-3, -4, 75, "#FFD54F")
            + at(0, 4, happy_face(BARK), 1.5))


def cloud(colour=WHITE, underside="#E2F3FF"):
    """300 wide."""
    return reuse(path("M-112 44A38 38 0 0 1 -108 -32A44 44 0 0 1 -52 -52A62 62 0 0 1 62 -40"
                      "A40 40 0 0 1 112 -18A31 31 0 0 1 122 44Z", colour)
                 + path("M-146 22Q-110 38 -78 20Q-36 42 6 22Q50 40 84 22Q118 36 148 24Q142 44 122 44H-112"
                        "Q-136 44 -146 22Z", underside))


def sparkle(colour=SUN):
    return reuse(soft("M0 -16Q2 -2 16 0Q2 2 0 16Q-2 2 -16 0Q-2 -2 0 -16Z", colour, 2))


def star(colour=SUN):
    """100 wide."""
    return reuse(at(0, 3, soft(star_outline(44, 23), shade(colour), 7)) + soft(star_outline(44, 23), colour, 7))


def hills(ridge, fill, bottom=1200):
    """Land below a smooth line through the `ridge` points, given from left to right."""
    return path(smooth(ridge) + f"V{bottom}H{ridge[0][0]}Z", fill)


def mountain(colour="#9ACFDD", light=0.22):
    """A group of round limestone peaks, 620 wide and 330 tall."""
    return reuse(path("M-310 0C-260 -40 -262 -190 -196 -196C-150 -200 -140 -130 -112 -128C-84 -130 -88 -330 0 -330"
                      "C84 -330 78 -170 118 -160C142 -156 150 -216 190 -212C250 -204 250 -50 310 0Z", colour)
                 + path("M0 -330C-88 -330 -84 -130 -112 -128Q-120 -60 -160 0H-70C-30 -90 -56 -280 0 -330Z"
                        "M-196 -196C-262 -190 -260 -40 -310 0H-246C-216 -60 -232 -160 -196 -196Z"
                        "M190 -212C150 -216 142 -156 118 -160Q126 -80 100 0H140C176 -80 154 -180 190 -212Z",
                        mix(colour, WHITE, light)))


def terraces(colours=("#C9E57E", "#A9DB72", "#E9E07C", "#9AD46C", "#BCE27A")):
    """A hill stepped into rice terraces, 1000 wide and 270 tall."""
    steps = ""
    for i, colour in reversed(list(enumerate(colours))):
        half, y, x = 120 + i * 95, -236 + i * 52, (10, -16, 14, -8, 0)[i % 5]
        steps += (ellipse(x, y + 22, half + 8, 30 + i * 9, mix(colour, DEEP_LEAF, 0.3))
                  + ellipse(x, y + 2, half, 28 + i * 9, colour))
    return reuse(steps)


def tuft(colour=FRESH_LEAF):
    return reuse(path("M-12 0Q-14 -16 -26 -28Q-10 -24 -5 -12Q-6 -30 2 -42Q8 -26 6 -12Q14 -24 27 -26Q15 -14 13 0Z",
                      colour))


def rice_field(ridge, colour, rows=2, size=0.6, bottom=1200):
    """A paddy below `ridge`: a bank along the top and rows of seedlings that follow it."""
    seedling = tuft(mix(colour, DEEP_LEAF, 0.22))
    planted = ""
    for (x0, y0), (x1, y1) in zip(ridge, ridge[1:]):
        count = max(1, round((x1 - x0) / (170 * size)))
        for row in range(rows):
            for i in range(count):
                along = (i + row % 2 / 2) / count
                planted += at(x0 + (x1 - x0) * along, y0 + (y1 - y0) * along + size * (80 + row * 56), seedling, size)
    return hills(ridge, colour, bottom) + line(smooth(ridge), tint(colour, 0.4), 14 * size) + planted


def rice_stalks():
    """A clump of ripe rice, 300 tall, nodding to the right."""
    grains = "".join(at(x, y, mirrored(turned(ellipse(0, -13, 6.5, 13, colour), 34)), turn=turn)
                     for x, y, turn, colour in ((112, -250, 140, SUN), (96, -266, 125, "#F4B531"), (77, -276, 105, SUN),
                                                (57, -277, 80, "#F4B531"), (39, -267, 52, SUN),
                                                (26, -250, 32, "#F4B531")))
    stalk = reuse(line("M0 0C0 -140 0 -270 62 -278Q96 -276 116 -244", "#9DB843", 5) + grains)
    blades = (path("M-6 0Q-30 -150 -104 -214Q-20 -170 10 0Z", LEAF) + path("M0 0Q30 -130 126 -160Q50 -110 20 0Z", LEAF)
              + path("M-10 0Q-30 -140 -24 -250Q4 -140 12 0Z", FRESH_LEAF)
              + path("M-16 0Q-50 -90 -116 -112Q-36 -108 2 0Z", FRESH_LEAF))
    return at(-6, 0, stalk, 0.92, -8, True) + stalk + at(10, 0, stalk, 0.76, 14) + blades


def flower(colour=WHITE, heart=SUN):
    """40 wide."""
    return reuse("".join(circle(*polar(11, i * 72), 9, colour) for i in range(5)) + circle(0, 0, 6, heart))


def leaf(colour=LEAF):
    """100 long, pointing up from its stalk."""
    return reuse(path("M0 0C-40 -24 -30 -76 0 -100C30 -76 40 -24 0 0Z", colour)
                 + path("M0 0V-100C30 -76 40 -24 0 0Z", mix(colour, "#D6F58A", 0.22)))


def fern(colour=LEAF):
    """A fan of broad leaves, 300 wide."""
    return "".join(at(0, 0, leaf(colour if i % 2 else mix(colour, DEEP_LEAF, 0.6)), size, turn)
                   for i, (turn, size) in enumerate(((-68, 1.5), (66, 1.5), (2, 2.1), (-34, 1.8), (36, 1.7))))


def bush(colour=FRESH_LEAF, blossom=None):
    """260 wide."""
    outline = "M-122 0A46 46 0 0 1 -88 -70A56 56 0 0 1 8 -104A48 48 0 0 1 80 -72A46 46 0 0 1 122 0Z"
    flowers = "".join(at(x, y, flower(blossom), size) for x, y, size in
                      ((-82, -34, 0.6), (-36, -84, 0.7), (8, -40, 0.55), (46, -78, 0.5),
                       (88, -32, 0.65))) if blossom else ""
    return reuse(path(outline, mix(colour, DEEP_LEAF, 0.4)) + at(-7, -12, path(outline, colour), 0.9) + flowers)


def round_tree(colour=FRESH_LEAF):
    """250 tall."""
    crown = "M-52 -86A48 48 0 0 1 -64 -178A64 64 0 0 1 62 -184A50 50 0 0 1 54 -86Q0 -66 -52 -86Z"
    return reuse(shadow(0, 0, 60) + path(crown, mix(colour, DEEP_LEAF, 0.35)) + at(-7, -28, path(crown, colour), 0.88)
                 + line("M0 -8V-120M0 -84L26 -110", WOOD, 14))


def flame_tree():
    """A flame tree in flower, 900 wide and 800 tall."""
    outline = ("M-130 40A44 44 0 0 1 -134 -36A56 56 0 0 1 -50 -72A62 62 0 0 1 56 -72A54 54 0 0 1 136 -32"
               "A42 42 0 0 1 128 44Q98 72 60 52Q30 78 -6 56Q-44 76 -70 52Q-104 68 -130 40Z")
    scatter = random.Random(3)

    def crown(colour):
        petals = "".join(at(x + scatter.randint(-8, 8), y + scatter.randint(-8, 8),
                            flower(tint(colour, 0.3) if i % 3 else "#FFB25E", CREAM), scatter.uniform(0.45, 0.75),
                            i * 20)
                         for i, (x, y) in enumerate(((-116, 0), (-76, -44), (-44, 14), (0, -66), (18, -8), (76, -44),
                                                     (104, 6))))
        return reuse(path(outline, shade(colour, 0.14)) + at(-6, -12, path(outline, colour), 0.93) + petals)

    frond = reuse(line("M0 0V104", DEEP_LEAF, 3) + "".join(
        at(0, 18 + i * 17, mirrored(turned(ellipse(15, 0, 16, 6.5, FRESH_LEAF), 28)), 1.1 - i * 0.1) for i in range(6)))
    red, orange = crown("#F04E4A"), crown("#FF7048")
    trunk = (path("M-84 0C-36 -30 -30 -150 -44 -270C-60 -360 -170 -400 -270 -470L-250 -490C-170 -440 -90 -420 -34 -360"
                  "C-30 -440 -60 -520 -80 -600H-40C-10 -540 10 -460 18 -380C70 -440 170 -450 250 -520L268 -496"
                  "C190 -420 66 -390 46 -280C34 -160 40 -30 90 0Q0 16 -84 0Z", BARK)
             + line("M-20 -50Q-8 -130 -14 -210M14 -140Q12 -200 18 -260M22 -30Q14 -60 14 -84", tint(BARK, 0.18), 8))
    return (shadow(20, 4, 270)
            + "".join(at(x, y, path(outline, colour), size) for x, y, size, colour in
                      ((-290, -490, 1, DEEP_LEAF), (290, -510, 1, DEEP_LEAF), (0, -540, 1.4, DEEP_LEAF),
                       (-230, -640, 1, LEAF), (250, -650, 1, LEAF)))
            + trunk + "".join(at(x, y, frond, 1, turn) for x, y, turn in
                              ((-390, -490, 30), (-320, -470, 4), (-170, -500, -12), (170, -510, 12), (330, -490, -6),
                               (400, -510, -32)))
            + at(-10, -706, red, 1.2) + at(-300, -550, red, 1, -6, True) + at(304, -566, red, 1, 6)
            + at(-160, -636, orange, 1, -4) + at(170, -648, orange, 1, 4, True) + at(0, -566, red, 0.95, 0, True))


def bamboo(colour=FRESH_LEAF):
    """Three canes, 800 tall."""
    dark = mix(colour, "#0F4D4A", 0.26)
    spray = reuse("".join(turned(path("M0 0Q46 -24 128 0Q50 16 0 0Z", tone), turn)
                          for turn, tone in ((-34, colour), (0, dark), (36, colour))))
    cane = ""
    for i in range(7):
        joint = (rect(-13, -116, 26, 116, colour, 6) + rect(-7, -102, 6, 86, tint(colour, 0.3), 3)
                 + line("M-13 0H13", dark, 8))
        cane += at(i * i * 1.1 - i * 1.1, -i * 112, reuse(joint), 1, i * 1.1)
    cane += "".join(at(x, y, spray, size, turn, flip) for x, y, size, turn, flip in
                    ((16, -336, 0.8, -10, False), (2, -448, 0.85, 14, True), (32, -560, 1, -14, False),
                     (22, -672, 0.9, 24, True), (46, -780, 1, -48, False)))
    return at(-50, 0, reuse(cane), 0.84, -4, True) + at(50, 0, reuse(cane), 0.7, 7) + reuse(cane)


def palm(colour=LEAF, trunk=WOOD):
    """A coconut palm, 480 tall."""
    frond = "M0 0C40 -70 140 -70 186 24L156 2L150 -20L138 -6L112 -14L102 -32L92 -16Q44 -20 0 0Z"
    half = "".join(at(0, 0, path(frond, tone), size, turn) for turn, size, tone in
                   ((38, 0.8, mix(colour, INK, 0.2)), (-42, 0.8, tint(colour, 0.16)), (0, 1, colour)))
    return reuse(path("M-20 0Q-16 -210 26 -370H46Q12 -200 20 0Z", trunk)
                 + line("M-14 -60H12M-10 -130H14M-2 -200H18M8 -268H26", shade(trunk), 5)
                 + at(36, -370, mirrored(half) + mirrored(circle(-15, 12, 17, shade(trunk, 0.3))), turn=6))


def lotus(colour=PINK):
    """An open flower, 200 wide, with its origin where the stem joins."""
    def petals(tone, size, *turns):
        petal = (path("M0 0C-46 -20 -36 -78 0 -108C36 -78 46 -20 0 0Z", gradient(tone, tint(tone, 0.6)))
                 + line("M0 -24V-70", tint(tone, 0.55), 3))
        return "".join(at(0, 0, reuse(petal), size, turn) for turn in turns)

    deep = mix(colour, "#E8467F", 0.55)
    return reuse(petals(deep, 1.1, -22, 22) + petals(mix(colour, deep, 0.5), 1, -82, 82) + circle(0, -62, 32, SUN)
                 + petals(colour, 1, -48, 48) + petals(tint(colour, 0.2), 0.9, 0))


def lotus_bud():
    return reuse(path("M0 0C-44 -14 -30 -66 0 -96C30 -66 44 -14 0 0Z", "#F2709C")
                 + path("M0 0C-40 -10 -34 -50 -20 -70C4 -54 18 -24 0 0Z", PINK)
                 + path("M0 0C40 -10 34 -50 22 -66C0 -50 -12 -24 0 0Z", tint(PINK, 0.3)))


def lotus_leaf(colour=LEAF):
    """A leaf held above the water, 280 wide."""
    rim = ("M-140 0C-140 -34 -96 -40 -70 -50C-30 -64 0 -52 36 -56C90 -60 144 -34 140 0"
           "C136 30 96 34 66 46C30 60 -6 46 -44 50C-96 52 -140 32 -140 0Z")
    veins = "".join(f"M0 6Q{x * 0.5:.0f} {y * 0.2 - 8:.0f} {x:.0f} {y * 0.34:.0f}"
                    for x, y in (polar(116, i * 40 + 10) for i in range(9)))
    return reuse(at(0, 10, path(rim, mix(colour, INK, 0.25))) + path(rim, colour) + line(veins, tint(colour, 0.28), 4)
                 + ellipse(0, 5, 12, 6, tint(colour, 0.5)))


def lily_pad(colour=FRESH_LEAF):
    """200 wide."""
    pad = "M0 0L62 25A100 32 0 1 1 92 13Z"
    return reuse(ellipse(0, 6, 124, 40, WHITE, opacity=0.2) + at(0, 6, path(pad, mix(colour, INK, 0.22)))
                 + path(pad, colour) + line("M0 0L-72 -10M0 0L-44 20M0 0L-12 -23M0 0L58 -17", tint(colour, 0.3), 3))


def bird(colour=WHITE):
    """A far bird on the wing."""
    return line("M-26 -6Q-10 -18 0 2Q10 -18 26 -10", colour, 5)


def stork():
    """160 tall, facing right."""
    return reuse(line("M-4 -56V0M6 -58L22 -36L0 -30", ORANGE, 4) + path("M38 -156L76 -146L38 -142Z", ORANGE)
                 + line("M22 -82C50 -100 10 -126 28 -148", WHITE, 13) + circle(30, -150, 13, WHITE)
                 + path("M-56 -56C-36 -104 30 -110 32 -78C30 -50 -14 -50 -56 -56Z", WHITE)
                 + path("M-44 -62Q-16 -92 14 -82Q6 -58 -44 -62Z", "#DCE8F5") + circle(33, -152, 2.6, INK))


def duck(colour=SUN):
    """Afloat, 130 wide, facing right."""
    return reuse(ellipse(0, 0, 78, 13, WHITE, opacity=0.4) + soft("M52 -72L76 -66L52 -58Z", ORANGE, 4)
                 + path("M-62 -54Q-36 -36 0 -44L44 -44C62 -24 50 2 26 2H-22C-54 2 -66 -28 -62 -54Z", colour)
                 + circle(28, -70, 29, colour)
                 + path("M-34 -30Q-6 -38 14 -28C10 -6 -26 -4 -34 -30Z", shade(colour, 0.12))
                 + circle(38, -76, 4.5, INK) + ellipse(28, -62, 7, 5, CORAL, opacity=0.45))


def frog():
    """120 wide."""
    skin = "#9BD94F"
    half = (ellipse(-40, -20, 22, 20, shade(skin, 0.12)) + ellipse(-44, -2, 20, 6, shade(skin, 0.12))
            + circle(-25, -94, 19, skin))
    eye = circle(-25, -95, 12, WHITE) + circle(-23, -94, 7, INK) + ellipse(-35, -62, 8, 5, PINK)
    return (mirrored(half) + ellipse(0, -30, 36, 32, skin) + ellipse(0, -20, 22, 19, CREAM)
            + ellipse(0, -68, 50, 30, skin)
            + mirrored(eye) + line("M-18 -66Q0 -50 18 -66", INK, 4))


def carp(colour=ORANGE):
    """Seen from above, 150 long."""
    fins = path("M-44 0Q-60 -26 -86 -22Q-70 0 -86 22Q-60 26 -44 0ZM24 -14Q14 -40 -4 -36L4 0L-4 36Q14 40 24 14Z",
                tint(colour))
    return reuse(fins + path("M-54 0C-10 -30 62 -30 62 0C62 30 -10 30 -54 0Z", colour) + ellipse(4, -4, 16, 10, WHITE)
                 + circle(46, -10, 3, INK) + circle(46, 10, 3, INK))


def dragonfly(colour=CORAL):
    wings = turned(ellipse(-36, 0, 34, 10, WHITE, opacity=0.85), 16) + turned(ellipse(-30, 6, 28, 9, WHITE,
                                                                                      opacity=0.7), -16)
    return mirrored(wings) + line("M0 0V60", colour, 7) + ellipse(0, 2, 8, 15,
                                                                  colour) + circle(0, -16, 9, shade(colour))


def butterfly(colour=SUN):
    wing = (path("M0 0C-6 -40 -46 -40 -40 -12Q-36 2 -18 4C-40 18 -14 44 0 8Z", colour) + circle(-24, -15, 6, WHITE))
    return mirrored(wing + line("M0 -12Q-2 -24 -8 -28", INK, 2)) + line("M0 -10V14", INK, 6)
