#!/usr/bin/python3
"""Draws the icons into assets/icons: 64 x 64, pure white for the app to tint, one stroke weight."""
from drawing import *

WEIGHT = 6


def stroke(data):
    return line(data, WHITE, WEIGHT)


def solid(data):
    return soft(data, WHITE, WEIGHT / 2)


def ring(x, y, radius):
    return circle(x, y, radius, "none", stroke=WHITE, stroke_width=WEIGHT)


def frame(x, y, width, height, radius=7):
    return rect(x, y, width, height, "none", radius, stroke=WHITE, stroke_width=WEIGHT)


def dot(x, y, radius=3.6):
    return circle(x, y, radius, WHITE)


DISC = ring(32, 32, 25)
SLASH = stroke("M9 8L56 56")
SPEAKER = solid("M8 26H16L28 15V49L16 38H8Z")
GEAR = polygon(polar(radius, tooth * 60 + offset) for tooth in range(6)
               for radius, offset in ((18, -20), (25.5, -11), (25.5, 11), (18, 20)))

ICONS = {
    "next": stroke("M24 12L44 32L24 52"),
    "back": stroke("M40 12L20 32L40 52"),
    "up": stroke("M12 41L32 21L52 41"),
    "down": stroke("M12 23L32 43L52 23"),
    "arrow-right": stroke("M10 32H54M37 15L54 32L37 49"),
    "menu": stroke("M11 16H53M11 32H53M11 48H53"),
    "close": stroke("M16 16L48 48M48 16L16 48"),
    "check": stroke("M11 34L25 48L53 17"),
    "cross": stroke("M13 13L51 51M51 13L13 51"),
    "plus": stroke("M32 12V52M12 32H52"),
    "minus": stroke("M12 32H52"),
    "home": stroke("M6 31L32 8L58 31M13 26V51Q13 55 17 55H25V43A7 7 0 0 1 39 43V55H47Q51 55 51 51V26"),
    "settings": at(32, 32, stroke(GEAR)) + ring(32, 32, 7),
    "guide": stroke("M32 18Q22 10 6 12V47Q22 45 32 53Q42 45 58 47V12Q42 10 32 18V53"),
    "play": solid("M20 12L52 32L20 52Z"),
    "pause": solid("M17 13H24V51H17ZM40 13H47V51H40Z"),
    "replay": stroke("M12 40A22 22 0 1 0 15 20L10 25M9 10V25H24"),
    "music": stroke("M24 47V15L52 9V42M24 25L52 19") + dot(17.5, 48, 9.5) + dot(45.5, 43, 9.5),
    "music-off": stroke("M24 47V36M29 14L52 9V38M38 22L52 19") + dot(17.5, 48, 9.5) + SLASH,
    "sound": SPEAKER + stroke("M39 24Q45 32 39 40M48 15Q62 32 48 49"),
    "sound-off": SPEAKER + stroke("M41 24L57 40M57 24L41 40"),
    "clock": DISC + stroke("M32 18V33L42 39"),
    "lock": frame(12, 28, 40, 28) + stroke("M21 27V19A11 11 0 0 1 43 19V27M32 39V45"),
    "download": stroke("M32 8V40M19 28L32 41L45 28M9 43V48Q9 55 16 55H48Q55 55 55 48V43"),
    "star": at(32, 34, stroke(star_outline(26, 13.5))),
    "star-filled": at(32, 34, solid(star_outline(26, 13.5))),
    "eye": stroke("M5 32C18 8 46 8 59 32C46 56 18 56 5 32Z") + dot(32, 32, 8.5),
    "eye-off": stroke("M29 14Q48 13 59 32Q56 37 52 41M37 50Q16 52 5 32Q8 26 12 23") + dot(32, 32, 8) + SLASH,
    "user": ring(32, 19, 11) + stroke("M11 56C11 34 53 34 53 56"),
    "mail": frame(6, 13, 52, 38) + stroke("M9 18L32 35L55 18"),
    "phone": stroke("M13 9H21L26 22L20 27Q25 39 37 44L42 38L55 43V51Q55 55 50 55C28 54 10 36 9 14Q9 9 13 9Z"),
    "key": ring(20, 44, 12) + stroke("M29 35L54 10M50 15L57 22M41 24L47 30"),
    "school": stroke("M6 56V33H17V25L32 13L47 25V33H58V56ZM32 13V5H39M32 55V45") + dot(32, 31, 4.5),
    "class": ring(24, 21, 9) + stroke("M6 53C6 35 42 35 42 53M43 12C53 15 53 27 43 30M49 40Q58 44 58 53"),
    "search": ring(27, 27, 18) + stroke("M41 41L55 55"),
    "exit": stroke("M32 7V31M19 16A22 22 0 1 0 45 16"),
    "sign-out": stroke("M26 9H16Q9 9 9 16V48Q9 55 16 55H26M25 32H56M44 20L56 32L44 44"),
    "trash": stroke("M9 17H55M24 16V8H40V16M14 18L17 51Q17 56 22 56H42Q47 56 47 51L50 18M27 29V44M37 29V44"),
    "info": DISC + dot(32, 20) + stroke("M32 31V45"),
    "warning": stroke("M28 10Q32 4 36 10L58 49Q61 55 54 55H10Q3 55 6 49ZM32 24V35") + dot(32, 45),
    "question": DISC + stroke("M24 25C25 15 40 16 40 25C40 31 32 30 32 36") + dot(32, 45.5),
    "screen": frame(6, 10, 52, 35) + stroke("M32 46V55M20 55H44"),
    "picture": frame(6, 10, 52, 44) + stroke("M8 46L22 32L35 45L43 38L56 49") + dot(42, 24, 5),
    "video": frame(6, 12, 52, 40, 10) + solid("M28 25L39 32L28 39Z"),
    "game": stroke("M20 15H44C55 15 59 32 59 43C59 53 48 53 42 43H22C16 53 5 53 5 43C5 32 9 15 20 15Z"
                   "M16 29H26M21 24V34") + dot(40, 26) + dot(47, 32),
    "topic": stroke("M7 17Q7 11 13 11H24L31 19H51Q57 19 57 25V47Q57 53 51 53H13Q7 53 7 47Z"),
    "lesson": frame(12, 7, 40, 50) + stroke("M23 21H41M23 32H41M23 43H32"),
    "edit": stroke("M9 55L12 41L42 11Q46 7 50 11L53 14Q57 18 53 22L23 52ZM37 17L47 27"),
    "trophy": stroke("M19 8H45V25A13 13 0 0 1 19 25ZM18 14H7Q6 29 19 30M46 14H57Q58 29 45 30M32 39V49")
    + solid("M22 56V51H42V56Z"),
    "flag": stroke("M13 57V10C28 2 36 18 53 10V36C36 44 28 28 13 36"),
    "text-size": stroke("M6 13H40M23 13V53M38 31H58M48 31V53"),
    "palette": stroke("M32 7A25 25 0 0 0 32 57C40 57 34 48 37 44C41 38 57 47 57 30C56 17 46 7 32 7Z")
    + dot(19, 35, 4) + dot(23, 23, 4) + dot(35, 19, 4) + dot(45, 28, 4),
    "offline": stroke("M5 24Q8 21 11 19M28 13Q46 12 59 24M15 34Q20 29 28 28M44 30L49 34M24 43Q32 37 39 42")
    + dot(32, 52, 4.5) + SLASH,
    "bell": stroke("M10 46Q16 40 16 26A16 16 0 0 1 48 26Q48 40 54 46ZM27 56Q32 59 37 56M32 6V9"),
    "spinner": stroke("M32 8A24 24 0 1 1 8 32"),
    "circle": DISC,
    "check-circle": DISC + stroke("M21 33L29 41L43 25"),
    "chart": stroke("M8 8V49Q8 55 14 55H57M22 44V33M36 44V14M50 44V25"),
    "expand": stroke("M9 24V9H24M40 9H55V24M55 40V55H40M24 55H9V40"),
    "shrink": stroke("M9 24H24V9M40 9V24H55M55 40H40V55M24 55V40H9"),
}

if __name__ == "__main__":
    for name, icon in ICONS.items():
        save(f"icons/{name}.svg", 64, 64, icon)
