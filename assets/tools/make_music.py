#!/usr/bin/python3
"""Composes and renders the background tunes into assets/music/."""

from pathlib import Path

import band
from synth import Mix, bell, flute, marimba, mean_loudness, pluck, write_ogg

MUSIC = Path(__file__).resolve().parent.parent / "music"
MUSIC_LUFS = -21  # Well under the effects, and under a teacher's voice.
RING_OUT = 2.5

# A voice is (instrument, level, pan, octave).
MARIMBA = (marimba, 0.8, 0.15, 0)
FLUTE = (flute, 0.62, 0.1, 0)
ZITHER = (pluck, 0.8, 0.2, 0)
CHIMES = (bell, 0.45, 0.25, 0)
SPARKLE = (bell, 0.13, 0.5, 1)
SOFT_FLUTE = (flute, 0.3, -0.15, 0)


def render(tempo, sections, last_note):
    """Plays (style, (melody, chords), voices) sections in turn, then the chord of the last note."""
    step = 30 / tempo
    mix = Mix(sum(style.steps * len(chords.split()) for style, (_, chords), _ in sections) * step + RING_OUT)
    at = 0.02
    for style, (melody, chords), voices in sections:
        if [len(bar.split()) for bar in melody.split("|")] != [style.steps] * len(chords.split()):
            raise ValueError(f"The melody does not fit its bars: {melody}")
        for instrument, level, pan, octave in voices:
            mix.play(instrument, melody, step, at, level, pan, octave)
        at = band.back(mix, style, chords, step, at)
    instrument, level, pan, octave = sections[-1][2][0]
    mix.play(instrument, last_note, 1.2, at, level, pan, octave)
    band.finish(mix, last_note[0], at)
    return mix.master(MUSIC_LUFS, room=0.26, release=0.8, measure=mean_loudness)


def to_school():
    """Đường tới lớp: a skipping song on C. The flute takes the middle part."""
    opening = ("G5 . E5 G5 | A5 . G5 . | D5 E5,D5 A4 D5 | C5 - . .", "C Am G C")
    call = (
        "G4 C5 C5 D5 | E5 - G5 - | A5 G5 E5 C5 | D5 - - . | C5 D5 E5 C5 | A4 - C5 - | D5 D5,E5 C5 A4 | G4 - - .",
        "C C Am G Am Am D G",
    )
    answer = (
        "G4 C5 C5 D5 | E5 - G5 - | A5 G5 A5 C6 | G5 - - . | A5 G5 E5 G5 | D5 - E5 G5 | D5 E5,D5 A4 D5 | C5 - - .",
        "C C Am C Am D G C",
    )
    middle = (
        "G5~A5 - - G5 | A5 C6 A5 G5 | E5 - G5 A5 | G5 - - . | C5~D5 - - E5 | G5 A5 G5 D5 | E5 - C5 D5 | E5 - - . |"
        "G5~A5 - - G5 | A5 C6 D6 C6 | A5 - G5 A5 | G5 - E5 . | E5 G5 E5 C5 | D5 E5 D5 A4 | G4 A4 C5 E5 | D5 - - .",
        "Am Am C C D G Am Am Am Am D C Am D G G",
    )
    ending = ("A5 G5 E5 G5 | D5 E5 G5 A5", "Am G")
    everyone = [MARIMBA, SOFT_FLUTE]
    return render(108, [
        (band.STROLL, opening, [CHIMES]),
        (band.SKIP, call, [MARIMBA]),
        (band.SKIP, answer, [MARIMBA, SPARKLE]),
        (band.STROLL, middle, [FLUTE]),
        (band.MARCH, call, everyone),
        (band.MARCH, answer, everyone + [SPARKLE]),
        (band.MARCH, ending, everyone),
    ], "C6")


def kite():
    """Diều lên: a slow waltz for flute and zither, which climbs in its middle part."""
    opening = ("G5 - E5 - C6 - | A5 - G5 - D5 -", "C G")
    call = (
        "D5~E5 - - - G5 A5 | G5 - - - E5 - | C5 - D5 E5 C5 - | A4 - - - - . |"
        "C5~D5 - - - E5 G5 | E5 - - D5 C5 - | A4 - C5 - E5 - | D5 - - - - .",
        "C C Am Am D C Am G",
    )
    answer = (
        "D5~E5 - - - G5 A5 | G5 - - - C6 - | A5 - G5 A5 E5 - | G5~A5 - - - - . |"
        "G5 - - A5 G5 E5 | D5 - - - A4 - | G4 - A4 C5 D5 - | C5 - - - - .",
        "C C Am D C D G C",
    )
    middle = (
        "A4 - C5 - E5 - | G5~A5 - - - G5 A5 | C6 - - A5 G5 - | E5 - - - G5 - |"
        "A5 - C6 - D6 - | D6~E6 - - D6 C6 - | A5 - - G5 E5 G5 | D5 - - - - .",
        "Am Am C C D Am Am G",
    )
    return render(104, [
        (band.WALTZ, opening, [CHIMES]),
        (band.WALTZ, call, [FLUTE]),
        (band.WALTZ, answer, [FLUTE]),
        (band.SWAY, middle, [ZITHER]),
        (band.SWAY, answer, [FLUTE, SPARKLE]),
    ], "C5")


def village_fair():
    """Hội làng em: a drum dance in the northern mode on G, with phrases that echo each other."""
    drums = ("G5 . G5 . | . . . . | D5 . D5 . | . . . D5,E5", "G G D G")
    call = (
        "G5 -,G5 D5 G5 | G5~A5 - G5 . | E5 E5,G5 E5 C5 | D5 - - . | C5 -,C5 A4 C5 | D5 E5 D5 . | G5 E5,D5 C5 E5 | D5 - - .",
        "G G C G Am D C G",
    )
    answer = (
        "G5 -,G5 D5 G5 | G5~A5 - C6 . | D6 C6,A5 G5 C6 | A5 - - . | G5 -,A5 G5 E5 | D5 E5 C5 . | A4 C5,D5 C5 A4 | G4 - - .",
        "G Am G D C Am D G",
    )
    high = ("C6 C6 . A5 | C6 - G5 . | A5 A5,G5 E5 G5 | A5 - - .", "C C Am Am")
    low = ("C5 C5 . A4 | C5 - G4 . | A4 C5,D5 E5 G5 | D5 - - .", "C C Am G")
    climb = ("D5 E5 G5 A5 | C6 - A5 C6 | D6 C6 A5 E5 | G5 - - .", "G Am D G")
    ending = ("D5 D5,E5 G5 . | A5 A5,C6 A5 D5", "G D")
    everyone = [ZITHER, SOFT_FLUTE]
    return render(120, [
        (band.FESTIVAL, drums, [MARIMBA]),
        (band.FESTIVAL, call, [ZITHER]),
        (band.FESTIVAL, answer, [ZITHER]),
        (band.SKIP, high, [FLUTE]),
        (band.SKIP, low, [MARIMBA]),
        (band.SKIP, high, [FLUTE]),
        (band.MARCH, climb, [MARIMBA, SOFT_FLUTE]),
        (band.FESTIVAL, drums, [CHIMES]),
        (band.FESTIVAL, call, everyone),
        (band.FESTIVAL, answer, everyone + [SPARKLE]),
        (band.FESTIVAL, ending, everyone),
    ], "G5")


if __name__ == "__main__":
    for number, tune in enumerate([to_school, kite, village_fair], 1):
        write_ogg(MUSIC / f"tune-{number}.ogg", tune(), quality=3)
