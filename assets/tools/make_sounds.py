#!/usr/bin/python3
"""Renders the effects and the game jingles into assets/sounds/."""

from pathlib import Path

import numpy as np

import band
from synth import (
    RATE, Mix, bell, clap, cymbal, drum, flute, glide, horn, marimba, noise, pitch, pluck, shaker, timeline, faded,
    whoosh, woodblock, write_ogg,
)

SOUNDS = Path(__file__).resolve().parent.parent / "sounds"

# Loudness in LUFS: the more often a sound is heard, the softer it is.
REWARD = -15
CUE = -18
TOUCH = -21
PATTER = -25


def dry(mix, lufs):
    return mix.master(lufs, room=0.05, release=0.04)


def right(score):
    """Short enough to be heard whole on each blink of an answer, a second apart."""
    return Mix(0.95).play(marimba, score, 0.085).play(bell, score, 0.085, level=0.4, octave=1).master(REWARD, release=0.4)


def wrong(score):
    """A soft falling shrug: try again."""
    return Mix(0.9).play(marimba, score, 0.17).play(flute, score, 0.17, level=0.35).master(CUE)


def congratulation(lead, score, seed):
    """A flourish that lands on its seventh step, and a class clapping."""
    step, landing = 0.11, 0.66
    mix = Mix(2.6).play(lead, score, step, level=0.7).play(marimba, score, step, level=0.4, pan=-0.2)
    band.finish(mix, "C", landing)
    mix.play(bell, "G6 E6 A6 G6 C7", 0.09, landing + 0.25, 0.14, 0.4)
    random = np.random.default_rng(seed)
    for child in range(12):
        pace, pan = random.uniform(0.17, 0.25), random.uniform(-0.8, 0.8)
        for at in np.arange(landing + random.uniform(0, 0.25), 2.3, pace):
            mix.add(clap(child), at + random.normal(0, 0.01), 0.2 * (2.5 - at), pan)
    return mix.master(REWARD, release=0.5)


def jingle(lead, score, style, chords):
    step = 0.16
    mix = Mix(3.2).play(lead, score, step, level=0.75).play(bell, score, step, level=0.12, pan=0.4, octave=1)
    band.finish(mix, "C", band.back(mix, style, chords, step))
    return mix.master(REWARD, room=0.22, release=0.6)


def typing():
    """Keys pattering. Strokes that ring past the end wrap round to the start, so the loop has no seam."""
    seconds, strokes = 2, 20
    mix, random = Mix(seconds + 0.5), np.random.default_rng(4)
    for stroke in range(strokes):
        at = (stroke + random.uniform(0.05, 0.45)) * seconds / strokes
        level = random.uniform(0.55, 1)
        mix.add(woodblock(pitch(random.choice(["G5", "A5", "C6", "D6"]))), at, 0.5 * level)
        mix.add(faded(noise(0.04, 1500, 5000, stroke) * np.exp(-timeline(0.04) / 0.005), 0.001, 0.01), at, 0.3 * level)
    samples = dry(mix, PATTER)
    loop, overhang = samples[: seconds * RATE], samples[seconds * RATE :]
    loop[: len(overhang)] += overhang
    return loop


def sounds():
    yield "tap", dry(Mix(0.16).add(woodblock(pitch("G5"))).add(glide("C5", "G5", 0.07, 0.04), level=0.6), TOUCH)
    yield "click", dry(Mix(0.3).play(woodblock, "C6 G6", 0.055, level=0.6).play(marimba, ". G5", 0.055, level=0.5), TOUCH)
    yield "wheel-tick", dry(Mix(0.07).add(woodblock(pitch("D6"))), PATTER)
    yield "countdown", dry(Mix(0.5).add(woodblock(pitch("G5"))).add(bell(pitch("G5")), level=0.45), CUE)
    yield "typing", typing()

    for number, score in enumerate(["C5 E5 G5 C6", "G4 C5 E5 G5+C6", "E5 G5 A5 C6"], 1):
        yield f"right-{number}", right(score)
    for number, score in enumerate(["E4 C4 -", "G4 E4 D4 -", "A4 . D4 -"], 1):
        yield f"wrong-{number}", wrong(score)
    yield "congratulation-1", congratulation(horn, "G4 C5 E5 G5 - E5 G5+C6 - - - - -", 1)
    yield "congratulation-2", congratulation(bell, "C5 D5 E5 G5 A5 G5 E5+C6", 2)
    yield "congratulation-3", congratulation(flute, "G5 E5 G5 A5 G5 A5 C6 - - - - -", 3)
    yield "intro-1", jingle(marimba, "C5 E5 G5 E5 | A5 - G5 E5 | D5 E5 G5 A5 | C6", band.SKIP, "C Am G")
    yield "intro-2", jingle(flute, "G5 - E5 G5 | A5 C6 A5 . | G5 A5 D6 - | C6 - - -", band.MARCH, "C Am G")
    yield "intro-3", jingle(pluck, "E5 E5,G5 E5 C5 | D5 D5,E5 D5 A4 | G4,A4 C5,D5 E5,G5 A5 | C6 - - -", band.FESTIVAL, "C D G")

    yield "question-show", Mix(1.1).play(pluck, "G4 A4 C5 D5 E5 G5", 0.045, level=0.5).add(bell(pitch("D6")), 0.3, 0.6).master(CUE, release=0.5)
    yield "answer-slide", dry(Mix(0.45).add(whoosh(0.4, 600, 1900)).add(glide("G4", "D5", 0.35), 0.03, 0.1), TOUCH)
    yield "answer-show", Mix(0.5).play(marimba, "E5 A5", 0.07).master(CUE)
    for number, (info, vote) in enumerate([("G5 C6", "C5 G5"), ("E5 A5", "D5 A5"), ("A5 D6", "E5 C6")], 1):
        yield f"info-{number}", Mix(1).play(bell, info, 0.14).master(CUE, release=0.5)
        yield f"answer-{number}", Mix(0.6).play(marimba, vote, 0.08).play(pluck, vote, 0.08, level=0.4).master(CUE)

    yield "pop", dry(Mix(0.2).add(glide("G4", "C6", 0.1, 0.06)), CUE)
    yield "flip", dry(Mix(0.3).add(whoosh(0.14, 1200, 3200)).add(shaker(), 0.08, 0.6).add(woodblock(pitch("E5")), 0.12, 0.8), TOUCH)
    yield "hop", dry(Mix(0.3).add(drum("G3"), level=0.3).add(glide("C4", "G5", 0.22, 0.2)), CUE)
    yield "slide-up", Mix(0.7).add(glide("G4", "G5", 0.5)).add(whoosh(0.5, 600, 2000), level=0.3).master(CUE, release=0.15)
    yield "slide-down", Mix(0.7).add(glide("G5", "G4", 0.5)).add(whoosh(0.5, 2000, 600), level=0.3).master(CUE, release=0.15)
    yield "ding", Mix(1.3).add(bell(pitch("C6"))).add(bell(pitch("G6")), level=0.25).master(REWARD, release=0.6)

    fanfare = Mix(2).play(horn, "G4 G4 G4 C5 - . E5 - C5 G5 - - - - - -", 0.095)
    fanfare.play(horn, "E4 E4 E4 G4 - . C5 - G4 C5+E5 - - - - - -", 0.095, level=0.45, pan=-0.3)
    yield "trumpet", fanfare.add(cymbal(), 0.855, 0.4).add(drum(), 0.855, 0.5).master(REWARD, room=0.22)
    yield "win", Mix(1.2).play(bell, "G5 C6 E6 G6", 0.06, level=0.6).play(marimba, "C5+G5 . . C6", 0.06, level=0.5).master(REWARD, release=0.5)
    sigh = "A4 - G4 - E4 - D4 - - - -"
    yield "lose", Mix(1.5).play(flute, sigh, 0.1).play(marimba, sigh, 0.1, level=0.5, octave=-1).master(CUE)


if __name__ == "__main__":
    import sys

    # Names given on the command line remake only those.
    for name, samples in sounds():
        if len(sys.argv) < 2 or name in sys.argv[1:]:
            write_ogg(SOUNDS / f"{name}.ogg", samples)
