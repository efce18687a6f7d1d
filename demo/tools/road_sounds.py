"""Sounds of the road for the listening games: horns, bells, a siren, a whistle, an engine and a crossing signal."""
import numpy as np

import studio  # Puts the synthesiser on the path.  # noqa: F401

from synth import RATE, Mix, bell, faded, hertz, horn, noise, pitch, timeline, woodblock

CUE = -18  # As loud as the app's own cues.


def car_horn():
    """Two short toots."""
    return Mix(1.6).play(horn, "E4+G4 . E4+G4 - - .", 0.16, level=0.6).master(CUE, release=0.2)


def ambulance():
    """The two-note call, high and low, three times."""
    return Mix(3.3).play(horn, "A5 - - E5 - - A5 - - E5 - - A5 - - E5 - -", 0.17, level=0.5).master(CUE)


def bicycle_bell():
    """Ring ring, twice."""
    return Mix(2.2).play(bell, "G6,G6 G6 . . G6,G6 G6", 0.14).play(bell, "E6,E6 E6 . . E6,E6 E6", 0.14, level=0.4).master(CUE)


def whistle(blasts=3):
    """A traffic warden's pea whistle: a bright trill, one blast at a time."""
    blast, gap = 0.38, 0.3
    t = timeline(blast)
    trill = hertz(pitch("E7")) * (1 + 0.035 * np.sin(2 * np.pi * 30 * t))
    tone = np.sin(2 * np.pi * np.cumsum(trill) / RATE) + 0.2 * noise(blast, 2200, 6000, 3)
    mix = Mix(blasts * (blast + gap) + 0.3)
    for i in range(blasts):
        mix.add(faded(tone, 0.02, 0.05), 0.1 + i * (blast + gap), 0.5)
    return mix.master(CUE, release=0.2)


def engine():
    """A scooter that idles, revs and rides away."""
    seconds = 2.6
    t = timeline(seconds)
    rev = np.clip((t - 0.6) / 0.8, 0, 1) ** 2 * np.exp(-np.clip(t - 1.6, 0, None) / 0.9)
    firing = 34 + 46 * rev
    phase = 2 * np.pi * np.cumsum(firing) / RATE
    rumble = sum(np.sin(k * phase) / k for k in range(1, 24)) * (1 + 0.3 * np.sin(phase / 2))
    sound = faded(0.3 * rumble + 0.35 * noise(seconds, 90, 1400, 5) * (0.3 + rev), 0.15, 0.6)
    return Mix(seconds).add(sound * np.minimum(1, (seconds - t) / 1.2)).master(CUE, release=0.4)


def crossing_signal():
    """The ticking of a crossing's green light, quickening as it runs out."""
    return Mix(2.8).play(woodblock, "E6 . . E6 . . E6 . . E6 . E6 . E6 . E6 E6 E6 E6 E6 E6", 0.12).master(CUE)
