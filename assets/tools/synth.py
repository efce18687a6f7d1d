"""A small synthesiser: instruments, a score notation, a mixing desk and a loudness meter.

An instrument is a function (pitch, seconds) -> mono samples, where pitch is a MIDI number and
seconds is how long the note is held. All noise is seeded, so a script always renders the same sound.
"""

import subprocess
from functools import lru_cache
from pathlib import Path

import numpy as np

RATE = 44100
PEAK_CEILING_DB = -2.0  # Lossy encoding overshoots a little.
SCALE = {"C": 0, "D": 2, "E": 4, "G": 7, "A": 9}  # The only notes there are, so nothing can clash.


def pitch(name):
    """The MIDI number of a note such as "G4"."""
    return 12 * (int(name[1:]) + 1) + SCALE[name[0]]


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def faded(samples, attack=0.002, release=0.03):
    """Rounds off both ends, so that a sound starts and stops without a click."""
    t = np.arange(len(samples)) / RATE
    ramp = np.minimum(1, np.minimum(t / attack, t[::-1] / release))
    return (samples.T * np.sin(ramp * np.pi / 2) ** 2).T


def filtered(samples, response):
    """Filters mono or stereo samples by a function of the one-sample delay z, such as a biquad."""
    size = 1 << (len(samples) + RATE // 4).bit_length()
    z = np.exp(-2j * np.pi * np.fft.rfftfreq(size))
    return np.fft.irfft(np.fft.rfft(samples.T, size) * response(z), size).T[: len(samples)]


def biquad(b, a):
    return lambda z: np.polyval(b[::-1], z) / np.polyval(a[::-1], z)


def band_pass(low, high):
    """Second-order Butterworth slopes on both sides."""

    def response(z):
        s = 1j * np.abs(np.angle(z)) * RATE / (2 * np.pi)
        return (s * high) ** 2 / ((s**2 + 2**0.5 * s * low + low**2) * (s**2 + 2**0.5 * s * high + high**2))

    return response


def noise(seconds, low, high, seed=0):
    """Band-limited noise of unit power."""
    white = np.random.default_rng(seed).standard_normal(round(seconds * RATE))
    band = filtered(white, band_pass(low, high))
    return band / band.std()


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def struck(frequency, modes, attack=0.002):
    """A body that rings in (frequency ratio, level, decay time) modes."""
    t = timeline(6 * max(decay for _, _, decay in modes))
    audible = [mode for mode in modes if frequency * mode[0] < 12000]
    ring = sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay) for ratio, level, decay in audible)
    return faded(ring, attack, t[-1] / 4)


def vibrato(t, semitones, delay):
    return semitones * np.clip((t - delay) / 0.3, 0, 1) * np.sin(2 * np.pi * 5.3 * t)


# Pitched instruments


@lru_cache(None)
def marimba(note, seconds=0):
    decay = 0.24 * (523 / hertz(note)) ** 0.6
    return struck(hertz(note), [(1, 1, decay), (2, 0.05, decay / 2), (4, 0.33, decay / 4), (9.9, 0.08, decay / 14)])


@lru_cache(None)
def bell(note, seconds=0):
    modes = [(1, 0.7, 0.5), (1.002, 0.15, 0.55), (2, 0.2, 0.3), (3, 0.08, 0.16), (5.4, 0.06, 0.05), (8.9, 0.02, 0.02)]
    return struck(hertz(note), modes)


@lru_cache(None)
def pluck(note, seconds=0.3):
    """A zither string; the player's left hand shakes the longer notes."""
    t = timeline(seconds + 0.6)
    phase = phase_of(hertz(note + vibrato(t, 0.22 if seconds > 0.45 else 0, 0.18)))
    harmonics = range(1, min(14, int(9000 / hertz(note))) + 1)
    string = sum(np.sin(k * 0.55) / k**1.2 * np.sin(k * phase) * np.exp(-t * (1.7 + 1.1 * k)) for k in harmonics)
    return faded(1.1 * string, 0.002, 0.5)


@lru_cache(None)
def flute(note, seconds):
    """A bamboo flute: breathy, and scooping up to each note."""
    t = timeline(seconds + 0.05)
    phase = phase_of(hertz(note - 0.35 * np.exp(-t / 0.03) + vibrato(t, 0.14, 0.2)))
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.11 * np.sin(3 * phase) + 0.025 * np.sin(4 * phase)
    breath = noise(seconds + 0.05, hertz(note), 4500, note) * (0.012 + 0.05 * np.exp(-t / 0.04))
    swell = (1 + 0.07 * vibrato(t, 1, 0.2)) * np.exp(-t / 3)
    return faded(0.5 * (tone + breath) * swell, 0.035, 0.09)


@lru_cache(None)
def horn(note, seconds):
    """A toy trumpet, which brightens as it is blown harder."""
    t = timeline(seconds + 0.04)
    phase = phase_of(hertz(note - 0.6 * np.exp(-t / 0.018) + vibrato(t, 0.12, 0.15)))
    brightness = 1 + 2.6 * (1 - np.exp(-t / 0.03)) * np.exp(-t / 1.5)
    harmonics = range(1, int(9000 / hertz(note)) + 1)
    return faded(0.4 * sum(k**0.3 * np.exp(-(k - 1) / brightness * 1.5) * np.sin(k * phase) for k in harmonics), 0.015, 0.07)


@lru_cache(None)
def bass(note, seconds):
    """Rich enough in overtones to be heard on a projector's small speaker."""
    t = timeline(seconds + 0.08)
    levels = enumerate([1, 0.55, 0.28, 0.12, 0.05], 1)
    string = sum(level * np.sin(2 * np.pi * k * hertz(note) * t) * np.exp(-t * (1 + 1.6 * k)) for k, level in levels)
    return faded(0.8 * string, 0.006, 0.1)


def glide(start, end, seconds, decay=10):
    """A whistle that slides between two notes; short and damped, it is a bubble."""
    t = timeline(seconds)
    travel = np.sin(np.minimum(1, t / (0.7 * seconds)) * np.pi / 2) ** 2
    phase = phase_of(hertz(pitch(start) + (pitch(end) - pitch(start)) * travel))
    return faded((np.sin(phase) + 0.12 * np.sin(2 * phase)) * np.exp(-t / decay), 0.05 * seconds, 0.35 * seconds)


# Percussion


def woodblock(note, seconds=0):
    return struck(hertz(note), [(1, 1, 0.022), (2.4, 0.4, 0.009), (4.1, 0.15, 0.005)], 0.001)


def drum(note="C3"):
    t = timeline(0.45)
    phase = phase_of(hertz(pitch(note)) * (1 + 0.5 * np.exp(-t / 0.018)))
    skin = np.sin(phase) * np.exp(-t / 0.085) + 0.3 * np.sin(1.6 * phase) * np.exp(-t / 0.035)
    return faded(skin + 0.08 * noise(0.45, 300, 2000) * np.exp(-t / 0.012))


def shaker(seed=0):
    return faded(0.25 * noise(0.12, 4500, 9000, seed) * np.exp(-timeline(0.12) / 0.025), 0.012)


def cymbal():
    return faded(0.2 * noise(1.6, 4000, 10000) * np.exp(-timeline(1.6) / 0.33), 0.008, 0.4)


def clap(seed):
    centre = np.random.default_rng(seed).uniform(900, 1700)
    return faded(0.4 * noise(0.08, centre * 0.7, centre * 1.6, seed) * np.exp(-timeline(0.08) / 0.011), 0.001)


def whoosh(seconds, start, end):
    """Air rushing past, its centre frequency moving from start to end hertz."""
    t = timeline(seconds)
    carrier = np.sin(phase_of(start * (end / start) ** (t / seconds)))
    return 0.4 * noise(seconds, 20, 450) * carrier * np.sin(np.pi * t / seconds) ** 2


def parse(score):
    """Reads a score into (start, length, pitch, is grace note), counted in steps.

    Each word is one step: "E5" a note, "-" holds the note before, "." a rest, "E5,G5" shares the
    step, "C5+E5" is a chord and "D5~E5" leads in with a grace note. Bar lines are for the eye.
    """
    notes, sounding = [], []
    for step, word in enumerate(score.replace("|", " ").split()):
        shares = word.split(",")
        for index, share in enumerate(shares):
            start, length = step + index / len(shares), 1 / len(shares)
            if share == "-":
                for note in sounding:
                    note[1] += length
                continue
            grace, _, chord = share.rpartition("~")
            if grace:
                notes.append([start, 0, pitch(grace), True])
            sounding = [[start, length, pitch(name), False] for name in chord.split("+") if name != "."]
            notes += sounding
    return notes


class Mix:
    """A stereo track that sounds are laid on."""

    GRACE_SECONDS = 0.06

    def __init__(self, seconds):
        self.samples = np.zeros((round(seconds * RATE), 2))
        self.random = np.random.default_rng(1)

    def add(self, sound, at=0, level=1, pan=0):
        start = max(0, round(at * RATE))
        part = sound[: max(0, len(self.samples) - start)]
        angle = (pan + 1) * np.pi / 4
        self.samples[start : start + len(part)] += np.outer(part, [level * np.cos(angle), level * np.sin(angle)])
        return self

    def play(self, instrument, score, step, at=0, level=1, pan=0, octave=0):
        """Plays a score at `step` seconds a word, with a player's slightly uneven touch."""
        for start, length, note, is_grace in parse(score):
            when, held, touch = at + start * step, length * step, self.random.uniform(0.9, 1)
            if is_grace:
                when, held, touch = when - self.GRACE_SECONDS, self.GRACE_SECONDS, 0.4
            elif start % 2:
                touch *= 0.88
            self.add(instrument(note + 12 * octave, round(held, 3)), when, level * touch, pan)
        return self

    def master(self, lufs, room=0.16, release=0.25, measure=None):
        """The finished samples: with reverberation, faded at the end, and at the loudness asked for."""
        size = 1 << (len(self.samples) + len(_room())).bit_length()
        echo = np.fft.irfft(np.fft.rfft(self.samples.T, size) * np.fft.rfft(_room().T, size)).T[: len(self.samples)]
        samples = filtered(self.samples + room * echo, band_pass(35, 16000))
        samples = faded(samples, 0.001, release)
        wanted = gain(lufs - (measure or peak_loudness)(samples))
        return samples * min(wanted, gain(PEAK_CEILING_DB) / np.abs(samples).max())


@lru_cache(None)
def _room():
    """The stereo impulse response of a small hall."""
    t = timeline(1.5)
    sides = [
        noise(1.5, 250, 2500, seed) * np.exp(-t / 0.22) + 0.5 * noise(1.5, 2500, 7000, seed + 2) * np.exp(-t / 0.1)
        for seed in range(2)
    ]
    tail = np.pad(faded(np.column_stack(sides), 0.015, 0.3), [(RATE // 60, 0), (0, 0)])
    return tail / np.sqrt(np.sum(tail**2, axis=0))


def _block_powers(samples, seconds):
    """Mean power, K-weighted as in ITU-R BS.1770, of overlapping blocks."""
    shelf = filtered(samples, biquad([1.530841, -2.650980, 1.169079], [1, -1.663655, 0.712595]))
    weighted = filtered(shelf, biquad([1, -2, 1], [1, -1.989170, 0.989199]))
    size = round(seconds * RATE)
    energy = np.cumsum(np.pad(np.sum(weighted**2, axis=1), size))
    return (energy[size:] - energy[:-size])[:: RATE // 100] / size


def peak_loudness(samples):
    """LUFS of the loudest fifth of a second, which is how loud a short effect seems."""
    return -0.691 + 10 * np.log10(_block_powers(samples, 0.2).max())


def mean_loudness(samples):
    """LUFS of a whole piece, its silences left out."""
    powers = _block_powers(samples, 0.4)
    return -0.691 + 10 * np.log10(powers[powers > powers.mean() / 10].mean())


def pcm(samples):
    """Interleaved 16-bit little-endian bytes."""
    return np.round(samples * 32767).astype("<i2").tobytes()


def write_ogg(path, samples, quality=4):
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", "--serial", "1", "--quality", str(quality), "--output", str(path), "-"]
    subprocess.run(command, input=pcm(samples), check=True)
