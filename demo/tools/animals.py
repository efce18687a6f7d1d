"""Farm animals, facing right, with their origin between their feet."""
from studio import *


def _eye(x, y, size=1):
    return at(x, y, ellipse(0, 0, 11, 13, INK) + circle(-3, -5, 4, WHITE), size)


def _cheek(x, y, size=1):
    return ellipse(x, y, 17 * size, 11 * size, CORAL, opacity=0.4)


def _bird_legs(colour, height):
    return "".join(line(f"M{x} {-height}V-6m-22 0h52m-30 0l20 -14", colour, 11) for x in (-26, 30))


def _four_legs(places, top, width, colour, foot):
    """The first and third legs are the far ones."""
    return "".join(rect(x - width / 2, top, width, -top - 4, shade(colour, 0.14) if i % 2 == 0 else colour, 16)
                   + rect(x - width / 2 - 1, -26, width + 2, 26, foot, 10) for i, x in enumerate(places))


def rooster():
    """470 tall."""
    plume = "M0 0C-30 -150 -170 -190 -190 -70C-150 -120 -80 -80 -40 30Z"
    tail = "".join(at(-80, -190, path(plume, colour), size, turn) for colour, size, turn in
                   ((DEEP_LEAF, 0.8, -44), (PRIMARY, 0.95, -18), (TEAL, 1.1, 8), (DEEP_LEAF, 1, 34)))
    comb = "".join(circle(x, y, r, CORAL) for x, y, r in ((52, -424, 25), (86, -444, 29), (122, -428, 24)))
    return (tail + _bird_legs("#F2A22E", 100) + comb
            + path("M-124 -230Q-40 -210 20 -290L146 -290C190 -160 120 -70 6 -70C-90 -70 -130 -150 -124 -230Z", TILE)
            + path("M24 -356C24 -440 152 -440 152 -356L162 -236L128 -254L108 -216L80 -248L46 -220L36 -256L-4 -246Q24 -300 24 -356Z", SUN)
            + path("M-76 -184Q0 -214 66 -176C60 -96 -50 -92 -76 -184Z", shade(TILE, 0.22))
            + line("M-36 -166Q0 -152 36 -160M-16 -138Q6 -130 26 -136", tint(TILE, 0.2), 6)
            + ellipse(146, -312, 15, 27, CORAL) + soft("M148 -370L190 -352L148 -338Z", ORANGE, 5) + _eye(112, -366) + _cheek(96, -334))


def chick():
    """130 tall."""
    return (at(0, 0, _bird_legs(ORANGE, 70), 0.45) + line("M4 -120l-6 -16M10 -120l6 -16", "#F7C325", 6) + circle(0, -72, 52, "#FFDD4A")
            + path("M-38 -72Q-16 -80 4 -66C-2 -40 -34 -44 -38 -72Z", "#F7C325") + soft("M50 -86L68 -78L50 -70Z", ORANGE, 3)
            + _eye(26, -88, 0.55) + _cheek(22, -68, 0.55))


def farm_duck():
    """380 tall."""
    feet = "".join(line(f"M{x} -80V-14", ORANGE, 14) + soft(f"M{x - 8} -16L{x + 44} -18L{x + 36} -10L{x + 50} -4H{x - 10}Z", ORANGE, 5)
                   for x in (-40, 30))
    return (feet + soft("M140 -320Q176 -306 208 -316Q212 -284 140 -282Z", ORANGE, 6) + line("M156 -296Q184 -294 204 -304", shade(ORANGE), 4)
            + path("M-176 -226Q-100 -180 10 -206Q44 -216 40 -262C0 -330 40 -380 92 -380C164 -380 176 -290 126 -254"
                   "C190 -150 120 -58 -10 -58C-120 -58 -170 -130 -176 -226Z", WHITE, stroke="#CBD9EE", stroke_width=5)
            + path("M-104 -166Q-20 -190 54 -158C44 -80 -74 -82 -104 -166Z", "#E0E9F7") + line("M-56 -144Q-16 -130 22 -138", WHITE, 6)
            + _eye(112, -326) + _cheek(92, -292))


def pig():
    """330 tall."""
    skin, dark = "#FFB3C1", "#F288A2"
    ear = soft("M-92 -48Q-118 -100 -92 -124Q-48 -118 -34 -88Z", dark, 7)
    face = (mirrored(ear) + ellipse(0, 4, 116, 104, dark) + ellipse(0, 0, 114, 100, skin) + mirrored(_cheek(-74, 24, 1.1))
            + _eye(-44, -18) + _eye(44, -18) + ellipse(0, 24, 42, 31, dark) + mirrored(ellipse(-14, 24, 7, 11, "#B0466A"))
            + line("M-20 68Q0 82 20 68", "#B0466A", 6))
    return (line("M-196 -180q-40 4 -44 -24t22 -20t-6 34t-44 -4", dark, 10) + _four_legs((-92, -140, 84, 34), -110, 46, skin, "#B0466A")
            + ellipse(-34, -156, 174, 108, skin) + line("M-160 -196Q-140 -232 -96 -240", tint(skin, 0.5), 12) + at(112, -200, face))


def cow():
    """460 tall."""
    patch, coat = "#4B4A6B", "#FFFDF8"
    body = rect(-226, -310, 350, 210, coat, 92)
    skull = ellipse(0, 0, 92, 98, coat)
    face = (mirrored(soft("M-52 -80Q-84 -96 -76 -132Q-58 -106 -30 -96Z", "#EDC47F", 6)
                     + turned(ellipse(-112, -40, 44, 24, patch) + ellipse(-112, -40, 27, 12, PINK), -14, -112, -40))
            + ellipse(0, 2, 96, 101, "#D9DFEC") + skull + clipped(skull, circle(74, -74, 56, patch))
            + _eye(-38, -12) + _eye(38, -12) + ellipse(0, 58, 84, 52, "#FFC2C2") + mirrored(ellipse(-30, 44, 8, 11, "#D9818C"))
            + line("M-26 76Q0 94 26 76", "#B0466A", 6))
    return (line("M-220 -240Q-276 -220 -266 -140", "#D9DFEC", 13) + path("M-266 -156C-300 -120 -280 -92 -266 -84C-246 -100 -236 -124 -266 -156Z", patch)
            + ellipse(-84, -104, 40, 32, "#FFC2C2") + line("M-98 -80v14M-72 -80v14", "#FFC2C2", 13)
            + _four_legs((-140, -184, 78, 28), -170, 48, coat, patch) + body
            + clipped(body, ellipse(-160, -280, 70, 62, patch) + ellipse(-30, -186, 56, 42, patch) + ellipse(-214, -160, 36, 30, patch))
            + line("M60 -240Q120 -196 176 -240", CORAL, 18) + circle(120, -192, 22, SUN) + line("M120 -186v14", BARK, 5) + at(124, -330, face))


def dog():
    """Sitting, 400 tall."""
    coat, dark = "#EBAE62", "#B9773C"
    half = (ellipse(-84, -52, 52, 52, shade(coat, 0.12)) + ellipse(-104, -14, 40, 17, CREAM) + line("M-40 -130V-24", shade(coat, 0.12), 50)
            + line("M-40 -140V-24", coat, 42) + ellipse(-42, -16, 30, 18, CREAM))
    face = (ellipse(0, 0, 104, 92, coat) + path("M-14 -90H14L30 10H-30Z", CREAM) + ellipse(0, 40, 58, 46, CREAM)
            + mirrored(path("M-62 -80C-130 -90 -156 10 -126 40C-96 50 -84 -20 -62 -80Z", dark) + _cheek(-70, 30))
            + _eye(-44, -10) + _eye(44, -10) + path("M-15 52H15V72A15 15 0 0 1 -15 72Z", "#FF8595")
            + line("M0 26V42M-30 44Q-14 62 0 42Q14 62 30 44", INK, 5) + ellipse(0, 20, 19, 13, INK))
    return (line("M90 -60Q180 -70 172 -166", dark, 30) + ellipse(0, -120, 92, 112, coat) + ellipse(0, -130, 44, 76, CREAM) + mirrored(half)
            + line("M-62 -210Q0 -176 62 -210", CORAL, 20) + circle(0, -176, 15, SUN) + at(0, -296, face, turn=-6))


def grounded(animal, radius=190):
    return shadow(0, 0, radius) + animal


def silhouette(animal):
    matrix = "0 0 0 0 0.29  0 0 0 0 0.27  0 0 0 0 0.48  0 0 0 1 0"
    return (f'<filter id="dusk" color-interpolation-filters="sRGB"><feColorMatrix values="{matrix}"/></filter>'
            f'<g filter="url(#dusk)">{animal}</g>')


def farmyard():
    return (rect(0, 0, WIDTH, HEIGHT, "#EAF9FF") + rect(0, 0, WIDTH, 620, gradient("#8ED6FF", "#EAF9FF")) + at(1730, 170, sun(), 0.7)
            + each(cloud(), (240, 230, 0.8), (1560, 250, 0.6, 0, True), (900, 90, 0.5))
            + each(mountain("#BFE3EA"), (620, 620, 0.7), (1330, 620, 0.6, 0, True))
            + hills([(0, 580), (600, 600), (1300, 590), (1920, 560)], "#BFE79E") + at(90, 640, palm(), 0.8)
            + at(290, 640, cottage(), 0.85) + at(1650, 636, haystack(), 1.1) + at(1830, 640, round_tree(), 1.2)
            + at(480, 660, fence(25), 0.95) + hills([(0, 670), (700, 650), (1400, 660), (1920, 650)], gradient("#A4DE7C", "#7CCB66"))
            + each(tuft(), (180, 790), (980, 730, 0.8), (1800, 800), (1020, 1020), (330, 1020, 0.9))
            + each(flower(), (120, 900), (880, 1000, 0.8), (1790, 930, 0.9))
            + each(bush(LEAF, WHITE), (60, 1100, 1.1), (1860, 1100, 1.1)))
