"""The tunes of the sample lessons and the music pack, played by the app's own band."""
import studio  # Puts the synthesiser on the path.

import band
import make_music as music
from synth import RATE, Mix, bell, glide, pitch

# A tune is a call and an answer, each a melody of eight bars with its chords.
STREET = (
    ("C5 . E5 G5 | E5 . C5 . | D5 D5 E5 D5 | G4 - . . | A4 . C5 E5 | D5 . C5 A4 | G4 A4 C5 E5 | D5 - - .",
     "C C G G Am Am C G"),
    ("C5 . E5 G5 | A5 . G5 . | E5 E5 G5 E5 | D5 - . . | E5 . G5 A5 | G5 E5 C5 A4 | G4 A4 D5 D5 | C5 - - .",
     "C Am C G C Am G C"),
)
BUBBLES = (
    ("E5 G5 . E5 | G5 A5 . G5 | E5 C5 D5 E5 | D5 - . . | C5 E5 . C5 | E5 G5 . E5 | D5 C5 A4 C5 | D5 - - .",
     "C C Am G Am C D G"),
    ("E5 G5 . E5 | A5 C6 . A5 | G5 E5 G5 A5 | G5 - . . | A5 G5 . E5 | G5 E5 . C5 | D5 E5,D5 G4 D5 | C5 - - .",
     "C Am C G Am C G C"),
)
FARM = (
    ("G4 C5 C5,C5 C5 | D5 E5 C5 . | A4 C5 A4,A4 G4 | G4 - . . | G4 D5 D5,D5 D5 | E5 G5 E5 . | D5 C5 D5 E5 | D5 - - .",
     "C C Am G G C D G"),
    ("G5 G5 E5,E5 G5 | A5 G5 E5 . | E5 E5 C5,C5 E5 | D5 - . . | C5 D5 E5 G5 | A5 - G5 E5 | D5 A4 G4 D5 | C5 - - .",
     "C Am Am G C Am G C"),
)
MORNING = (
    ("G4 - C5 D5 | E5 - - G5 | E5 D5 C5 A4 | C5 - - . | D5 - E5 G5 | G5~A5 - - G5 | E5 - C5 E5 | D5 - - .",
     "C C Am C G Am Am G"),
    ("E5 - G5 A5 | A5~C6 - - A5 | G5 A5 G5 E5 | D5 - - . | C5 - D5 E5 | A4 - - C5 | D5 - G4 D5 | C5 - - .",
     "C Am C G C Am G C"),
)
RIVER = (
    ("A4 C5 E5 - | D5 E5 A5 - | G5 E5 D5 C5 | E5 - - . | A4 C5 D5 - | C5 D5 G5 - | E5 D5 C5 A4 | G4 - - .",
     "Am D C Am D G Am G"),
    ("E5 G5 A5 - | G5 A5 C6 - | A5 G5 E5 G5 | D5 - - . | E5 G5 E5 - | C5 D5 A4 - | G4 A4 D5 E5 | C5 - - .",
     "Am C Am G C D G C"),
)
FANFARE = ("C5 E5 G5 E5 | A5 G5,E5 D5 G5", "C G")

CHIME = bell(pitch("G5"))
PLOP = glide("C5", "C6", 0.12, 0.06)


def song(tune, tempo=104, lead=music.MARIMBA, second=music.FLUTE, style=band.SKIP):
    """The tune twice over, about 40 seconds."""
    call, answer = tune
    return music.render(tempo, [(band.STROLL, call, [lead]), (style, answer, [lead]), (band.STROLL, call, [second]),
                                (style, answer, [lead, music.SPARKLE])], "C5")


def soundtrack(phrases, seconds, *cues):
    """The phrases stretched to `seconds`, with (time, sound) cues laid on top."""
    steps = sum(len(chords.split()) for _, chords in phrases) * band.SKIP.steps
    sections = [(band.SKIP, phrase, [music.MARIMBA]) for phrase in phrases]
    samples = music.render(30 * steps / (seconds - music.RING_OUT), sections, "C5")
    effects = Mix(len(samples) / RATE)
    for time, sound in cues:
        effects.add(sound, time, 0.3)
    return samples + effects.samples
