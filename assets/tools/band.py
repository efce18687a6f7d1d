"""The little band that backs every tune, jingle and clip: bass, chords and percussion in a few styles."""

from dataclasses import dataclass

from synth import bass, bell, cymbal, drum, marimba, pitch, pluck, shaker, woodblock

# Root and fifth for the bass, then four rising notes. G and D have no third in this scale and stay open.
CHORDS = {
    "C": "C3 G2 G3 C4 E4 G4",
    "Am": "A2 E2 A3 C4 E4 A4",
    "G": "G2 D3 G3 D4 G4 A4",
    "D": "D3 A2 A3 D4 A4 C5",
}


@dataclass(frozen=True)
class Style:
    """One bar of backing. r and f are the chord's root and fifth, a to d its rising notes.

    The beat has one word a step, of B (low drum), b (high drum), k (woodblock) and s (shaker).
    """

    bass_line: str
    instrument: object
    figure: str
    beat: str

    @property
    def steps(self):
        return len(self.beat.split())


SKIP = Style("{r} . {f} .", pluck, ". {b}+{c} . {b}+{c}", "B s k s")
STROLL = Style("{r} - - {f}", marimba, "{a} {c} {b} {d}", "s . ks .")
MARCH = Style("{r} . {f} {f}", pluck, "{a} {b}+{d} {c} {b}+{d}", "Bs s bk ss")
FESTIVAL = Style("{r} .,{r} {f} .", marimba, ". {b}+{c} .,{a} {b}+{c}", "B kk b ks")
WALTZ = Style("{r} - - - - .", pluck, "{a} {b} {c} {d} {c} {b}", ". . s . s .")
SWAY = Style("{r} - - . {f} -", marimba, "{a} . {b}+{c} . {b}+{d} .", "B . s s k .")

_HITS = {
    "B": (lambda seed: drum("G2"), 0.4, 0),
    "b": (lambda seed: drum("D3"), 0.28, 0.15),
    "k": (lambda seed: woodblock(pitch("G5")), 0.16, 0.45),
    "s": (shaker, 0.2, -0.5),
}


def _voicing(chord):
    return dict(zip("rfabcd", CHORDS[chord].split()))


def beat(mix, pattern, step, at, level=1):
    """Plays percussion; a letter written twice is struck twice in its step."""
    for index, word in enumerate(pattern.split()):
        for letter in sorted(set(word) - {"."}):
            sound, loudness, pan = _HITS[letter]
            for stroke in range(word.count(letter)):
                mix.add(sound(index + stroke), at + (index + stroke / word.count(letter)) * step, loudness * level, pan)


def back(mix, style, chords, step, at=0):
    """Plays one bar for each chord, and returns the time at which the last one ends."""
    for chord in chords.split():
        notes = _voicing(chord)
        mix.play(bass, style.bass_line.format(**notes), step, at, 0.5)
        mix.play(style.instrument, style.figure.format(**notes), step, at, 0.24, -0.4)
        beat(mix, style.beat, step, at)
        at += style.steps * step
    return at


def finish(mix, chord, at):
    """The closing chord, strummed and left to ring."""
    notes = _voicing(chord)
    mix.add(bass(pitch(notes["r"]), 1.2), at, 0.55).add(drum("G2"), at, 0.3).add(cymbal(), at, 0.22, 0.3)
    for index, name in enumerate("abcd"):
        mix.add(pluck(pitch(notes[name]), 1.1), at + 0.025 * index, 0.22, -0.4)
    mix.add(bell(pitch(notes["r"][0] + "6")), at, 0.25, 0.4)
