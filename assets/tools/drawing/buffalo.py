"""The mascot, a baby water buffalo. Its parts share one 600 x 600 canvas; left and right are the viewer's."""
from .palette import *
from .svg import *

HIDE, HIDE_DARK, HIDE_LIGHT = "#8495BD", "#6B7BA6", "#A3B2D4"
HOOF, MUZZLE, HORN, HORN_DARK = "#434E73", "#FFDCC8", "#FFE6AE", "#E6B468"
NECK, LEFT_SHOULDER, RIGHT_SHOULDER, TAIL_ROOT = (300, 370), (226, 408), (374, 408), (385, 495)


def buffalo_shadow():
    return shadow(300, 566, 150)


def buffalo_tail():
    return (line("M385 495Q428 530 456 500", HIDE_DARK, 15)
            + path("M450 508C432 486 456 460 490 460C482 474 486 520 450 508Z", HOOF))


def buffalo_neckerchief():
    return (path("M236 384L364 384Q346 432 306 452Q300 455 294 452Q254 432 236 384Z", CORAL)
            + path("M212 352H388Q398 372 384 386Q300 424 216 386Q202 372 212 352Z", shade(CORAL, 0.16))
            + "".join(circle(x, y, 4.5, CREAM) for x, y in ((274, 415), (300, 420), (326, 415), (300, 439))))


def buffalo_body():
    leg = (rect(220, 480, 72, 80, HIDE_DARK, 28)
           + path("M219 540Q256 530 293 540V554Q293 570 277 570H233Q216 570 217 554Z", HOOF)
           + line("M254 554V568", INK, 4))
    return (mirrored(leg, 300)
            + path("M300 335C370 335 406 400 406 456C406 514 360 534 300 534"
                   "C240 534 194 514 194 456C194 400 230 335 300 335Z", HIDE)
            + ellipse(300, 468, 66, 55, "#DDE4F4") + line("M294 492q6 6 12 0", HIDE_LIGHT, 4) + buffalo_neckerchief())


def _arm():
    """An arm hanging straight down from a shoulder at the origin."""
    return (path("M-25 0A25 25 0 0 1 25 0Q29 44 26 84H-26Q-29 44 -25 0Z", HIDE_DARK)
            + path("M-25 0A22 25 0 0 1 18 -2Q21 44 18 84H-26Q-29 44 -25 0Z", "#7B8CB6")
            + path("M-26.5 78Q0 70 26.5 78V88Q26 110 0 110Q-26 110 -26.5 88Z", HOOF) + line("M0 96V108", INK, 4))


def buffalo_arm_left(lift=0):
    return at(*LEFT_SHOULDER, _arm(), turn=28 + lift)


def buffalo_arm_right(lift=0):
    return at(*RIGHT_SHOULDER, _arm(), turn=-28 - lift, flip=True)


def buffalo_head():
    horn = (path("M238 146C186 150 146 124 146 56Q145 38 131 50C70 112 96 208 204 206Z", HORN_DARK, stroke=HORN_DARK,
                 stroke_width=6)
            + path("M238 146C186 150 146 124 146 56Q145 38 133 50C88 112 114 190 210 188Z", HORN)
            + line("M117 135Q136 132 149 117M141 171Q160 162 168 141M174 188Q188 174 191 153", HORN_DARK, 5))
    ear = (path("M184 222C146 200 96 216 72 252C102 292 156 292 184 264Z", HIDE_DARK)
           + path("M172 236C146 222 116 232 98 252C118 274 152 274 172 258Z", "#FFB4B4"))
    cheek = ellipse(192, 288, 23, 16, "#FF9FAE", opacity=0.9)
    return (mirrored(ear + horn, 300)
            + path("M300 122C392 122 436 182 446 262C454 336 396 380 300 380"
                   "C204 380 146 336 154 262C164 182 208 122 300 122Z", HIDE_DARK)
            + path("M300 122C386 122 428 182 436 256C442 326 390 370 296 370"
                   "C204 370 148 330 154 262C164 182 208 122 300 122Z", HIDE)
            + line("M192 196Q206 166 234 153", HIDE_LIGHT, 11)
            + path("M256 138C248 116 258 100 268 96Q272 110 282 112C280 92 296 78 316 78Q306 94 316 110"
                   "Q330 98 348 104Q338 114 344 134C346 156 328 166 318 152C312 176 288 176 282 154"
                   "C270 164 258 154 256 138Z", HOOF)
            + mirrored(cheek, 300)
            + path("M300 270C362 270 398 292 398 328C398 368 354 386 300 386"
                   "C246 386 202 368 202 328C202 292 238 270 300 270Z", "#F5BBA5")
            + path("M300 270C360 270 395 292 395 324C395 360 354 376 300 376"
                   "C246 376 203 362 203 326C203 292 238 270 300 270Z", MUZZLE)
            + mirrored(turned(ellipse(268, 302, 10, 7, "#CF8A7C"), 25, 268, 302), 300)
            + line("M286 284H314", "#FFF1E6", 7))


def buffalo_eyes(mood="open"):
    """`mood` is open, up (glancing aside), down (reading), closed or happy."""
    brows = mirrored(line("M226 192Q239 183 254 188", HOOF, 6), 300)
    if mood == "closed":
        return brows + mirrored(line("M218 238Q240 260 262 238", INK, 8), 300)
    if mood == "happy":
        return brows + mirrored(line("M218 246Q240 212 262 246", INK, 9), 300)
    dx, dy = {"open": (0, 0), "up": (6, -6), "down": (0, 6)}[mood]
    pupil = ellipse(0, 0, 21, 24, INK) + circle(-7, -9, 8, WHITE) + circle(8, 9, 3.5, WHITE)
    return brows + "".join(ellipse(x + dx / 2, 235 + dy * 0.7, 26, 29, WHITE) + at(x + inward + dx, 236 + dy, pupil)
                           for x, inward in ((240, 2), (360, -2)))


def buffalo_mouth(mood="smile"):
    """`mood` is smile, open or small."""
    if mood == "open":
        return (path("M262 324Q300 332 338 324Q344 324 342 331C336 376 264 376 258 331Q256 324 262 324Z", "#7A2E45")
                + path("M277 356C286 341 314 341 323 356Q300 372 277 356Z", "#FF8595"))
    if mood == "small":
        return ellipse(304, 342, 11, 12, "#7A2E45")
    return line("M262 330Q300 364 338 330", "#7A2E45", 7)


def buffalo_book():
    """An open book with both arms holding it."""
    arm = line("M222 410Q176 440 190 470", HIDE_DARK, 48)
    pages = path("M300 446Q262 408 204 410L200 500L300 520Z", WHITE) + line("M292 443Q258 418 212 419", STEEL, 3)
    cover = soft("M300 454Q252 428 194 428L200 516Q254 516 300 536Z", SUN, 6)
    hoof = ellipse(194, 474, 23, 26, HOOF) + line("M202 474H215", INK, 4)
    return (mirrored(arm + pages + cover, 300) + line("M300 454V536", "#E89B25", 13)
            + at(355, 480, soft(star_outline(21, 10), CORAL, 3), turn=-8)
            + line("M230 462L274 473M231 480L274 491M232 498L256 504", "#E89B25", 6) + mirrored(hoof, 300))


def buffalo_face(eyes="open", mouth="smile"):
    return buffalo_head() + buffalo_eyes(eyes) + buffalo_mouth(mouth)


def mascot(left=0, right=0, eyes="open", mouth="smile", tilt=0, book=False, hop=0, wearing=""):
    """The whole mascot, 530 tall, standing at the origin.

    `left` and `right` lift the arms in degrees, and `wearing` is drawn on the head in canvas coordinates.
    """
    arms = buffalo_book() if book else buffalo_arm_left(left) + buffalo_arm_right(right)
    figure = buffalo_tail() + buffalo_body() + arms + turned(buffalo_face(eyes, mouth) + wearing, tilt, *NECK)
    return shadow(0, 0, 150 - hop) + at(-300, -566 - hop, figure)
