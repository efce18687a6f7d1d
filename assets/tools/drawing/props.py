"""Toys, school things and prizes."""
from .nature import *
from .village import *

GOLD, SILVER, BRONZE = SUN, "#C9D4E5", "#E39A5F"


def tick(colour=WHITE):
    return line("M-22 2L-7 17L23 -16", colour, 13)


def cross(colour=WHITE):
    return line("M-17 -17L17 17M17 -17L-17 17", colour, 13)


def question_mark(colour=WHITE):
    return line("M-15 -14C-15 -36 17 -36 17 -15C17 -3 1 -3 1 9", colour, 11) + circle(1, 28, 7, colour)


def heart(colour=CORAL):
    """90 wide."""
    return (soft("M0 36C-70 -8 -30 -58 0 -22C30 -58 70 -8 0 36Z", colour, 4)
            + line("M-29 -14Q-27 -24 -18 -23", tint(colour, 0.55), 6))


def note(colour=GRAPE, double=False):
    single = turned(ellipse(0, 0, 17, 13, colour), -20) + line("M13 -3V-58", colour, 7)
    if double:
        return single + at(44, -10, single) + soft("M13 -58L57 -68V-56L13 -46Z", colour, 3)
    return single + soft("M13 -58C18 -44 44 -46 34 -22Q32 -38 13 -42Z", colour, 3)


def badge(colour, content=""):
    """A round button, 100 wide, with a darker lower lip."""
    return circle(0, 5, 50, shade(colour)) + circle(0, 0, 50, colour) + content


def tile(width, height, colour=WHITE, radius=18):
    """A card with a darker lower lip."""
    lip = "#C5D3E8" if colour == WHITE else shade(colour)
    return (rect(-width / 2, -height / 2 + 8, width, height, lip, radius)
            + rect(-width / 2, -height / 2, width, height, colour, radius))


def balloon(colour=CORAL, string=120):
    """Its origin is the knot."""
    return (line(f"M0 0q-12 {string / 4} 0 {string / 2}t0 {string / 2}", "#8C9BB8", 3)
            + soft("M0 -4L7 8H-7Z", shade(colour), 2)
            + path("M0 0C-66 -24 -62 -116 0 -116C62 -116 66 -24 0 0Z", shade(colour, 0.1))
            + path("M-3 -6C-64 -32 -58 -116 0 -116C52 -116 56 -34 -3 -6Z", colour)
            + line("M-29 -74Q-27 -92 -12 -98", tint(colour, 0.6), 7))


def shape(kind, colour, face=True):
    """A circle, square, triangle or star, 110 wide."""
    data = {"circle": "M-46 0A46 46 0 0 0 46 0A46 46 0 0 0 -46 0Z", "square": "M-42 -42H42V42H-42Z",
            "triangle": "M0 -56L54 36H-54Z", "star": star_outline(56, 32)}[kind]
    return at(0, 6, soft(data, shade(colour), 9)) + soft(data, colour,
                                                         9) + (at(0, 2, happy_face(), 0.85) if face else "")


def block(colour, letter):
    """A toy block, 100 wide, standing on the origin. `letter` is A, B or C."""
    glyph = {"A": "M-17 20L0 -21L17 20M-10 9H10", "C": "M15 -14C-24 -42 -26 42 15 14",
             "B": "M-13 -21V21H3C22 21 22 -2 0 -2H-13H0C18 -2 18 -21 0 -21Z"}[letter]
    return at(0, -56, tile(100, 96, colour, 14) + rect(-36, -35, 72, 70, PAPER, 9) + line(glyph, shade(colour, 0.1), 9))


def ball():
    return (circle(0, 0, 50, WHITE) + path("M0 -50A50 50 0 0 0 -48 14Q-34 -26 0 -50Z", SUN)
            + path("M0 -50Q-36 -4 -22 45A50 50 0 0 0 22 45Q26 -6 0 -50Z", CORAL)
            + path("M0 -50A50 50 0 0 1 47 17Q42 -26 0 -50Z", BLUE))


def pencil(colour=CORAL, length=200):
    """Stands on the origin, point up."""
    return (rect(-17, -30, 34, 30, PINK, 9) + rect(-17, -length, 34, length - 24, colour)
            + rect(6, -length, 11, length - 24, shade(colour, 0.14))
            + rect(-17, -length, 10, length - 24, tint(colour, 0.25))
            + rect(-18, -34, 36, 14, STEEL, 3) + path(f"M-17 {-length}l17 -44l17 44q-17 14 -34 0Z", "#FFDDB0")
            + soft(f"M-6 {-length - 28}l6 -16l6 16Z", shade(colour, 0.3), 1))


def book(colour=BLUE, width=200):
    """Lies on the origin, 44 thick."""
    half = width / 2
    return (rect(-half, -44, width, 44, colour, 12) + rect(-half + 24, -35, width - 24, 26, PAPER, 6)
            + line(f"M{-half + 44} -26H{half - 6}M{-half + 60} -18H{half - 6}", "#E8D9BC", 2.5))


def globe():
    """Stands on the origin, 270 tall."""
    land = ("M-62 -58Q-30 -78 -14 -62Q-4 -46 -26 -38Q-24 -20 -44 -16Q-30 -6 -14 4Q0 18 -16 38Q-22 64 -36 60"
            "Q-44 36 -52 20"
            "Q-52 2 -68 -10Q-86 -32 -62 -58ZM22 -62Q50 -74 70 -46Q88 -20 72 -10Q58 -18 56 4Q50 34 34 24Q32 2 16 -6"
            "Q4 -22 24 -32Q10 -48 22 -62ZM44 48Q62 34 66 46Q56 68 42 64Z")
    return (shadow(0, 0, 80) + path("M-62 0Q-58 -28 0 -30Q58 -28 62 0Z", ORANGE) + line("M0 -26V-50", ORANGE, 16)
            + at(0, -160, line("M0 -88V-114M0 88V114M0 -106A106 106 0 0 1 0 106", SUN, 11) + circle(0, 0, 90, "#2F86D6")
                 + circle(-5, -4, 83, "#55B4F5") + path(land, GRASS), turn=20))


def flask(liquid=TEAL):
    """Stands on the origin, 180 tall, with bubbles above."""
    glass = "M-20 -170V-112L-68 -24Q-76 -2 -52 -2H52Q76 -2 68 -24L20 -112V-170Z"
    return (shadow(0, 0, 82) + path(glass, "#F0FAFF")
            + path("M-42 -72Q-20 -84 0 -72T42 -72L68 -24Q76 -2 52 -2H-52Q-76 -2 -68 -24Z", liquid)
            + line(glass + "M-28 -170H28", "#8FB4DC", 7) + at(0, -40, happy_face(), 0.8)
            + each(circle(0, 0, 10, tint(liquid, 0.25)), (2, -102, 0.7), (-3, -136, 0.6), (8, -198), (-14, -228, 0.7),
                   (14, -252, 1.2)))


def set_square(colour=SUN):
    """Its right angle is at the origin; 200 along each side."""
    marks = "".join(f"M0 {-i * 18}h{18 if i % 2 else 10}" for i in range(1, 10))
    return (path("M0 0V-200L200 0ZM42 -36H106L42 -100Z", colour, fill_rule="evenodd", stroke=shade(colour, 0.14),
                 stroke_width=6)
            + line(marks, shade(colour, 0.4), 3))


def magnifier(content="", turn=0):
    """The handle points down and right, and `turn` swings it round the lens."""
    handle = line("M50 50L76 76", STEEL, 16) + line("M78 78L128 128", CORAL, 28)
    return (turned(handle, turn) + circle(0, 0, 68, "#E8F8FF") + content
            + circle(0, 0, 70, "none", stroke=PRIMARY, stroke_width=14) + line("M-50 -16Q-44 -42 -18 -50", WHITE, 8))


def car(colour=CORAL, driver=""):
    """An open car on the road, 400 long, facing right. The `driver` is seen from y -130 upwards."""
    tyre = circle(0, 0, 42, INK) + circle(0, 0, 23, "#E6EDF8") + circle(0, 0, 9, colour)
    body = ("M-194 -60C-204 -130 -170 -152 -116 -152Q-96 -126 -60 -126H30Q56 -126 70 -150"
            "C160 -152 204 -120 196 -60Q194 -36 170 -36H-170Q-192 -36 -194 -60Z")
    return (shadow(0, 0, 210) + rect(-134, -196, 46, 90, shade(colour, 0.45), 20) + driver
            + path("M82 -146L74 -212Q118 -200 134 -138Z", "#B5E4FF", stroke=STEEL, stroke_width=8) + path(body, colour)
            + rect(-192, -68, 386, 32, shade(colour), 16)
            + each(path("M-53 6V0A53 53 0 0 1 53 0V6Z", shade(colour, 0.35)),
                                                                 (-106, -42), (110, -42))
            + line("M-172 -118Q-164 -134 -140 -136M92 -134Q124 -132 144 -124", tint(colour, 0.45), 7)
            + at(0, -92, soft(star_outline(18, 9), CREAM, 3)) + ellipse(182, -98, 13, 17, CREAM)
            + ellipse(-191, -96, 7, 14, SUN) + line("M-200 -48H-174M178 -48H202", STEEL, 18)
            + each(tyre, (-106, -42), (110, -42)))


def traffic_light():
    return (shadow(0, 0, 44) + line("M0 -8V-220", "#6B7BA6", 16) + rect(-28, -18, 56, 18, "#434E73", 8)
            + rect(-40, -380, 80, 196, "#434E73", 28)
            + "".join(circle(0, y, 23, colour) + circle(-7, y - 8, 6, tint(colour, 0.6))
                      for y, colour in ((-340, CORAL), (-282, SUN), (-224, "#4CD97B"))))


def prize_wheel():
    """400 wide."""
    colours = (CORAL, SUN, TEAL, GRAPE, ORANGE, BLUE, PINK, FRESH_LEAF)
    x, y = polar(172, 22.5)
    wedges = "".join(turned(path(f"M0 0L{-x} {y}A172 172 0 0 1 {x} {y}Z", colour, stroke=WHITE, stroke_width=4)
                            + at(0, -120, soft(star_outline(19, 10), WHITE, 3)), i * 45)
                     for i, colour in enumerate(colours))
    bulbs = "".join(circle(*polar(187, i * 22.5), 7, CREAM) for i in range(16))
    return (circle(0, 6, 202, shade(PRIMARY)) + circle(0, 0, 202, PRIMARY) + wedges + bulbs + circle(0, 0, 46, WHITE)
            + circle(0, 0, 38, SUN) + at(0, 0, happy_face(), 0.75))


def trophy(metal=GOLD):
    """Stands on the origin, 330 tall."""
    dark = mix(metal, "#D9731A", 0.45)
    return (mirrored(line("M-92 -286H-134C-156 -286 -150 -190 -66 -178", dark, 20))
            + path("M-18 -140H18Q16 -90 52 -72H-52Q-16 -90 -18 -140Z", dark)
            + path("M-102 -312H102C104 -190 70 -128 0 -128C-70 -128 -104 -190 -102 -312Z", mix(metal, dark, 0.5))
            + path("M-102 -312H80C82 -200 56 -134 -8 -134C-72 -134 -104 -196 -102 -312Z", metal)
            + line("M-102 -314H102", tint(metal, 0.35), 26) + line("M-74 -278Q-72 -224 -56 -194", tint(metal, 0.65), 13)
            + at(0, -222, soft(star_outline(42, 22), PAPER, 6)) + rect(-74, -78, 148, 66, GRAPE, 14)
            + rect(-94, -24, 188, 24, shade(GRAPE, 0.4), 11) + rect(-40, -62, 80, 26, tint(metal, 0.3), 7))


def medal(metal, place):
    """108 wide; the ribbon reaches 100 above the centre."""
    digit = {1: "M-9 -11L3 -19V19", 2: "M-12 -10C-10 -26 18 -22 11 -4L-12 18H13",
             3: "M-11 -15C6 -27 22 -6 -1 -2C24 0 10 29 -12 15"}[place]
    return (soft("M44 -98H16L-14 -40H14Z", shade(PRIMARY), 3) + soft("M-44 -98H-16L14 -40H-14Z", CORAL, 3)
            + line("M-30 -97L0 -40", CREAM, 6) + circle(0, 3, 54, shade(metal, 0.3))
            + circle(0, 0, 53, shade(metal, 0.1))
            + circle(0, 0, 43, tint(metal, 0.2)) + line("M-33 -10Q-29 -25 -17 -31", tint(metal, 0.75), 5)
            + line(digit, mix(metal, INK, 0.8), 9))


def apple():
    return (line("M0 -28Q0 -42 -6 -48", BARK, 6) + at(0, -34, leaf(), 0.34, 60)
            + path("M0 -26C50 -52 62 30 16 42Q0 36 -16 42C-62 30 -50 -52 0 -26Z", CORAL)
            + line("M-28 -2Q-27 -14 -18 -17", tint(CORAL, 0.6), 6))


def landscape(width, height):
    """A little sunny view that fills a rectangle about the origin."""
    x, y = width / 2, height / 2
    return (rect(-x, -y, width, height, gradient(SKY, "#E2F6FF")) + at(x * 0.6, -y * 0.5, circle(0, 0, 52, "#FFF3B8")
                                                                       + circle(0, 0, 38, SUN), height / 330)
            + at(-x * 0.5, -y * 0.55, cloud(), width / 1100)
            + at(-x * 0.24, y * 0.6, mountain("#7FC5CF"), min(width / 900, height / 600))
            + path(f"M{-x} {y * 0.45}Q{-x / 2} {y * 0.2} 0 {y * 0.5}T{x} {y * 0.35}V{y}H{-x}Z", GRASS)
            + path(f"M{-x} {y * 0.85}Q0 {y * 0.5} {x} {y * 0.8}V{y}H{-x}Z", FRESH_LEAF)
            + at(x * 0.48, y * 0.66, cottage(), width / 1150))


def confetti(*places):
    """Stars, dots and streamers at each (x, y), in turn."""
    def piece(i):
        colour = FESTIVE[i % len(FESTIVE)]
        return (sparkle(colour), circle(0, 0, 8, colour), at(0, 0, star(colour), 0.36),
                line("M-14 0q7 -12 14 0t14 0", colour, 6))[i % 4]

    return "".join(at(x, y, piece(i), 1, i * 25 % 70 - 20) for i, (x, y) in enumerate(places))
