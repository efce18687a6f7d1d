"""The class: one child figure, dressed and posed by its arguments."""
from .palette import *
from .svg import *

SKINS = ("#FFD9B8", "#F7C69B", "#E2A676")
HAIR = "#3A2E42"

# Where the viewer's right hand is; the left is its reflection.
HANDS = {"down": (70, -118), "out": (128, -180), "wave": (132, -232), "up": (134, -262), "hold": (26, -146),
         "hip": (48, -128)}

CLASSMATES = (
    dict(hair="pigtails", shirt=CORAL, lower=PRIMARY, skirt=True, accent=SUN),
    dict(hair="short", shirt=SUN, lower=PRIMARY, skin=SKINS[1], accent=CORAL),
    dict(hair="bob", shirt=GRAPE, lower=PINK, skirt=True, accent=SUN, skin=SKINS[1]),
    dict(hair="spiky", shirt=TEAL, lower="#3F5588", glasses=True, accent=ORANGE),
    dict(hair="buns", shirt=ORANGE, lower=TEAL, skirt=True, skin=SKINS[2], accent=CORAL),
    dict(hair="cap", shirt=BLUE, lower=ORANGE, skin=SKINS[2], accent=CORAL),
    dict(hair="bob", shirt=WHITE, lower=PRIMARY, skirt=True, scarf=True, accent=CORAL),
    dict(hair="short", shirt=WHITE, lower=PRIMARY, scarf=True, skin=SKINS[1], accent=INK),
)


def _hair(style, accent):
    """What lies behind the head and what lies over it."""
    dome = "M-85 4C-104 -66 -56 -96 0 -96C56 -96 104 -66 85 4"
    parted = path(dome + "Q76 -8 72 -24Q24 -26 0 -58Q-24 -26 -72 -24Q-76 -8 -85 4Z", HAIR)
    swept = path(dome + "Q72 -10 68 -40Q50 -28 30 -32L36 -46Q-10 -20 -68 -32Q-74 -10 -85 4Z", HAIR)
    shine = line("M-58 -62Q-44 -78 -24 -82", tint(HAIR, 0.2), 7)
    if style == "pigtails":
        tail = path("M-76 -40C-130 -70 -150 -6 -130 38C-100 30 -96 -4 -76 -14Z", HAIR)
        return mirrored(tail), parted + shine + mirrored(turned(ellipse(-89, -34, 8, 15, accent), 14, -89, -34))
    if style == "buns":
        return mirrored(circle(-66, -88, 31, HAIR) + circle(-57, -72, 26, accent)), parted + shine
    if style == "bob":
        return (path("M-85 -44H85C112 40 96 76 52 76H-52C-96 76 -112 40 -85 -44Z", HAIR),
                path(dome + "Q74 -6 70 -30Q50 -26 32 -27L26 -44L20 -27Q-30 -24 -70 -30Q-74 -6 -85 4Z", HAIR) + shine
                + at(58, -54, soft(star_outline(13, 7), accent, 2), turn=14))
    if style == "spiky":
        return soft("M-50 -80L-44 -108L-18 -92L0 -118L18 -94L46 -108L50 -80Z", HAIR, 3), swept + shine
    if style == "cap":
        return "", (swept + path("M-88 -42C-84 -122 84 -122 88 -42Q0 -62 -88 -42Z", accent)
                    + circle(0, -103, 8, shade(accent))
                    + line("M-82 -44Q20 -66 116 -40", shade(accent), 15) + circle(0, -80, 11, WHITE))
    return path("M-4 -90Q-4 -116 22 -116Q12 -106 16 -98Q28 -106 40 -98L24 -84Z", HAIR), swept + shine


def child_head(hair="short", skin=SKINS[0], accent=CORAL, mood="smile", glasses=False):
    """180 wide. `mood` is smile, laugh, happy (eyes shut with joy), wonder, sad or blink."""
    behind, over = _hair(hair, accent)
    if mood in ("happy", "blink"):
        eyes = mirrored(line(f"M-45 12Q-33 {-6 if mood == 'happy' else 22} -21 12", INK, 5.5))
    else:
        eyes = each(ellipse(0, 0, 10, 12.5, INK) + circle(-3, -4.5, 4, WHITE), (-33, 8), (33, 8))
    lips = "#8E3446"
    if mood in ("laugh", "happy"):
        mouth = soft("M-17 35Q0 38 17 35C15 62 -15 62 -17 35Z", lips, 2) + ellipse(0, 51, 9, 5, "#FF8595")
    elif mood == "wonder":
        mouth = ellipse(0, 44, 8, 9, lips)
    else:
        mouth = line("M-12 48Q0 36 12 48" if mood == "sad" else "M-15 37Q0 53 15 37", lips, 5)
    frames = mirrored(circle(-33, 8, 24, "none", stroke=PRIMARY, stroke_width=5)) + line("M-9 6Q0 0 9 6", PRIMARY, 5)
    return (behind + mirrored(circle(-83, 14, 15, skin) + circle(-86, 14, 7, mix(skin, CORAL, 0.25)))
            + path("M-82 0C-82 -100 82 -100 82 0C84 56 46 76 0 76C-46 76 -84 56 -82 0Z", skin)
            + mirrored(ellipse(-54, 35, 14, 9, mix(skin, CORAL, 0.4))) + eyes
            + line("M-4 24Q0 27 4 24", mix(skin, BARK, 0.4), 3.5) + mouth + over + (frames if glasses else ""))


def child_arm(pose, shirt, skin):
    """The viewer's right arm. `pose` is a name in HANDS or the hand's (x, y)."""
    x, y = HANDS.get(pose, pose)
    bend = {"hold": (78, -146), "hip": (104, -160)}.get(pose, ((40 + x) / 2 + 12, (y - 192) / 2
                                                               + (14 if y < -170 else -6)))
    reach = math.dist((40, -192), bend)
    cuff = (40 + (bend[0] - 40) * 20 / reach, -192 + (bend[1] + 192) * 20 / reach)
    tone = mix(skin, TILE, 0.1)
    hand = at(x, y, ellipse(2, 0, 17, 14.5, tone) + line("M-4 -6L0 -17", tone, 11),
              turn=math.degrees(math.atan2(y - bend[1], x - bend[0])))
    return (line(f"M40 -192Q{bend[0]} {bend[1]} {x} {y}", tone, 22) + hand
            + line(f"M38 -192L{cuff[0]} {cuff[1]}", "#E6EDF8" if shirt == WHITE else shade(shirt, 0.08), 32))


def child_body(shirt=SUN, lower=PRIMARY, skin=SKINS[0], accent=CORAL, skirt=False, scarf=False, stride=0, growth=0):
    """Everything but the head and the arms. `stride` spreads the legs in degrees; `growth` lengthens them."""
    foot = (rect(10, -42, 24, 24, WHITE, 3) + path("M8 -2V-16Q8 -26 22 -26C40 -26 50 -16 50 -2Z", accent)
            + line("M9 -3H49", PAPER, 6))
    leg = (line(f"M22 -90V{growth - 24}", skin, 24) + at(0, growth, foot)
           + ("" if skirt else rect(2, -122, 44, max(44, 56 + growth * 1.5), lower, 8)))
    hips = (path("M-44 -130H44L68 -74Q0 -54 -68 -74Z", lower)
            + line("M-24 -108L-32 -72M0 -106V-68M24 -108L32 -72", shade(lower), 4)
            if skirt else rect(-44, -126, 88, 34, lower))
    neckwear = (soft("M-30 -210L0 -184L30 -210ZM0 -184L-18 -146L-4 -152ZM0 -184L18 -146L4 -152Z", CORAL, 3)
                + circle(0, -184, 8, shade(CORAL)) if scarf else
                mirrored(path("M0 -206Q-6 -184 -22 -188Q-34 -194 -30 -212Z", WHITE))
                + circle(0, -172, 4, WHITE) + circle(0, -150, 4, WHITE))
    return (mirrored(turned(leg, -stride, 20, -110)) + hips
            + path("M-24 -214H24Q46 -210 47 -180L50 -120Q0 -106 -50 -120L-47 -180Q-46 -210 -24 -214Z", shirt)
            + line("M-47 -121Q0 -108 47 -121", "#DCE5F3" if shirt == WHITE else shade(shirt, 0.1), 6) + neckwear)


def child(variant=0, left="down", right="down", mood="smile", tilt=0, hop=0, holding="", growth=0, **look):
    """One of the CLASSMATES, about 400 tall, standing at the origin. `look` overrides how that one is dressed.

    `holding` is drawn between the body and the hands. `growth` runs from -20 for a toddler to 60 for the top class.
    """
    look = dict(skin=SKINS[0], glasses=False, skirt=False, scarf=False) | CLASSMATES[variant % len(CLASSMATES)] | look
    hair, glasses = look.pop("hair"), look.pop("glasses")
    head = at(0, -282 + growth / 8, child_head(hair, look["skin"], look["accent"], mood, glasses), 1 - growth / 600)
    arms = (child_arm(right, look["shirt"], look["skin"])
            + at(0, 0, child_arm(left, look["shirt"], look["skin"]), flip=True))
    figure = child_body(stride=14 if hop else 0, growth=growth, **look) + turned(head, tilt, 0, -210) + holding + arms
    return shadow(0, 0, 76 - hop / 2) + at(0, -hop - growth, figure)
