#!/usr/bin/python3
"""Animates the intro, begin and outro clips into assets/clips: all of them, or those named as arguments."""

import re
import sys
from collections import namedtuple

import band
import make_backgrounds
import synth
from acting import (
    BEAT, DOWNBEAT, burst, calf, caption, drifting, dropped, flock, flutter, iris, pupil, risen, twinkles,
)
from drawing import *
from film import arc, ease_in_out, ease_out, popped, progress, swing, wobble, write_mp4
from make_ui import logo

Clip = namedtuple("Clip", "backdrop action sound")

CLIP_LUFS = -19
IRIS_SECONDS = 0.5
INTRO_SECONDS = 6
BEGIN_SECONDS = 5
OUTRO_SECONDS = 6.2  # The credits start at the whole seconds less one, so this must not round down to 5.
LOGO_LANDS = DOWNBEAT + 4 * BEAT
FINALE = DOWNBEAT + 8 * BEAT
BEGIN_FINALE = DOWNBEAT + 6 * BEAT

NIGHT = "#0F1428"  # Dark enough for the grey lesson number as well as for the pastel names.
CHALKBOARD = "#17503F"
SUNSET = ("#9A86E8", "#FFA9B4", "#FFE3A0")
PETAL = ellipse(0, 0, 13, 8, "#FF7048")
BUBBLE = circle(0, 0, 24, WHITE, fill_opacity=0.25, stroke=WHITE, stroke_width=3) + line("M-14 -5Q-12 -13 -4 -15", WHITE, 4)
FIREFLY = glow(0, 0, 30, "#F4FF9A", 0.8) + circle(0, 0, 5, "#FBFFD0")
STAR_LANTERN = at(0, -190, glow(0, 0, 150, SUN, 0.5) + star_lantern())
MORTARBOARD = (rect(238, 92, 124, 56, INK, 18) + soft("M300 40L410 78L300 116L190 78Z", "#394868", 7)
               + line("M300 78L384 92V140", SUN, 6) + ellipse(384, 148, 9, 16, SUN))


def scenery(name, sunset=False):
    picture = make_backgrounds.PICTURES[name]()
    if sunset:
        land = re.sub(r"^(<rect [^>]*/>)+", "", picture)  # A background starts with the rectangles of its sky.
        warmth = rect(0, 0, make_backgrounds.WIDTH, make_backgrounds.HEIGHT, "#FFB03D", opacity=0.1)
        picture = make_backgrounds.sky(*SUNSET, horizon=700) + land + warmth
    return at(0, 0, at(-make_backgrounds.WIDTH / 2, -make_backgrounds.HEIGHT / 2, picture), 0.835)


def music(seconds, lead, melody, chords, style):
    """A phrase that starts on the downbeat and ends on a ringing chord, after a sweep as the iris opens."""
    step = BEAT / 2
    mix = synth.Mix(seconds).play(synth.pluck, "G4 A4 C5 D5 E5", 0.045, 0.01, 0.2, -0.3)
    mix.play(lead, melody, step, DOWNBEAT, 0.75, 0.1).play(synth.bell, melody, step, DOWNBEAT, 0.12, 0.5, octave=1)
    end = band.back(mix, style, chords, step, DOWNBEAT)
    band.finish(mix, "C", end)
    mix.play(synth.bell, "E6 G6 A6 C7", 0.08, end + 0.2, 0.1, 0.4)
    return mix.master(CLIP_LUFS, room=0.26, release=0.6, measure=synth.mean_loudness)


# The scenes that open and close a lesson. The cast is in its place from the start of a farewell.


def schoolyard(t, arriving):
    hops = 3 if arriving else 0
    cast = ((0, -545, -1150), (7, -335, -980), (6, 335, 980), (5, 545, 1150))
    return (flock(t, -420, -380) + drifting(t, PETAL, 12, 90)
            + "".join(pupil(t, who, x, 385, 0.8, FINALE, source, DOWNBEAT + BEAT, hops) for who, x, source in cast)
            + calf(t, 0, 410, 0.78, FINALE, -1000, hops=hops))


def pond(t, arriving):
    nearness = 0.25 + 0.75 * ease_in_out(progress(t, 0, 2.2)) if arriving else 1
    crew = calf(t, 20, -52, 0.64, FINALE, grounded=False) + at(-105, 0, boat(), 1.3, flip=True)
    ducks = "".join(at(20 * t - 40 - 92 * index, 62 + 5 * swing(t, 1, index / 4), duck(), 0.6, 7 * swing(t, 1, index / 4 + 0.2))
                    for index in range(3))
    fish = ""
    for start in (1.25, FINALE - 0.2):
        leap = progress(t, start, 1)
        if 0 < leap < 1:
            fish += at(560 - 200 * leap, 290 - 190 * arc(leap), carp(), min(0.8, 4 * arc(leap) + 0.05), 250 - 140 * leap)
        for splash_x, when in ((560, start), (360, start + 1)):
            ring = progress(t, when, 0.7)
            if 0 < ring < 1:
                fish += ellipse(splash_x, 292, 80 * ring, 18 * ring, "none", stroke=WHITE, stroke_width=6, opacity=1 - ring)
    afloat = at(0, 6 * swing(t, 2), crew, turn=2 * swing(t, 2, 0.25)) + ducks
    return fish + at(30, 90 + 300 * nearness, afloat, nearness) + drifting(t, BUBBLE, 10, -90)


def kite_field(t, arriving):
    height = ease_in_out(progress(t, 0.2, 2)) if arriving else 1

    def on_string(colours, phase):
        x, y = 30 + 170 * height + 26 * swing(t, 3, phase), -150 - 450 * height + 16 * swing(t, 2, phase)
        return line(f"M0 0Q{x + 30:.1f} {y / 2:.1f} {x:.1f} {y:.1f}", WHITE, 3) + at(x, y, kite(*colours), 0.9, 10 * swing(t, 2, phase))

    hops = 3 if arriving else 0
    return (flock(t, -300, -400) + flutter(t, 560, 60, PINK) + flutter(t + 1, -560, 120, SUN)
            + pupil(t, 1, -290, 410, 0.85, FINALE, -1150, DOWNBEAT + BEAT, hops, holding=on_string((CORAL, SUN), 0))
            + pupil(t, 2, 290, 410, 0.85, FINALE, 1150, DOWNBEAT + BEAT, hops, holding=on_string((TEAL, ORANGE), 0.4))
            + calf(t, 0, 410, 0.78, FINALE, -1000, hops=hops))


def study(sky, wall):
    """A desk under a wide window on the hills."""
    view = (rect(-900, -500, 1800, 900, gradient(*sky)) + at(-470, 300, mountain(wall), 1.1) + at(480, 300, mountain(wall), 0.9, flip=True))
    frame = rect(-800, -560, 1600, 860, "none", 60, stroke=CREAM, stroke_width=36) + mirrored(rect(810, -500, 100, 900, CREAM))
    return (view + frame + rect(-900, 290, 1800, 70, CREAM) + rect(-900, 340, 1800, 170, gradient("#EDBE85", WOOD))
            + line("M-820 400h260M-200 470h340M420 430h300M-700 476h160", BARK, 4, opacity=0.18))


def desk(t, arriving):
    def put(order, x, y, thing, scale=1):
        return dropped(t, 0.5 + order * BEAT / 2 if arriving else -2, x, y, thing, scale)

    bubbles = "".join(circle(370 + 14 * swing(t, 1.2, index / 3), 190 - 150 * rise, 15 * arc(rise), TEAL, opacity=0.8)
                      for index in range(3) for rise in [(t / 1.5 + index / 3) % 1]) if t > 1.5 or not arriving else ""
    flight = progress(t, 0.6, 4.6)
    plane = path("M60 0L-50 -34L-26 0L-50 30Z", WHITE) + path("M60 0L-26 0L-34 22Z", STEEL)
    return (at(-1000 + 2000 * flight, 20 + 50 * swing(flight, 0.6), plane, turn=15 * swing(flight, 0.6, 0.25))
            + put(0, -450, 395, book(BLUE, 290)) + put(1, -440, 351, book(CORAL, 250)) + put(2, -455, 307, book(SUN, 220))
            + put(4, -450, 263, globe(), 0.95) + put(3, 370, 395, flask(), 1.15) + bubbles
            + put(5, 500, 385, set_square(), 0.8) + put(6, 240, 400, pencil(GRAPE)) + put(7, -235, 375, apple())
            + calf(t, 0, 410, 0.76, FINALE, 1000, hops=3 if arriving else 0, wearing=MORTARBOARD))


def intro(backdrop, scene, greeting, *tune):
    emblem = at(-400, -370, logo())

    def action(t):
        return (scene(t, True) + burst(t, FINALE, 0, -230)
                + dropped(t, LOGO_LANDS, 0, -165, emblem, 0.6 + 0.07 * wobble(t, FINALE))
                + caption(t, greeting, -90, LOGO_LANDS + BEAT, 88)
                + iris(max(0, min(t, INTRO_SECONDS - 0.05 - t)) / IRIS_SECONDS))

    return Clip(backdrop, action, music(INTRO_SECONDS, *tune))


def at_rest(t, seconds):
    """Time that slows to a stop over the last second, for a clip whose last frame stays on the screen."""
    return t - progress(t, seconds - 1, 1) ** 2 / 2


def outro(backdrop, scene, *tune):
    def action(t):
        t = at_rest(t, OUTRO_SECONDS)
        hearts = "".join(popped(t, FINALE + 0.08 * index, x, y, heart(colour), size, x / 14) for index, (x, y, size, colour) in
                         enumerate(((-250, -10, 0.6, CORAL), (250, -20, 0.7, CORAL), (-170, -80, 0.42, PINK), (160, -90, 0.4, PINK))))
        return scene(t, False) + hearts + caption(t, "Hẹn gặp lại các em!", -215, DOWNBEAT + BEAT, 108) + iris(t / IRIS_SECONDS)

    return Clip(backdrop, action, music(OUTRO_SECONDS, *tune))


# The begin scenes. The app writes the lesson's number and name on their plates, at places that move up to a quarter
# of the way towards the centre as the screen's shape crops the clip; each plate is sized for that whole range.


def plate(left, top, right, bottom, fill, rim):
    def grown(margin, colour, drop=0):
        return rect(left - margin, top - margin + drop, right - left + 2 * margin, bottom - top + 2 * margin, colour, 30 + margin)

    return grown(16, shade(rim, 0.25), 10) + grown(16, rim) + grown(0, fill)


def lantern_night(t):
    lamp = at(0, 0, STAR_LANTERN, 0.85, 8 + 5 * swing(t, 2))
    cast = (pupil(t, 0, -350, 150, 0.85, BEGIN_FINALE, holding=lamp) + pupil(t, 1, 350, 150, 0.85, BEGIN_FINALE, holding=lamp)
            + calf(t, 0, 150, 0.8, BEGIN_FINALE, grounded=False))
    lights = "".join(popped(t, 1 + index * 0.04, -540 + 90 * index, 102, glow(0, 0, 26, SUN) + circle(0, 0, 7, PAPER)) for index in range(13))
    return (twinkles(t, (-230, -300), (250, -330), (-600, -130), (40, -400)) + drifting(t, FIREFLY, 8, -40)
            + risen(t, 0.55, 820, cast) + risen(t, 0.3, 460, plate(-610, 112, 610, 446, NIGHT, ORANGE)) + lights
            + popped(t, 1.2, -622, 484, lotus(), 0.62, -8) + popped(t, 1.3, 622, 484, lotus(), 0.62, 8))


def chalkboard(t):
    doodles = (at(-520, -40, line(star_outline(30, 14), WHITE, 4), turn=-12, opacity=0.45)
               + at(515, -40, line("M-24 0a24 24 0 1 0 48 0a24 24 0 1 0 -48 0M-11 6q11 12 22 0M-8 -8v2M8 -8v2", WHITE, 4), opacity=0.45))
    board = (mirrored(line("M470 250L500 430", BARK, 30)) + plate(-600, -100, 600, 262, CHALKBOARD, WOOD) + doodles
             + rect(-630, 266, 1260, 24, tint(WOOD, 0.25), 12) + rect(380, 252, 64, 14, WHITE, 6) + rect(460, 252, 46, 14, PINK, 6))
    cast = (pupil(t, 6, -330, -25, 0.8, BEGIN_FINALE) + pupil(t, 7, 330, -25, 0.8, BEGIN_FINALE)
            + calf(t, 0, -50, 0.66, BEGIN_FINALE, grounded=False))
    return drifting(t, PETAL, 10, 90) + (risen(t, 1.05, 300, cast) if t > 1.05 else "") + risen(t, 0.3, 660, board)


def balloon_sign(t):
    balloons = "".join(at(side * 540, 40, at(0, -length, balloon(colour, length / 1.25), 1.25), turn=side * lean + 3 * swing(t, 2.5, lean / 20 + side / 5))
                       for side, colours in ((-1, (TEAL, SUN, CORAL)), (1, (ORANGE, BLUE, GRAPE)))
                       for colour, lean, length in zip(colours, (-24, 16, -4), (150, 160, 235)))
    sign = (balloons + calf(t, 0, -45, 0.64, BEGIN_FINALE, grounded=False) + plate(-230, -66, 230, 90, WHITE, SUN)
            + plate(-600, 52, 600, 215, NIGHT, SUN) + rect(-230, 20, 460, 26, WHITE)
            + mirrored(at(596, 218, star(CORAL), 0.6, 14 + 8 * swing(t, 2))))
    return flock(t, -620, -400) + at(0, 1000 * (1 - ease_out(progress(t, 0.1, 1.7))), sign) + flutter(t, 260, 340, PINK)


def notebook(t):
    rings = "".join(circle(x, -178, 9, STEEL) + line(f"M{x} -180V-232", INK, 9) for x in range(-140, 600, 88))
    page = (mirrored(line("M520 180V330", BARK, 24), 213)
            + plate(-205, -205, 631, 165, WHITE, TEAL) + rings + at(600, 200, pencil(CORAL), 0.8, 24) + at(-170, 196, lotus(), 0.6, -10))
    raft = at(0, 0, lily_pad(), 2.1) + calf(t, 0, 6, 0.76, BEGIN_FINALE)
    ripples = "".join(popped(t, 0.7, x, 336, ellipse(0, 0, 48, 11, WHITE, opacity=0.5)) for x in (-94, 520))
    return (drifting(t, BUBBLE, 8, -80) + ripples + risen(t, 0.4, -900, page)
            + at(-450 - 700 * (1 - ease_out(progress(t, 0.1, 1.6))), 310 + 5 * swing(t, 2), raft))


def stage(t):
    boards = rect(-900, 196, 1800, 400, NIGHT) + rect(-900, 172, 1800, 34, shade(SUN)) + rect(-900, 166, 1800, 30, SUN)
    stars = "".join(popped(t, 1 + index * 0.15, side * x, y, star(colour), size, side * 12 + 8 * swing(t, 2))
                    for index, (x, y, size, colour) in enumerate(((615, 270, 0.55, SUN), (720, 370, 0.4, PINK), (810, 280, 0.32, TEAL)))
                    for side in (-1, 1))
    cast = ((4, -540, -1160), (3, -320, -980), (2, 320, 980), (5, 540, 1160))
    return (flock(t, -400, -380) + risen(t, 0.1, 360, boards) + stars
            + "".join(pupil(t, who, x, 174, 0.85, BEGIN_FINALE, source, DOWNBEAT + BEAT, 3) for who, x, source in cast)
            + calf(t, 0, 174, 0.9, BEGIN_FINALE, -1100, DOWNBEAT + BEAT, 3))


def topic_card(t):
    card = (plate(-218, -322, 618, 440, WHITE, SUN) + rect(-218, 82, 836, 358, "#2A1B4D", 30) + rect(-218, 82, 836, 60, "#2A1B4D")
            + line("M-130 -62H530", "#F3DFB0", 6, stroke_dasharray="1 18"))
    trim = (popped(t, 1.2, 610, -316, star(CORAL), 0.85, 14 + 8 * swing(t, 2)) + popped(t, 1.35, -214, -318, flower(PINK), 1.9, 20 * t)
            + popped(t, 1.5, 560, 500, bush(LEAF, SUN), 0.8) + popped(t, 1.6, -160, 500, bush(blossom=WHITE), 0.7))
    return (flock(t, -760, -330) + risen(t, 0.3, -1000, card) + trim + flutter(t, -470, -130, SUN)
            + calf(t, -450, 385, 0.78, BEGIN_FINALE, -1100, hops=3))


def begin(backdrop, scene, *tune):
    def action(t):
        return scene(at_rest(t, BEGIN_SECONDS)) + iris(t / IRIS_SECONDS)

    return Clip(scenery(backdrop), action, music(BEGIN_SECONDS, *tune))


HELLO = "G4 C5 C5 D5 | E5 - G5 - | A5 G5 E5 G5 | D5 E5 G5 A5 | C6 - - -", "C C Am G"
PLAYTIME = "E5 E5 G5 . | A5 A5 G5 . | E5 G5 E5 C5 | D5 D5 G5 . | C5 - - -", "C Am C G"
KITES = "D5~E5 - G5 A5 | C6 - A5 G5 | A5 G5,A5 E5 G5 | D5 - G5 A5 | C6 - - -", "C Am Am G"
BRIGHT_IDEA = "C5 -,C5 G4 C5 | E5 D5,E5 A5 . | G5 -,G5 E5 G5 | A5 G5,A5 D6 - | C6 - - -", "C Am C G"
GOODBYE = "G5 - E5 G5 | G5~A5 - G5 E5 | D5 E5 G5 E5 | D5 - A4 D5 | C5 - - - -", "C Am C G"
SEE_YOU = "C6 - A5 G5 | E5 - G5 A5 | G5 E5 D5 C5 | D5 - E5 D5 | C5 - - - -", "C Am D G"
READY = "C5 E5 G5 - | A5 G5 E5 G5 | D5 E5 G5 A5 | C6 - - -", "C Am G"
STEADY = "G5 E5,G5 C5 . | A4 C5,D5 E5 . | D5 G5 A5 G5 | C6 - - -", "C Am G"

CLIPS = {
    "intro-grade": lambda: intro(scenery("schoolyard"), schoolyard, "Chào các em!", synth.marimba, *HELLO, band.MARCH),
    "intro-preschool": lambda: intro(scenery("lotus-pond"), pond, "Bé vui đến lớp!", synth.marimba, *PLAYTIME, band.SKIP),
    "intro-junior": lambda: intro(scenery("countryside"), kite_field, "Cùng khám phá nào!", synth.flute, *KITES, band.SKIP),
    "intro-major": lambda: intro(study((SKY, "#EAF9FF"), "#ADDCE2"), desk, "Học hay, làm giỏi!", synth.pluck, *BRIGHT_IDEA, band.FESTIVAL),
    "outro-grade": lambda: outro(scenery("schoolyard", sunset=True), schoolyard, synth.flute, *GOODBYE, band.STROLL),
    "outro-preschool": lambda: outro(scenery("lotus-pond", sunset=True), pond, synth.marimba, *GOODBYE, band.SKIP),
    "outro-junior": lambda: outro(scenery("countryside", sunset=True), kite_field, synth.flute, *SEE_YOU, band.STROLL),
    "outro-major": lambda: outro(study(SUNSET, "#C98BB4"), desk, synth.pluck, *SEE_YOU, band.STROLL),
    "begin-1": lambda: begin("evening", lantern_night, synth.pluck, *STEADY, band.FESTIVAL),
    "begin-2": lambda: begin("schoolyard", chalkboard, synth.marimba, *READY, band.SKIP),
    "begin-3": lambda: begin("countryside", balloon_sign, synth.flute, *READY, band.SKIP),
    "begin-4": lambda: begin("lotus-pond", notebook, synth.marimba, *STEADY, band.SKIP),
    "begin-5": lambda: begin("schoolyard", stage, synth.pluck, *READY, band.MARCH),
    "begin-topic": lambda: begin("countryside", topic_card, synth.flute, *STEADY, band.STROLL),
}

if __name__ == "__main__":
    for name in sys.argv[1:] or CLIPS:
        write_mp4(ASSETS / "clips" / f"{name}.mp4", *CLIPS[name]())
