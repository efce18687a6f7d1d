"""Buildings, and what is hung up and flown on a feast day."""
from .nature import *


def tiled_roof(half, height, colour=TILE):
    """A roof with upturned eaves, standing on the origin."""
    top = half - height * 0.8
    tiles = ""
    for row in range(1, int(height / 24) + 1):
        y = -height + row * 24 - 10
        count = int((top + (half - top) * 0.62 * (row * 24 / height) ** 1.6) * 2 / 28)
        tiles += f"M{-count * 14} {y}" + "q14 16 28 0" * count
    eaves = f"M{-half - 18} -30Q{-half} 0 {-half + 50} 0H{half - 50}Q{half} 0 {half + 18} -30"
    return (path(eaves + f"Q{top + 24} -26 {top} {-height}H{-top}Q{-top - 24} -26 {-half - 18} -30Z", colour)
            + line(tiles, shade(colour, 0.16), 3.5) + line(eaves, shade(colour, 0.3), 12)
            + line(f"M{-top - 16} {-height - 14}q4 14 24 14H{top - 8}q20 0 24 -14", shade(colour, 0.3), 13))


def shuttered_window(glass="#CDEEFF"):
    shutter = rect(-46, -40, 22, 80, "#2C9C7C", 4) + line("M-40 -24h10m-10 16h10m-10 16h10m-10 16h10", "#7BD1B2", 3)
    return reuse(rect(-26, -40, 52, 80, glass, 3) + line("M0 -38V38M-24 -8H24", WHITE, 5) + mirrored(shutter)
                 + line("M-44 44H44", PAPER, 9))


def school():
    """A yellow school with green shutters and a tiled roof, 800 wide and 560 tall."""
    wall, wall_dark = "#FFD873", "#F0B94F"
    wing = (rect(-370, -210, 370, 210, wall) + rect(-370, -210, 370, 26, wall_dark)
            + rect(-376, -30, 376, 30, "#E6A45A", 4)
            + at(-302, -112, shuttered_window()) + at(-186, -112, shuttered_window()))
    clock = (circle(0, 0, 46, TILE) + circle(0, 0, 38, WHITE) + line("M0 -24V0L16 10", INK, 6)
             + "".join(circle(*polar(31, i * 90), 2.5, CORAL) for i in range(4)))
    door = (path("M-68 -24V-118A68 68 0 0 1 68 -118V-24Z", PAPER)
            + path("M-56 -24V-118A56 56 0 0 1 56 -118V-24Z", "#2C9C7C")
            + mirrored(path("M-10 -112V-160Q-42 -150 -44 -112Z", "#CDEEFF") + rect(-44, -84, 34, 46, "#48B392", 5)
                       + circle(-10, -98, 4, SUN)) + line("M0 -172V-26", "#1E7A60", 4))
    pennant = line("M0 -450V-560", BARK, 7) + soft("M6 -554Q44 -556 84 -530Q44 -510 6 -506Z", CORAL, 3)
    return (ellipse(0, 2, 440, 26, INK, opacity=0.12) + mirrored(wing) + at(0, -208, tiled_roof(400, 100))
            + rect(-126, -208, 252, 208, wall_dark) + rect(-114, -360, 228, 360, "#FFE594")
            + rect(-114, -360, 228, 24, wall_dark) + pennant + at(0, -358, tiled_roof(156, 92)) + at(0, -268, clock)
            + door
            + rect(-96, -28, 192, 18, PAPER, 5) + rect(-122, -12, 244, 20, "#EAD9BE", 5))


def cottage(wall=CREAM, roof=TILE, glass="#CDEEFF"):
    """340 wide."""
    return reuse(shadow(0, 0, 190) + rect(-136, -130, 272, 130, wall) + rect(-136, -130, 272, 20, shade(wall, 0.1))
                 + path("M-28 0V-68A28 28 0 0 1 28 -68V0Z", BARK) + mirrored(at(-82, -62, shuttered_window(glass), 0.7))
                 + at(0, -128, tiled_roof(166, 78, roof)))


def haystack():
    return reuse(shadow(0, 0, 80) + line("M0 -120V-152", BARK, 6)
                 + path("M-66 0C-80 -70 -44 -126 0 -130C44 -126 80 -70 66 0Z", "#EDB94A")
                 + path("M-68 -52C-62 -100 -30 -128 0 -130C30 -128 62 -100 68 -52"
                        "L46 -62L32 -46L12 -60L-8 -44L-26 -60L-46 -46Z", RIPE_RICE)
                 + line("M-40 -28v16M-8 -26v16M30 -30v18M-18 -104l-8 20M18 -102l8 20", "#D99C34", 4))


def fence(posts=6, colour=WHITE):
    """Runs right from the origin, 44 to a post."""
    post = reuse(path("M-12 0V-74Q0 -96 12 -74V0Z", colour))
    return (line(f"M-20 -56H{posts * 44 - 24}M-20 -22H{posts * 44 - 24}", shade(colour, 0.1), 10)
            + "".join(at(i * 44, 0, post) for i in range(posts)))


def drum():
    """The school drum on its stand, 210 tall."""
    return (shadow(0, 0, 96) + line("M-56 -4L40 -110M56 -4L-40 -110", BARK, 14)
            + path("M-44 -196Q20 -220 68 -190C92 -170 92 -100 68 -80Q20 -50 -44 -74Z", CORAL)
            + line("M4 -203C34 -176 34 -94 4 -67M44 -199C70 -170 70 -100 44 -71", SUN, 7)
            + ellipse(-42, -135, 46, 64, shade(CORAL, 0.3)) + ellipse(-45, -135, 38, 56, CREAM)
            + ellipse(-46, -135, 13, 19, ORANGE))


def boat():
    """A sampan with a woven hood, 380 wide."""
    return (ellipse(0, 4, 200, 18, WHITE, opacity=0.35) + path("M-70 -40C-70 -130 10 -124 60 -122L90 -40Z", "#EDC47F")
            + line("M-36 -44Q-38 -100 0 -118M0 -44Q0 -96 30 -118", WOOD, 4)
            + path("M26 -40C24 -146 106 -146 104 -40Z", BARK, stroke=WOOD, stroke_width=8)
            + path("M-190 -72Q0 -18 190 -72Q160 4 96 4H-96Q-160 4 -190 -72Z", "#A8683F")
            + line("M-190 -72Q0 -18 190 -72", WOOD, 11) + line("M-144 -28Q0 -6 144 -28", BARK, 4)
            + ellipse(-140, -40, 13, 7, WHITE) + circle(-142, -40, 5, INK))


def kite(first=CORAL, second=SUN):
    """130 wide, with a tail that trails 300 below."""
    bow = "M-15 -9L15 9V-9L-15 9Z"
    return (line("M0 100C-10 160 -70 150 -66 200S-110 270 -150 280", WHITE, 4)
            + "".join(at(x, y, soft(bow, colour, 2), turn=turn) for x, y, turn, colour in
                      ((-26, 146, 50, second), (-66, 202, 0, first), (-104, 260, 46, second)))
            + soft("M0 -76L62 -10L0 100L-62 -10Z", first, 4) + path("M0 -80L66 -10H0ZM0 104L-66 -10H0Z", second)
            + line("M0 -78V100M-64 -10H64", WHITE, 3))


def lantern(colour=CORAL, lit=False):
    """A silk lantern that hangs 200 below the origin."""
    body = "M-24 36C-84 48 -72 112 -18 142H18C72 112 84 48 24 36Z"
    return reuse((glow(0, 86, 170, mix(colour, "#FFD98A", 0.7), 0.55) if lit else "")
                 + line("M0 0V30M0 146V166", WOOD, 4)
                 + path(body, colour)
                 + path("M-12 36C-48 52 -42 110 -9 142H9C42 110 48 52 12 36Z", mix(colour, CREAM, 0.28))
                 + ellipse(0, 88, 14, 52, mix(colour, CREAM, 0.65 if lit else 0.45))
                 + rect(-26, 26, 52, 13, "#E8A23A", 5) + rect(-20, 138, 40, 12, "#E8A23A", 5)
                 + soft("M-3 168H3L8 200H-8Z", colour, 2) + circle(0, 165, 6, SUN))


def star_lantern():
    """The five-pointed lantern of the mid-autumn festival, on a stick that ends 230 below it."""
    facets = "".join(turned(path("M0 -84L21 -29L0 0L-21 -29Z", colour), i * 72)
                     for i, colour in enumerate((CORAL, TEAL, ORANGE, ORANGE, TEAL)))
    return (line("M0 0V230", WOOD, 8) + circle(0, 0, 62, "none", stroke=SUN, stroke_width=8) + facets
            + line(star_outline(84, 36), CREAM, 4) + circle(0, 0, 25, SUN) + circle(0, 0, 12, CREAM))


def swag(start, end, sag, count):
    """A hanging string: its path data, and `count` places along it as (x, y, slope in degrees)."""
    (x0, y0), (x1, y1) = start, end
    places = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t),
               math.degrees(math.atan2(y1 - y0 + 4 * sag * (1 - 2 * t), x1 - x0)))
              for t in ((i + 0.5) / count for i in range(count))]
    return f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", places


def bunting(start, end, sag=60, count=9, size=1, colours=FESTIVE, string=WHITE):
    """Flags on a string from `start` on the left to `end`."""
    data, places = swag(start, end, sag, count)
    return "".join(at(x, y, soft("M-24 4H24L0 56Z", colours[i % len(colours)], 3), size, slope)
                   for i, (x, y, slope) in enumerate(places)) + line(data, string, 5 * size)


def shop_house(wall=CREAM, awning=CORAL, width=200, floors=2):
    """A narrow town house with a shop below and balconies above, standing on the origin at its middle."""
    half, height = width / 2, 110 + 84 * floors
    trim = shade(wall, 0.12)
    stripes = "".join(rect(x, -112, width / 8, 26, awning if i % 2 == 0 else WHITE)
                      for i, x in enumerate(x / 8 * width - half for x in range(8)))
    scallops = "".join(circle(x / 8 * width - half + width / 16, -86, width / 16, awning if i % 2 == 0 else WHITE)
                       for i, x in enumerate(range(8)))
    shop = (rect(-half + 16, -96, width - 32, 96, "#6B5A70") + rect(-half + 16, -40, width - 32, 40, "#F7E3B5")
            + each(circle(0, 0, 9, ORANGE), (-half + 40, -48), (-half + 60, -48)) + circle(half - 46, -50, 11, LEAF))
    storey = (rect(-half + 34, -64, width - 68, 58, "#CDEEFF", 4) + line(f"M0 -62V-8M{-half + 36} -36H{half - 36}",
                                                                       WHITE, 4)
              + rect(-half + 24, -16, width - 48, 8, trim, 3)
              + line("".join(f"M{x} -8V10" for x in range(int(-half + 32), int(half - 24), 16)), trim, 3)
              + rect(-half + 24, 8, width - 48, 6, trim, 3)
              + each(ellipse(0, -2, 12, 9, PINK) + rect(-8, 0, 16, 14, TILE, 3), (-half + 40, -2), (half - 40, -2)))
    storeys = "".join(at(0, -120 - 84 * i, storey) for i in range(floors))
    top = (rect(-half - 6, -height - 10, width + 12, 22, trim, 6)
           + path(f"M{-half + 30} {-height - 10}Q0 {-height - 46} {half - 30} {-height - 10}Z", trim))
    return reuse(shadow(0, 0, half + 20) + rect(-half, -height, width, height, wall) + shop + stripes + scallops
                 + storeys + top)


def lamp_post(colour="#4F6A9A"):
    """A street lamp, 300 tall, with a flower basket on its post."""
    return reuse(shadow(0, 0, 40) + rect(-18, -24, 36, 24, shade(colour, 0.2), 8) + line("M0 -20V-270", colour, 12)
                 + line("M0 -262Q0 -296 40 -292", colour, 9) + path("M22 -292H62L54 -270H30Z", shade(colour, 0.1))
                 + ellipse(42, -266, 14, 8, "#FFE9A8")
                 + path("M-26 -170H26L18 -146H-18Z", WOOD) + each(flower(PINK), (-16, -174, 0.6), (14, -176, 0.6))
                 + at(0, -184, flower(WHITE, CORAL), 0.7))


def bicycle(colour=TEAL):
    """A parked bicycle, 150 long, standing on the origin."""
    wheel = circle(0, 0, 30, "none", stroke=INK, stroke_width=7) + circle(0, 0, 4, STEEL)
    return reuse(shadow(0, 0, 80) + each(wheel, (-48, -30), (48, -30))
                 + line("M-48 -30L-16 -76H34L0 -30ZM-48 -30H0M34 -76L48 -30", colour, 7)
                 + line("M-20 -84H-4M34 -76L30 -92H44", INK, 7) + line("M-16 -76L-20 -84", colour, 7)
                 + rect(-60, -62, 30, 8, SUN, 4))


def bus_stop(roof=PRIMARY):
    """A bus shelter with a bench and its sign, 300 wide and 230 tall, standing on the origin at its middle."""
    sign = (line("M150 0V-200", STEEL, 8) + circle(150, -210, 26, roof) + circle(150, -210, 18, WHITE)
            + rect(137, -222, 26, 18, roof, 5) + each(circle(0, 0, 3.5, roof), (142, -200), (158, -200)))
    return reuse(shadow(0, 0, 170) + rect(-118, -170, 226, 120, "#D6F1FF", 8, opacity=0.8)
                 + line("M-118 -110H108", WHITE, 4, opacity=0.8) + line("M-120 0V-180M110 0V-180", STEEL, 9)
                 + rect(-100, -50, 190, 12, WOOD, 5) + line("M-86 -40V0M76 -40V0", BARK, 7)
                 + rect(-138, -196, 270, 26, roof, 10) + rect(-132, -176, 258, 8, shade(roof, 0.2), 4) + sign)


def planter_tree(colour=FRESH_LEAF, box=TILE):
    """A round tree in a square planter, 280 tall."""
    return reuse(round_tree(colour) + rect(-54, -40, 108, 40, box, 8) + rect(-60, -48, 120, 16, shade(box, 0.15), 6)
                 + each(tuft(), (-30, -48, 0.8), (28, -48, 0.8)))
