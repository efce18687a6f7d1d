#!/usr/bin/python3
"""Draws the coloured control pictures and prizes into assets/ui, and the logo and app icon into assets/brand."""
from drawing import *


def page_dot(active, video):
    """A dark edge round a white one, so that it shows on light and dark pictures alike."""
    colour = SUN if active else "#7483A3"
    size = 26 if active else 21 if video else 17
    if video:
        mark = at(0, 0, soft("M-5 -9L9 0L-5 9Z", INK if active else WHITE, 2), size / 26)
    else:
        mark = line("M-13 -5Q-11 -11 -5 -13", tint(colour, 0.7), 4) if active else ""
    return at(30, 30, circle(0, 0, size + 2.5, INK) + circle(0, 0, size, WHITE) + circle(0, 0, size - 4.5, colour)
              + mark)


def rating_star(colour, edge, face):
    outline = star_outline(50, 29)
    return at(64, 67, at(0, 3, soft(outline, edge, 11)) + soft(outline, edge, 11) + soft(outline, colour, 7)
              + line("M-9 -31L-1 -45", tint(colour, 0.7), 5) + at(0, 2, face, 0.8))


def logo():
    letters = ((CORAL, 160, 196, -6, "M-66 -84H66L-66 84H70"),
               (SUN, 402, 190, 0, "M0 -88A88 88 0 0 0 0 88A88 88 0 0 0 0 -88Z"),
               (BLUE, 652, 196, 6, "M-62 88V-86H8C90 -86 90 26 8 26H-62M14 26L70 88"))
    horn = "M-36 -104C-64 -106 -78 -122 -74 -156C-124 -130 -116 -78 -76 -66Z"

    def layer(draw):
        return "".join(at(x, y, draw(colour, data), turn=turn) for colour, x, y, turn, data in letters)

    def outline(colour, width, drop):
        return (layer(lambda _, data: line(data, colour, 64 + width) + at(0, drop, line(data, colour, 64 + width)))
                + at(402, 190, mirrored(soft(horn, colour, width / 2))))

    return at(0, 14, rect(200, 130, 420, 150, WHITE) + outline(WHITE, 46, 12) + outline(INK, 20, 12)
              + at(402, 190, mirrored(soft(horn, HORN, 1)))
              + layer(lambda colour, data: at(0, 12, line(data, shade(colour, 0.22), 64)) + line(data, colour, 64))
              + at(402, 194, circle(0, 0, 56, PAPER) + at(0, -2, happy_face(), 1.25))
              + at(160, 196, line("M-68 -95H-14M8 -95H12", tint(CORAL, 0.6), 11), turn=-6)
              + at(402, 190, line("M-92 -34Q-80 -68 -48 -86", tint(SUN, 0.7), 11))
              + at(652, 196, line("M-72 -40V-90Q-72 -97 -64 -97H-28", tint(BLUE, 0.6), 11), turn=6))


def app_icon():
    return (rect(16, 260, 480, 240, LEAF, 112) + rect(16, 12, 480, 472, gradient("#4DB2F7", "#CFF0FF"), 112)
            + path("M16 372Q256 310 496 372A112 112 0 0 1 384 484H128A112 112 0 0 1 16 372Z", GRASS)
            + at(256, 252, at(-300, -240, buffalo_neckerchief() + buffalo_face("open", "open")), 0.94))


def certificate():
    """900 by 840, without its words: a gilded sheet with lotus corners, a ribbon for the heading and two laurels."""
    gilt = "#E8A92B"
    corner = (at(0, 0, leaf(), 0.62, -72) + at(0, 0, leaf(), 0.62, 72) + at(0, 4, lotus(), 0.5))
    laurel = (line("M0 0Q-44 -34 -30 -96", shade(LEAF), 4)
              + each(leaf(), (-10, -8, 0.36, -100), (-25, -30, 0.36, -76), (-33, -56, 0.34, -54), (-31, -90, 0.32, 6),
                     (-16, -16, 0.3, 4), (-29, -42, 0.3, 24), (-34, -68, 0.28, 42)))
    deep = "#CF3540"
    ribbon = (mirrored(soft("M-230 -26H-326L-298 20L-326 66H-230Z", shade(deep, 0.16), 5)
                       + path("M-262 50L-226 71V50Z", shade(deep, 0.5)))
              + rect(-264, -52, 528, 106, deep, 14) + line("M-244 -42H244M-244 44H244", tint(SUN, 0.3), 2.5))
    beads = "".join(circle(x, y, 4, tint(SUN, 0.75)) for x, y in
                    [(x, y) for x in range(60, 841, 30) for y in (23, 807)]
                    + [(x, y) for y in range(55, 776, 30) for x in (23, 877)])
    return (rect(8, 20, 884, 816, INK, 36, opacity=0.25) + rect(8, 14, 884, 814, shade(gilt, 0.2), 36)
            + rect(8, 8, 884, 814, SUN, 36) + beads + rect(38, 38, 824, 754, PAPER, 16)
            + glow(450, 400, 300, SUN, 0.22)
            + rect(52, 52, 796, 726, "none", 10, stroke=gilt, stroke_width=3)
            + mirrored(at(70, 70, corner, turn=135) + at(66, 764, corner, 0.8, 45) + at(220, 446, laurel)
                       + each(sparkle(), (124, 340, 0.9), (100, 396, 0.55))
                       + line("M150 646H420", tint(gilt, 0.4), 3), 450)
            + at(450, 646, star(), 0.3) + at(450, 212, ribbon))


def confetti_burst():
    """1200 by 1000, round a sheet the size of the certificate."""
    across = [(x, 500 + side * (448 + 22 * (i % 2))) for side in (-1, 1) for i, x in enumerate(range(170, 1060, 88))]
    down = [(122 - 16 * (i % 2), y) for i, y in enumerate(range(110, 920, 100))]
    return confetti(*across, *down)


ASLEEP = mirrored(line("M-24 -2Q-17 6 -10 -2", "#7483A3", 4)) + line("M-6 15H6", "#7483A3", 4)

PICTURES = {
    "ui/dot-active": (60, 60, page_dot(True, False)),
    "ui/dot-inactive": (60, 60, page_dot(False, False)),
    "ui/dot-video-active": (60, 60, page_dot(True, True)),
    "ui/dot-video-inactive": (60, 60, page_dot(False, True)),
    "ui/check-box-on": (64, 64, rect(4, 6, 56, 55, shade(LEAF, 0.3), 16) + rect(4, 3, 56, 53, LEAF, 16)
                        + at(32, 29, tick(), 0.62)),
    "ui/check-box-off": (64, 64, rect(4, 3, 56, 58, "#7483A3", 16) + rect(8, 7, 48, 47, WHITE, 12)),
    "ui/star-on": (128, 128, rating_star("#FFD23F", "#E8921F", happy_face())),
    "ui/star-off": (128, 128, rating_star("#E3E9F3", "#A3B0C8", ASLEEP)),
    "ui/trophy": (400, 400, shadow(200, 376, 130) + at(200, 376, trophy(), 1.06)
                  + each(sparkle(), (44, 220, 1.2), (352, 250, 1.4), (366, 36, 0.9), (76, 290, 0.7))),
    "ui/certificate": (900, 840, certificate()),
    "ui/confetti": (1200, 1000, confetti_burst()),
    "ui/medal-gold": (128, 128, at(64, 81, medal(GOLD, 1), 0.78)),
    "ui/medal-silver": (128, 128, at(64, 81, medal(SILVER, 2), 0.78)),
    "ui/medal-bronze": (128, 128, at(64, 81, medal(BRONZE, 3), 0.78)),
    "brand/logo": (800, 400, logo()),
    "brand/app-icon": (512, 512, app_icon()),
}

if __name__ == "__main__":
    for name, (width, height, picture) in PICTURES.items():
        save(f"{name}.svg", width, height, picture)
