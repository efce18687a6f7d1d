"""Hands, soap, water and germs."""
import random

from people import *

WATER = "#6CC8FA"
FINGERS = ((-51, 128), (-17, 150), (17, 138), (50, 106))  # Where each leaves the palm, and how long it is.


def _limb(*strokes):
    """(path, width) strokes of skin inside one outline."""
    return ("".join(line(data, SKIN_DARK, width + 10) for data, width in strokes)
            + "".join(line(data, SKIN, width) for data, width in strokes))


def _sleeve():
    return rect(-66, 190, 132, 420, BLUE, 14) + rect(-72, 176, 144, 44, shade(BLUE), 16)


def hand(spread=8, back=False, thumb=42, thumb_length=122):
    """Fingers up and thumb to the left, with the origin in the middle of the palm."""
    digits = [(x, -50, length + 10, spread * (i - 1.5)) for i, (x, length) in enumerate(FINGERS)] + [(-44, 34, thumb_length, -thumb)]
    strokes, nails = [], ""
    for x, y, length, angle in digits:
        dx, dy = polar(length, angle)
        strokes.append((f"M{x} {y}l{dx} {dy}", 38 if y > 0 else 31))
        nails += at(x + dx, y + dy, rect(-10, -9, 20, 25, "#FFE9DF", 9), turn=angle)
    palm = "M-36 -36H36V24L10 60H-10L-36 30Z"
    marks = nails + line("M-44 -40v8M-14 -46v8M16 -44v8M44 -36v8", SKIN_DARK, 4) if back else \
        line("M-40 -8Q-4 16 -14 62M-24 -26Q16 -8 48 -20", SKIN_DARK, 4)
    return ("".join(_limb(stroke) for stroke in strokes) + _limb((palm, 62), ("M0 50V190", 92))
            + "".join(line(data, SKIN, width, stroke_dasharray="44 999") for data, width in strokes)
            + rect(-40, -40, 80, 90, SKIN) + marks + _sleeve())


def fist():
    """Curled fingers, knuckles up."""
    return (_limb(("M-36 -30H36V24L10 60H-10L-36 30Z", 64), ("M0 50V190", 92)) + rect(-40, -40, 80, 90, SKIN)
            + "".join(_limb((f"M{x} {-28 - length * 0.36}V-18", 29)) for x, length in FINGERS)
            + _limb(("M-58 44Q-54 16 -8 20", 32)) + circle(-46, 52, 22, SKIN) + _sleeve())


def pinched():
    """The five fingertips drawn together, 190 above the origin."""
    return (_limb(("M-30 -24H30V24L10 60H-10L-30 30Z", 62), ("M0 50V190", 92))
            + "".join(_limb((data, 30)) for data in ("M46 -30Q60 -100 34 -162", "M16 -40Q34 -120 16 -180", "M-16 -40Q-14 -120 -6 -184",
                                                     "M-46 10Q-76 -80 -30 -164"))
            + ellipse(0, 0, 56, 62, SKIN) + _sleeve())


def bubble(radius=30):
    return (circle(0, 0, radius, WHITE, fill_opacity=0.5, stroke="#8FCDF5", stroke_width=3)
            + line(f"M{-radius * 0.6} {-radius * 0.1}Q{-radius * 0.55} {-radius * 0.55} {-radius * 0.1} {-radius * 0.62}", WHITE, radius / 6))


def foam():
    """A dab of lather, 120 wide."""
    puffs = ((-38, 6, 22), (-10, -12, 27), (24, -4, 23), (44, 14, 15), (4, 16, 21))
    return "".join(circle(x, y, r + 3, "#A9DAF8") for x, y, r in puffs) + "".join(circle(*puff, WHITE) for puff in puffs)


def germ(colour=GRAPE, scared=False):
    """130 wide."""
    spikes = "".join(turned(line("M0 -40V-58", shade(colour), 8) + circle(0, -60, 8, shade(colour)), i * 40 + 10) for i in range(9))
    mouth = ellipse(0, 22, 9, 12, INK) if scared else path("M-18 14Q0 20 18 14Q14 36 0 36T-18 14Z", INK) + rect(-9, 16, 9, 9, WHITE, 2)
    return (spikes + circle(0, 0, 47, colour) + circle(-30, 18, 6, tint(colour)) + circle(32, 14, 4, tint(colour)) + mouth
            + mirrored(circle(-16, -8, 13, WHITE) + circle(-14, -6, 6, INK)
                       + line("M-27 -23L-9 -30" if scared else "M-27 -29L-7 -21", INK, 5)))


def soap():
    """A pump bottle standing on the origin, 250 tall."""
    return (line("M0 -170V-236", STEEL, 16) + line("M22 -238H-48l-10 12", PRIMARY, 18) + rect(-28, -198, 56, 34, PRIMARY, 9)
            + rect(-66, -172, 132, 172, PINK, 40) + circle(0, -84, 42, WHITE) + at(0, -88, happy_face(), 0.85)
            + line("M-48 -126Q-46 -148 -28 -154", tint(PINK, 0.6), 8))


def tap():
    """Its mouth is at the origin."""
    return (line("M0 -24Q0 -86 64 -86H190", "#9FB0CC", 54) + line("M-8 -50Q6 -98 64 -99H170", "#DCE5F3", 11)
            + rect(-36, -26, 72, 26, "#8292B3", 9) + rect(184, -140, 36, 108, "#8292B3", 14)
            + line("M110 -116V-146", "#8292B3", 22) + line("M72 -154H148", BLUE, 24))


def stream(length, t=0):
    glints = "".join(line(f"M{x} {(t * 700 + shift) % (length - 50)}v44", WHITE, 6, opacity=0.7)
                     for x, shift in ((-12, 0), (10, 110), (-2, 220), (14, 320)))
    return path(f"M-24 0H24L38 {length}H-38Z", WATER, opacity=0.7) + glints


def washroom():
    tiles = "".join(f"M{x} 0V900" for x in range(0, WIDTH, 160)) + "".join(f"M0 {y}H{WIDTH}" for y in range(100, 900, 160))
    scatter = random.Random(3)
    bubbles = "".join(at(x + scatter.randint(-60, 60), y, bubble(scatter.randint(20, 52)))
                      for x in (110, 1810) for y in range(140, 860, 150))
    return (rect(0, 0, WIDTH, HEIGHT, "#D8F3F4") + line(tiles, "#EEFBFB", 7) + rect(0, 900, WIDTH, 180, "#9EDDDD")
            + rect(0, 886, WIDTH, 28, WHITE) + bubbles)


def rice_bowl():
    """On the origin, 240 wide."""
    rice = "".join(circle(x, y, 36, WHITE) for x, y in ((-74, -112), (-34, -140), (18, -146), (70, -116), (0, -110)))
    return (line("M20 -130L140 -230M36 -120L160 -206", WOOD, 9) + rice + rect(-46, -18, 92, 18, shade(BLUE), 6)
            + path("M-120 -106H120C116 20 -116 20 -120 -106Z", BLUE) + line("M-92 -70q23 22 46 0t46 0t46 0t46 0", WHITE, 7))


def toilet():
    """On the origin, 300 tall."""
    edge = dict(stroke=STEEL, stroke_width=6)
    return (shadow(0, 0, 130) + rect(-120, -280, 92, 160, WHITE, 16, **edge) + rect(-128, -296, 108, 28, WHITE, 12, **edge)
            + path("M-116 -130H130Q126 -64 56 -46L70 0H-86L-74 -60Q-116 -80 -116 -130Z", WHITE, **edge)
            + rect(-40, -156, 180, 28, TEAL, 14) + line("M-100 -238h28", STEEL, 11))
