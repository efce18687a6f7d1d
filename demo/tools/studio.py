"""Lettering, page layouts and rendering for the sample lessons, on top of the app's drawing kit.

Pages are 1920 x 1080. The player's buttons, title strip and page dots cover the edges, so whatever must be read stays
within x 150 to 1770 and y 130 to 990.
"""
import hashlib
import io
import subprocess
import sys
from html import escape
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "assets" / "tools"))
import film
import make_backgrounds
import synth
from drawing import *

DATA = Path(__file__).resolve().parents[1] / "data"
WIDTH, HEIGHT = 1920, 1080
TITLE_FONT, READING_FONT = "Quicksand", "Andika"
RED, AMBER, GREEN = "#CF3340", "#A86400", "#1B7F43"  # Dark enough to be read on white.


# Lettering


def text_width(words, size, font):
    return film.lettering(words, size, font)[1]


def text(x, y, words, size=56, colour=INK, font=READING_FONT, anchor="middle", leading=1.4):
    """One or more lines, centred on `y`."""
    lines = words.split("\n")
    top = y + size * 0.33 - (len(lines) - 1) * size * leading / 2
    return "".join(f'<text x="{x}" y="{top + i * size * leading:.0f}" font-family="{font}" font-weight="bold" '
                   f'font-size="{size}" fill="{colour}" text-anchor="{anchor}">{escape(row)}</text>'
                   for i, row in enumerate(lines))


def panel(x, y, width, height, fill=WHITE, lip="#EBD9B8", radius=44):
    """A rounded plate centred on (x, y), with a darker lower lip."""
    left, top = x - width / 2, y - height / 2
    return rect(left, top + 12, width, height, lip, radius) + rect(left, top, width, height, fill, radius)


def pill(x, y, words, size=56, fill=PRIMARY, colour=WHITE, font=READING_FONT):
    width, height = text_width(words, size, font) + size * 1.5, size * 1.75
    return panel(x, y, width, height, fill, shade(fill, 0.25), height / 2) + text(x, y, words, size, colour, font)


def heading(words, fill=PRIMARY):
    return pill(960, 195, words, 66, fill, font=TITLE_FONT)


def caption(words):
    return pill(960, 195, words, 62, PAPER, INK)


def speech(x, y, words):
    """A speech balloon for someone below it, to the left."""
    return pill(x, y, words, 76, WHITE, INK) + at(x - 80, y + 58, soft("M10 0H-50L-90 70Z", WHITE, 6))


def badge(x, y, number, fill=PRIMARY, radius=48):
    return (circle(x, y, radius, fill, stroke=WHITE, stroke_width=radius / 7)
            + text(x, y, str(number), round(radius * 1.3), WHITE, TITLE_FONT))


def verdict(right):
    """A tick or a cross on a disc."""
    mark = "M-26 2L-8 22L28 -20" if right else "M-21 -21L21 21M21 -21L-21 21"
    return circle(0, 0, 58, LEAF if right else CORAL, stroke=WHITE, stroke_width=9) + line(mark, WHITE, 15)


def arrow(data, tip, colour=PRIMARY, width=14):
    """A stroke with a head at `tip`, which is (x, y, degrees clockwise from up)."""
    def drawn(fill, grow):
        return (line(data, fill, width + 2 * grow)
                + at(*tip[:2], soft("M0 -22L20 12H-20Z", fill, 4 + grow), turn=tip[2]))
    return drawn(WHITE, 6) + drawn(colour, 0)


# Layouts


def clipped(shape, content):
    key = "c" + hashlib.sha256(shape.encode()).hexdigest()[:8]
    return f'<clipPath id="{key}">{shape}</clipPath><g clip-path="url(#{key})">{content}</g>'


def backdrop(name):
    """One of the app's own backgrounds, cropped to the page."""
    return at(-120, 0, make_backgrounds.PICTURES[name](), 0.9)


def card(x, width, picture, title, note="", colour=PRIMARY, wash="#E3F4FF"):
    """A picture over its name. The picture's origin is the middle of its window."""
    height = 410 if note else 480
    window = rect(-width / 2 + 18, -height / 2, width - 36, height, wash, 30)
    words = (text(x, 790, title, 58, colour) + text(x, 888, note, 44, leading=1.25) if note
             else text(x, 880, title, 52, colour, leading=1.2))
    return panel(x, 632, width, 664) + at(x, 318 + height / 2, window + clipped(window, picture)) + words


def cards(title, *entries, fill=PRIMARY):
    """A page with a row of cards; an entry is the arguments of `card` from its picture on."""
    pitch = 1640 / len(entries)
    return backdrop("paper") + heading(title, fill) + "".join(
        card(140 + pitch * (i + 0.5), pitch - 30, *entry) for i, entry in enumerate(entries))


def cover(scene, kicker, title, colour):
    width = text_width(title, 124, TITLE_FONT) + 170
    return (scene + panel(960, 305, width, 230, PAPER, radius=70) + text(960, 318, title, 124, colour, TITLE_FONT)
            + pill(960, 186, kicker, 44, SUN, INK, TITLE_FONT))


def rhyme(title, verse, figure, fill=PRIMARY):
    """A verse to learn by heart, beside a figure."""
    return (backdrop("paper") + heading(title, fill) + panel(1210, 632, 1060, 664)
            + text(1210, 628, verse, 66, leading=1.46) + at(400, 950, figure)
            + each(star(), (712, 322, 0.9, -14), (1716, 930, 0.75, 12)) + at(1700, 340, sparkle(TEAL), 2))


# Movement


def progress(t, start, end):
    """0 before `start`, 1 after `end`, even in between."""
    return film.progress(t, start, end - start)


def ease(t, start, end):
    return film.ease_in_out(progress(t, start, end))


def pop(t, start):
    """A scale that springs from nothing to 1."""
    return max(0.001, film.overshoot(film.progress(t, start, 0.45)))


def wave(t, hertz):
    return math.sin(2 * math.pi * hertz * t)


def blink(t):
    return "closed" if t % 3.1 > 2.97 else "open"


def captions(t, *lines):
    """The latest of the (start, words) lines."""
    start, words = max((entry for entry in lines if entry[0] <= t), default=lines[0])
    return at(960, 195, at(-960, -195, caption(words)), pop(t, start) if start else 1)


# Rendering


def _staged(page, size=(WIDTH, HEIGHT)):
    """The page on the film stage, which is 1000 high about its centre."""
    return at(0, 0, at(-size[0] / 2, -size[1] / 2, page), 1000 / size[1])


def _target(name):
    (DATA / name).parent.mkdir(parents=True, exist_ok=True)
    return DATA / name


def write_picture(name, content, size=(WIDTH, HEIGHT)):
    png = io.BytesIO()
    film.paint(_staged(content, size), size=size).write_to_png(png)
    command = ["pngquant", "--nofs", "--speed", "1", "--strip", "--force", "--output", _target(name), "-"]
    subprocess.run(command, input=png.getvalue(), check=True)


def write_slides(folder, *pages):
    for number, page in enumerate(pages, 1):
        write_picture(f"{folder}/{number}.png", page)


def write_tune(name, samples):
    synth.write_ogg(_target(name), samples, quality=-1)


def write_video(name, scenery, frame, sound):
    """Draws `frame(seconds)` over the still `scenery` for as long as `sound` lasts."""
    film.write_mp4(_target(name), _staged(scenery), lambda t: _staged(frame(t)), sound, (WIDTH, HEIGHT), crf=31)


def run(*jobs):
    """Runs the jobs named on the command line, or all of them."""
    known = {job.__name__: job for job in jobs}
    for name in sys.argv[1:] or known:
        known[name]()
