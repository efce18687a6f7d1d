"""Children and grown-ups, standing with their origin between their feet. Left and right are the viewer's."""
from dataclasses import dataclass

from studio import *

SKIN, SKIN_DARK, HAIR, MOUTH = "#FCCBA0", "#E5A173", "#3A3050", "#7A2E45"


@dataclass(frozen=True)
class Look:
    hair: str  # short, bunches or bun
    shirt: str
    trousers: str
    skirt: bool = False
    grown: bool = False


BOY = Look("short", WHITE, PRIMARY)
GIRL = Look("bunches", WHITE, CORAL, skirt=True)
PLAYING_BOY = Look("short", ORANGE, "#3B5A9B")
PLAYING_GIRL = Look("bunches", SUN, GRAPE, skirt=True)
MOTHER = Look("bun", TEAL, "#3B5A9B", grown=True)


def helmet(colour=SUN):
    """Fits a head whose centre is the origin."""
    return (path("M-106 -34C-112 -160 112 -160 106 -34Q0 -62 -106 -34Z", colour)
            + path("M-17 -128Q0 -130 17 -128L21 -48H-21Z", WHITE) + line("M-76 -80Q-66 -102 -44 -111", tint(colour, 0.6), 9)
            + line("M-106 -34Q0 -62 106 -34", shade(colour, 0.25), 15))


def strap(closed=1):
    """A helmet's chin strap: hanging loose at 0, buckled at 1."""
    x, y = -104 + 96 * closed, 104 - 12 * closed
    return mirrored(line(f"M-92 -30Q{-104 + 14 * closed} 84 {x} {y}", PRIMARY, 7) + rect(x - 10, y - 9, 20, 18, CORAL, 5))


def head(look, eyes="open", mouth="smile", gaze=0, hat=""):
    """180 wide about the origin. `gaze` turns the face, from -1 to 1."""
    back = {"short": "", "bun": circle(0, -112, 40, HAIR) + line("M-30 -99Q0 -112 30 -99", CORAL, 12),
            "bunches": mirrored(path("M-84 -14C-140 -34 -156 40 -130 84C-116 60 -84 50 -84 -14Z", HAIR)
                                + circle(-98, -14, 13, CORAL))}[look.hair]
    if hat and look.hair == "bun":
        back = circle(-84, 44, 32, HAIR)  # Worn low, under the helmet.
    fringe = {"short": "Q78 -16 72 -42Q40 -26 14 -48Q-2 -28 -26 -44Q-50 -26 -70 -42Q-78 -16 -92 -2",
              "bunches": "Q80 -14 74 -32Q30 -28 6 -58Q-20 -28 -74 -32Q-80 -14 -92 -2",
              "bun": "Q40 -14 -18 -60Q-50 -20 -92 -2"}[look.hair]
    eye = {"open": ellipse(0, 0, 11, 14, INK) + circle(-3.5, -5, 4.2, WHITE), "closed": line("M-12 2Q0 11 12 2", INK, 6),
           "happy": line("M-12 5Q0 -12 12 5", INK, 6)}[eyes]
    lips = {"smile": line("M-18 42Q0 58 18 42", MOUTH, 6), "worried": ellipse(0, 50, 10, 12, MOUTH),
            "open": soft("M-19 41Q0 45 19 41C16 69 -16 69 -19 41Z", MOUTH, 2) + ellipse(0, 57, 10, 6, "#FF8595")}[mouth]
    face = (each(eye, (-35, 8), (35, 8)) + mirrored(ellipse(-56, 36, 14, 9, CORAL, opacity=0.35))
            + line("M-4 27Q0 31 4 27", SKIN_DARK, 4) + lips)
    return (back + mirrored(circle(-86, 14, 17, SKIN) + circle(-89, 14, 8, SKIN_DARK)) + ellipse(0, 3, 88, 84, SKIN_DARK)
            + ellipse(0, 0, 88, 82, SKIN) + at(gaze * 17, 0, face)
            + path(f"M-92 -2C-108 -132 108 -132 92 -2{fringe}Z", HAIR) + hat)


def _arm(look, shoulder, hand):
    (x0, y0), (x1, y1) = shoulder, hand
    x, y = x0 + (x1 - x0) * 0.36, y0 + (y1 - y0) * 0.36 + 4
    sleeve = f"M{x0} {y0}L{x} {y}"
    forearm = f"M{x} {y}Q{(x + x1) / 2} {(y + y1) / 2 + 6} {x1} {y1}"
    return (line(forearm, SKIN_DARK, 31) + circle(x1, y1, 21, SKIN_DARK) + line(forearm, SKIN, 25) + circle(x1, y1, 18, SKIN)
            + line(sleeve, mix(look.shirt, "#5A6FA8", 0.2), 39))


def person(look, left=None, right=None, step=0, satchel=None, **face):
    """A child is 420 tall and a grown-up 600. `left` and `right` place the hands; `step`, -1 to 1, lifts a foot."""
    hip, neck, half = (-240, -440, 62) if look.grown else (-112, -240, 54)
    legs = ""
    for side in (-1, 1):
        x, lift = side * 28, max(0, side * step) * 24
        legs += (line(f"M{x} {hip}V{-24 - lift}", *((look.trousers, 44) if look.grown else (SKIN, 30)))
                 + at(x + side * 4, -lift, soft("M-24 -6C-24 -36 24 -36 24 -6Z", shade(look.trousers, 0.35), 5)
                      + line("M-25 -2H25", WHITE, 7)))
    if look.skirt:
        legs += soft(f"M-50 {hip - 8}H50L76 {hip + 42}Q0 {hip + 60} -76 {hip + 42}Z", look.trousers, 6)
    elif not look.grown:
        legs += soft(f"M-50 {hip - 8}H50L52 {hip + 40}H9L0 {hip + 18}L-9 {hip + 40}H-52Z", look.trousers, 5)
    trim = mix(look.shirt, "#5A6FA8", 0.2)
    torso = (path(f"M{-half - 4} {hip}L{-half} {neck + 40}Q{-half} {neck} 0 {neck - 6}Q{half} {neck} {half} {neck + 40}"
                  f"L{half + 4} {hip}Q0 {hip + 12} {-half - 4} {hip}Z", look.shirt, stroke=trim, stroke_width=4)
             + path(f"M-24 {neck - 4}H24L0 {neck + 22}Z", SKIN) + mirrored(soft(f"M0 {neck + 24}L-30 {neck + 4}L-22 {neck + 38}Z", trim, 3))
             + circle(0, neck + 54, 4.5, trim) + circle(0, neck + 84, 4.5, trim))
    if satchel:
        legs = rect(-84, neck + 6, 168, 122, shade(satchel), 34) + legs
        torso += mirrored(line(f"M-36 {neck + 6}Q-30 {neck + 60} -50 {neck + 96}", satchel, 13))
    arms = "".join(_arm(look, (side * (half - 2), neck + 34), hand or (side * (half + 34), hip + 4))
                   for side, hand in ((-1, left), (1, right)))
    return (shadow(0, 0, 96) + legs + torso + arms
            + at(0, neck - (66 if look.grown else 72), head(look, **face), 0.92 if look.grown else 1))


def rider(look, hand, foot, hat, satchel=None):
    """Seen from the side, facing right, seated on the origin."""
    neck, size = (-180, 0.8) if look.grown else (-112, 0.74)
    knee = (foot[0] + 22, 12)
    leg = f"M0 -12L{knee[0]} {knee[1]}L{foot[0]} {foot[1]}"
    return ((rect(-84, neck + 12, 66, 88, satchel, 24) if satchel else "")
            + line(f"M0 -28L8 {neck + 38}", look.shirt, 86 if look.grown else 72)
            + line(leg, *((look.trousers, 46) if look.grown else (SKIN, 28)))
            + line(f"M-10 -10L{knee[0] * 0.55} 2", look.trousers, 50 if look.grown else 44)
            + line(f"M{foot[0] - 4} {foot[1] + 12}h28", shade(look.trousers, 0.35), 26)
            + _arm(look, (10, neck + 42), hand) + at(14, neck - 52, head(look, gaze=1, hat=strap() + hat), size))


def ball():
    return (circle(0, 0, 44, WHITE, stroke=INK, stroke_width=4) + path(polygon(polar(17, i * 72) for i in range(5)), INK)
            + "".join(turned(line("M0 -16V-30", INK, 3) + path("M0 -30L-14 -41Q0 -46 14 -41Z", INK), i * 72) for i in range(5)))
