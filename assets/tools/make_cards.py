#!/usr/bin/python3
"""Draws the vignettes of the part title cards and the headers of the lesson cards into assets/cards."""
from drawing import *

FLOOR = 548
CLOUDY_PANEL = ("M150 540C40 520 10 400 66 322C30 210 110 110 216 116C270 30 400 14 476 50C570 10 690 46 722 128"
                "C830 140 884 240 844 332C896 420 850 526 750 540Z")


def vignette(colour, scene, sprinkles, ground=GRASS):
    """`scene` on a patch of ground before a pale cloud, which sets it apart from any background.

    `sprinkles` are the free places that get a piece of confetti.
    """
    plants = each(fern(), (92, 528, 0.4, -8), (812, 528, 0.36, 8)) if ground == GRASS else ""
    flowers = each(flower(), (96, 552, 0.5), (800, 558, 0.5), (420, 574, 0.42)) if ground == GRASS else ""
    return (path(CLOUDY_PANEL, gradient(tint(colour, 0.68), tint(colour, 0.88)), stroke=WHITE, stroke_width=14)
            + confetti(*sprinkles)
            + plants + ellipse(450, 548, 420, 46, shade(ground, 0.1)) + ellipse(450, 541, 418, 44, ground) + flowers
            + scene)


def buffalo(x, size=0.68, flip=False, **pose):
    return at(x, FLOOR, mascot(**pose), size, flip=flip)


def kid(x, variant, size=0.84, **pose):
    return at(x, FLOOR, child(variant, **pose), size)


def photo(content, width=170, height=130):
    return at(0, 10, tile(width + 24, height + 44, radius=10)) + content


def portrait(thing, colour, width=170, height=130):
    return photo(rect(-width / 2, -height / 2, width, height, tint(colour, 0.55)) + thing, width, height)


def play_button():
    return circle(0, 2, 59, WHITE) + badge(CORAL, soft("M-12 -20L22 0L-12 20Z", WHITE, 5))


def easel(x, y, board):
    legs = line(f"M-70 0L-120 {FLOOR - y - 10}M70 0L120 {FLOOR - y - 10}M-104 {FLOOR - y - 80}H104", WOOD, 16)
    return shadow(x, FLOOR - 4, 150) + at(x, y, legs + board)


def television(width, height, colour, aerial=True):
    rod = line(f"M0 {-height / 2}l-50 -76", "#6B7BA6", 7) + circle(-50, -height / 2 - 76, 11, SUN)
    return (mirrored((rod if aerial else "") + line(f"M{width * 0.3} {height / 2}l20 58", BARK, 18))
            + tile(width + 48, height + 48, colour, 38) + landscape(width, height)
            + rect(-width / 2, -height / 2, width, height, "none", 18, stroke=colour, stroke_width=16)
            + at(0, 0, play_button(), 0.9))


def paddle(x, y, sign):
    """A sign on a stick, held at (x, y)."""
    return at(x, y, line("M0 24V-90", WOOD, 11) + at(0, -130, sign, 1.3), turn=math.copysign(12, x))


def tap(x, y, size=1):
    """A pointing hand and the rings of its touch."""
    hand = "M-11 4A11 11 0 0 1 11 4V40Q50 38 54 58C56 84 48 104 24 106C-4 108 -14 92 -34 62Q-30 44 -11 62Z"
    return at(x, y, circle(0, 0, 40, WHITE, opacity=0.45) + circle(0, 0, 26, "none", stroke=WHITE, stroke_width=6)
              + path(hand, WHITE, stroke=INK, stroke_width=5) + line("M24 44V58M39 48V60", INK, 4)
              + rect(-2, 100, 52, 20, SUN, 7, stroke=INK, stroke_width=5), size, -24)


def bubble(content, colour=WHITE):
    return soft("M-22 36L-30 72L10 40Z", colour, 4) + rect(-62, -50, 124, 100, colour, 40) + content


def photo_slide():
    return vignette(SKY, easel(530, 262, tile(380, 270, WOOD) + rect(-176, -121, 352, 242, WHITE, 8)
                               + landscape(328, 218))
                    + at(344, 128, portrait(at(0, 42, lotus(), 0.72), TEAL), 0.66, -14)
                    + buffalo(196, 0.64, right=84, mouth="open", tilt=-4)
                    + kid(752, 0, 0.68, right="wave", mood="laugh", tilt=-5),
                    ((160, 170), (230, 160), (450, 80), (580, 80), (790, 230)))


def video_story():
    return vignette(GRAPE, shadow(470, 536, 190) + at(476, 350, television(300, 240, ORANGE))
                    + buffalo(176, 0.58, book=True, eyes="happy", mouth="open", tilt=-5)
                    + kid(736, 1, 0.76, left="hip", right="wave", mood="laugh", tilt=-6),
                    ((160, 170), (250, 160), (330, 100), (620, 110), (750, 190)))


def photo_slide_video():
    return vignette(TEAL, at(372, 136, portrait(at(0, 42, lotus(), 0.72), SKY), 0.85, -10)
                    + at(546, 132, portrait(at(0, 42, duck(), 0.95), BLUE), 0.85, 8)
                    + shadow(580, 540, 160) + at(580, 388, television(290, 190, GRAPE, aerial=False))
                    + buffalo(240, 0.62, right=90, mouth="open", tilt=-5),
                    ((150, 180), (230, 160), (720, 190), (800, 260), (80, 400)))


def default():
    return vignette(TEAL, bunting((262, 78), (680, 82), 22, 7, 0.74)
                    + buffalo(450, 0.68, book=True, mouth="open", tilt=3)
                    + kid(196, 6, 0.8, left="wave", mood="laugh", tilt=-5)
                    + kid(704, 1, 0.8, right="up", left="hip", mood="happy", tilt=5),
                    ((150, 176), (250, 170), (756, 180), (650, 180)))


def touch_and_vote():
    bars = "".join(at(x, 530 - height / 2, tile(84, height, colour)) + at(x, 470 - height, sign, 0.8)
                   for x, height, colour, sign in ((350, 130, TEAL, star(TEAL)), (450, 290, CORAL, heart()),
                                                   (550, 200, SUN, shape("circle", SUN))))
    return vignette(PINK, shadow(450, 540, 170) + bars + tap(452, 330)
                    + kid(180, 4, left="up", mood="laugh", tilt=5) + kid(720, 3, right="up", mood="laugh", tilt=-5),
                    ((160, 170), (290, 200), (350, 110), (560, 120), (730, 170), (630, 190)))


def touch_the_car():
    driver = at(-34, -70, mascot(right=70, mouth="open", tilt=-5), 0.52)
    return vignette(SKY, line("M110 552H790", WHITE, 7, stroke_dasharray="44 40") + at(170, 220, cloud(), 0.46)
                    + at(770, 530, traffic_light(), 0.9) + at(600, 130, cloud(), 0.4)
                    + each(circle(0, 0, 20, WHITE), (120, 470), (92, 446, 0.7))
                    + at(410, 552, car(CORAL, driver), 1.32) + tap(590, 404, 0.95), (), ground="#8794B5")


def touch_the_child():
    return vignette(LEAF, at(117, 260, balloon(CORAL, 108), 0.95) + at(783, 260, balloon(GRAPE, 108), 0.95)
                    + glow(450, 300, 240, WHITE, 1) + at(450, 98, shape("star", SUN), 0.8)
                    + kid(222, 5, 0.8, left="wave", mood="laugh", tilt=-6) + kid(678, 2, 0.8, right="wave", tilt=6)
                    + kid(450, 4, 0.84, left="up", right="up", mood="happy", hop=30) + tap(492, 106, 0.8),
                    ((240, 170), (320, 110), (680, 180), (610, 90)))


def touch_the_shape():
    return vignette(GRAPE, shadow(600, 542, 190) + at(510, 458, shape("square", BLUE), 1.5)
                    + at(686, 452, shape("circle", CORAL), 1.5) + at(512, 302, shape("triangle", FRESH_LEAF), 1.5)
                    + at(676, 236, shape("star", SUN), 1.4, 14) + tap(726, 272, 0.9)
                    + buffalo(244, 0.72, right=86, mouth="open", tilt=-5),
                    ((220, 160), (330, 100), (450, 140), (570, 110), (800, 230)))


def find_picture():
    back = tile(128, 128, GRAPE) + rect(-52, -52, 104, 104, "none", 12, stroke=tint(GRAPE, 0.4),
                                        stroke_width=4) + question_mark()
    front = tile(128, 128) + at(0, 4, apple(), 1.05)
    return vignette(BLUE, each(back, (430, 190, 1, -6), (580, 176, 1, 3), (590, 326, 1, -3), (732, 346, 1, 7))
                    + at(728, 198, front, 1, 9)
                    + at(446, 330, magnifier(at(0, 4, apple(), 1.1), 88), 1.1)
                    + buffalo(216, right=52, mouth="open", tilt=-6),
                    ((170, 160), (310, 110), (400, 70), (590, 70), (520, 450), (660, 456)))


def find_column():
    things = (apple(), star(), at(0, 40, duck(), 0.8))
    colours, order = (CORAL, ORANGE, TEAL), (1, 2, 0)
    pairs = ""
    for row, thing in enumerate(things):
        left, right = 160 + row * 132, 160 + order[row] * 132
        pairs += (line(f"M476 {left}C560 {left} 560 {right} 644 {right}", colours[row], 11)
                  + each(tile(116, 108) + at(0, 0, thing, 0.85), (420, left), (700, right))
                  + each(circle(0, 0, 13, colours[row]) + circle(0, 0, 5, WHITE), (480, left), (640, right)))
    return vignette(SUN, pairs + kid(196, 3, 0.96, left="hip", right="wave", mood="laugh", tilt=-4,
                                      holding=at(124, -190, pencil(CORAL, 110), 0.9, 8)),
                    ((330, 96), (420, 66), (560, 84), (806, 260), (76, 400)))


def wheel():
    return vignette(CORAL, shadow(480, 546, 130) + soft("M480 300L410 534H550Z", WOOD, 8)
                    + rect(376, 520, 208, 28, BARK, 14)
                    + at(480, 262, prize_wheel(), 0.92, 12) + soft("M460 62H500L480 112Z", WHITE, 11)
                    + soft("M460 62H500L480 112Z", CORAL, 5)
                    + buffalo(172, 0.56, right=96, mouth="open", tilt=-6)
                    + kid(756, 2, 0.7, left="up", right="up", mood="happy", hop=20),
                    ((150, 180), (260, 150), (740, 190), (640, 96), (340, 76)), ground="#FFD98F")


def tnds():
    return vignette(TEAL, kid(236, 6, 0.78, left="wave", mood="laugh", tilt=4,
                              holding=paddle(-132, -232, badge(LEAF, tick())))
                    + kid(664, 5, 0.78, right="wave", tilt=-4, holding=paddle(132, -232, badge(CORAL, cross())))
                    + buffalo(452, 0.58, eyes="up", mouth="small", tilt=-6)
                    + at(470, 146, bubble(question_mark(GRAPE)), 1.15),
                    ((220, 170), (330, 110), (700, 180), (600, 110)))


def survey():
    rows = "".join(at(-84, y, shape("circle", colour, False) + at(0, -4, face, 1.05), 0.55)
                   + line(f"M-36 {y}H30", "#D5DEED", 13)
                   + rect(62, y - 22, 44, 44, WHITE, 10, stroke=STEEL, stroke_width=5)
                   for y, colour, face in ((-86, GRASS, happy_face()), (10, SUN, mirrored(circle(-17, -2, 6, INK))
                                                                        + line("M-12 20H12", INK, 5)),
                                           (106, PINK, mirrored(circle(-17, -2, 6, INK))
                                            + line("M-13 26Q0 12 13 26", INK, 5))))
    board = (tile(310, 400, WOOD, 26) + rect(-134, -172, 268, 348, WHITE, 10) + circle(0, -212, 24, PRIMARY)
             + circle(0, -214, 9, WHITE)
             + rect(-64, -204, 128, 48, PRIMARY, 16) + rows + at(90, -94, tick(LEAF)))
    return vignette(GRAPE, shadow(460, 542, 170) + at(460, 332, board, 1, 3)
                    + kid(172, 2, 0.8, right="wave", mood="laugh", tilt=-5, holding=at(128, -192, pencil(SUN, 110),
                                                                                       0.9, 6))
                    + buffalo(748, 0.52, True, right=84, eyes="happy")
                    + at(746, 206, bubble(at(0, 2, heart(), 0.8)), 0.8, 6),
                    ((160, 180), (260, 160), (340, 90), (620, 90)))


def scored_quiz():
    return vignette(BLUE, glow(450, 270, 260, WHITE, 1) + shadow(450, 544, 160) + at(450, 484, tile(270, 104, CORAL))
                    + each(star(CREAM), (380, 486, 0.5), (450, 484, 0.66), (520, 486, 0.5))
                    + at(450, 434, trophy(), 0.98)
                    + buffalo(186, 0.6, left=100, right=100, eyes="happy", mouth="open", hop=24)
                    + kid(716, 7, left="up", right="up", mood="happy", hop=28),
                    ((160, 170), (260, 150), (350, 80), (560, 76), (660, 130), (760, 170)))


def picture_quiz():
    choices = "".join(at(x, 426, tile(112, 112) + thing) for x, thing in
                      ((430, at(0, 4, apple(), 0.9)), (566, at(-4, 38, duck(), 0.76)), (702, at(0, 40, frog(), 0.7))))
    riddle = portrait(at(-46, 66, duck(), 1.25) + at(96, -30, question_mark(GRAPE), 1.4, 10), SKY, 290, 180)
    return vignette(PINK, at(560, 214, riddle, 0.95, 3) + choices + at(614, 372, badge(LEAF, tick()), 0.48)
                    + buffalo(214, 0.7, right=80, mouth="open", tilt=-6),
                    ((190, 156), (310, 110), (400, 72), (790, 250), (780, 180)))


def music_quiz():
    headphones = (line("M152 250C140 50 460 50 448 250", CORAL, 22)
                  + mirrored(rect(120, 200, 58, 112, CORAL, 28) + rect(158, 192, 26, 128, shade(CORAL, 0.3), 13), 300))
    microphone = at(30, -140, line("M0 6V-36", INK, 15) + circle(0, -52, 20, STEEL) + circle(-6, -58, 6, WHITE),
                    turn=-6)
    stick = line("M0 0L-64 -30", WOOD, 9) + circle(-64, -30, 13, CORAL)
    return vignette(GRAPE, each(note(CORAL, True), (200, 200, 0.9, -12)) + each(note(PRIMARY), (570, 180, 1, 12))
                    + at(400, 140, note(ORANGE), 0.9, -6) + at(730, 226, note(TEAL, True), 0.8, 10)
                    + buffalo(420, 0.68, True, left=84, right=40, eyes="happy", mouth="open", tilt=6,
                              wearing=headphones)
                    + kid(170, 0, 0.78, left="out", right="hold", mood="happy", tilt=-6, holding=microphone)
                    + kid(752, 1, 0.74, left="out", right="wave", mood="laugh", tilt=5, holding=at(-128, -180, stick))
                    + at(610, 562, drum(), 0.72), ((310, 110), (490, 100), (660, 156)), ground="#F2BE7E")


def header(top, bottom, ground, scene):
    return (rect(0, 0, 900, 360, gradient(top, bottom)) + each(cloud(WHITE, WHITE), (110, 70, 0.45), (790, 60, 0.4))
            + hills([(0, 270), (220, 246), (520, 280), (900, 240)], tint(ground, 0.4), 360)
            + hills([(0, 306), (450, 292), (900, 306)], ground, 360) + scene)


def lesson_preschool():
    return header("#FFC9D8", "#FFF0E0", "#FFD37A", confetti((250, 50), (560, 44), (60, 170), (850, 190), (590, 140))
                  + at(690, 150, balloon(SUN, 170), 0.95, -10) + at(790, 160, balloon(BLUE, 160), 0.95, 14)
                  + at(738, 128, balloon(CORAL, 190), 0.98, 2) + shadow(200, 330, 126)
                  + at(146, 332, block(TEAL, "B")) + at(252, 332, block(GRAPE, "C"))
                  + at(198, 230, block(CORAL, "A"), 1, -3)
                  + at(450, 336, child(4, "up", "up", "happy", growth=-20, shirt=CORAL, lower=GRAPE), 0.72)
                  + shadow(610, 334, 42) + at(610, 292, ball(), 0.84, 20) + at(742, 336, duck(), 0.85, flip=True))


def lesson_junior():
    cup = (at(-18, -20, pencil(BLUE, 150), 0.9, -12) + at(20, -20, pencil(CORAL, 140), 0.9, 13)
           + at(0, -20, pencil(SUN, 180), 0.9)
           + shadow(0, 0, 66) + at(0, -56, tile(104, 100, GRAPE) + happy_face(WHITE)))
    return header("#8ED6FF", "#E6F7FF", GRASS, line("M522 158Q630 156 726 90", WHITE, 3) + at(730, 86, kite(), 0.72, 24)
                  + at(190, 334, cup, 1.05) + shadow(730, 334, 120) + at(730, 334, book(CORAL, 220))
                  + at(722, 290, book(SUN, 190))
                  + at(736, 246, book(PRIMARY, 160))
                  + at(424, 338, child(6, "hip", "wave", "laugh", 4, growth=10, scarf=False, shirt=TEAL), 0.74)
                  + each(flower(), (60, 330, 0.6), (310, 338, 0.5), (560, 330, 0.6))
                  + each(bird(), (300, 70, 0.8), (590, 50, 0.7)))


def lesson_major():
    orbit = "".join(turned(ellipse(0, 0, 40, 15, "none", stroke=WHITE, stroke_width=4), i * 60)
                    for i in range(3)) + circle(0, 0, 7, SUN)
    return header("#B9A5F7", "#E6EEFF", "#7FCFD0", at(190, 334, globe(), 1.02) + at(690, 326, set_square(), 0.86)
                  + at(610, 336, flask(CORAL), 0.9) + at(730, 120, orbit)
                  + each(sparkle(WHITE), (320, 60), (540, 50, 0.8), (850, 170), (50, 190))
                  + at(420, 340, child(3, "hip", "wave", "laugh", -3, growth=60, shirt=WHITE, scarf=True,
                                       holding=at(146, -306, magnifier(turn=56), 0.52)), 0.68))


VIGNETTES = (photo_slide, video_story, photo_slide_video, default, touch_and_vote, touch_the_car, touch_the_child,
             touch_the_shape, find_picture, find_column, wheel, tnds, survey, scored_quiz, picture_quiz, music_quiz)
HEADERS = (lesson_preschool, lesson_junior, lesson_major)

if __name__ == "__main__":
    for height, pictures in ((600, VIGNETTES), (360, HEADERS)):
        for draw in pictures:
            save(f"cards/{draw.__name__.replace('_', '-')}.svg", 900, height, draw())
