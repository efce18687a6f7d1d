"""What the characters and props of the clips do. Each function draws one moment, `t` seconds into a clip."""

import math
import random

from drawing import *
from film import arc, ease_in_out, ease_out, lettering, overshoot, popped, progress, squashed, swing, wobble

BEAT = 0.5  # Hops, sways and waves keep time with the music.
DOWNBEAT = 0.25
JUMP_SECONDS = 0.5
LAST_BLINK = 4.2  # Nobody is left with shut eyes on a last frame.


def _blinks(t, phase):
    return t < LAST_BLINK and (t + phase) % 2.6 < 0.12


def _travel(t, start, hops, source, target, cheer):
    """(x, height, squash) of someone who hops from `source` to `target` and jumps for joy at `cheer`."""
    p = progress(t, start, hops * BEAT) if hops else 1
    height = 56 * arc(p * hops % 1) + 64 * arc(progress(t, cheer, JUMP_SECONDS))
    landings = [start + BEAT * (hop + 1) for hop in range(hops)] + [cheer + JUMP_SECONDS]
    crouch = arc(progress(t, cheer - 0.2, 0.2))
    squash = 0.1 * sum(wobble(t, landing) for landing in landings) + 0.07 * crouch + 0.012 * swing(t, BEAT)
    return source + (target - source) * p, height, squash


def _joy(t, cheer):
    """0 to 1 and back, as the arms go up for a cheer."""
    return ease_out(progress(t, cheer - 0.05, 0.25)) - ease_in_out(progress(t, cheer + 0.75, 0.35))


def calf(t, x, y, scale, cheer, source=0, start=DOWNBEAT, hops=0, grounded=True, wearing=""):
    """The mascot: it arrives, waves, and cheers."""
    x, height, squash = _travel(t, start, hops, source, x, cheer)
    joy, greeting = _joy(t, cheer), ease_out(progress(t, start + hops * BEAT, 0.4))
    wave = greeting * (90 + 16 * swing(t, BEAT)) + height * 0.5 * (1 - greeting)
    right = wave + (100 - wave) * joy
    eyes = "happy" if joy > 0.4 else "closed" if _blinks(t, 0.6) else "open"
    figure = (turned(buffalo_tail(), 12 * swing(t, BEAT) - 3, *TAIL_ROOT) + buffalo_body()
              + turned(buffalo_face(eyes, "open" if greeting > 0.3 else "smile") + wearing, 5 * swing(t, 4 * BEAT), *NECK)
              + buffalo_arm_left(max(100 * joy, height * 0.5)) + buffalo_arm_right(right))
    ground = shadow(0, 0, 150 - height) if grounded else ""
    return at(x, y, ground + at(0, -height / scale, squashed(at(-300, -566, figure), squash)), scale)


def pupil(t, variant, x, y, scale, cheer, source=0, start=DOWNBEAT, hops=0, holding="", **look):
    """A classmate, waving with the outer hand or holding something up in it."""
    outer_is_left = x < 0
    x, height, squash = _travel(t, start, hops, source, x, cheer)
    joy, greeting = _joy(t, cheer), ease_out(progress(t, start + hops * BEAT, 0.4))

    def hand(lift):
        dx, dy = polar(92 + 20 * lift, 158 - 110 * lift)
        return 40 + dx, -192 + dy

    waving = hand(0.86 if holding else greeting * (0.85 + 0.15 * swing(t, BEAT, variant / 3)))
    mood = "happy" if joy > 0.4 else "blink" if _blinks(t, variant * 0.13 + 0.5) else "laugh" if greeting > 0.3 else "smile"
    figure = child(variant, hand(joy), waving, mood, 5 * swing(t, 4 * BEAT, variant / 5), height,
                   at(*waving, holding) if holding else "", **look)
    return at(x, y, squashed(figure, squash), scale, flip=outer_is_left)


def caption(t, text, y, start, size=104):
    """Words that spring up one after another, outlined to stand out from any scenery."""
    words = [lettering(word, size) for word in text.split()]
    space = 0.32 * size
    x = -(sum(width + space for _, width in words) - space) / 2
    edges = faces = ""
    for index, (data, width) in enumerate(words):
        when = start + index * BEAT / 2
        place = (t, when, x + width / 2, y - 22 * wobble(t, when + 0.2))
        edges += popped(*place, soft(data, INK, 13) + at(0, 7, soft(data, INK, 13)))
        faces += popped(*place, soft(data, WHITE, 1.5))
        x += width + space
    return edges + faces


def dropped(t, landing, x, y, content, scale=1):
    """`content` falling from above the screen, to land with a quiver."""
    fall = progress(t, landing - 0.45, 0.45)
    return at(x, y - (y + 560) * (1 - fall**2), squashed(content, 0.22 * wobble(t, landing)), scale) if fall else ""


def risen(t, start, distance, content):
    """`content` coming up from `distance` below (down from above, when negative) and settling."""
    return at(0, distance * (1 - overshoot(progress(t, start, 0.75))), content)


def burst(t, start, x, y, count=28):
    """Confetti thrown outwards, which flutters down and shrinks away."""
    age, scatter, pieces = t - start, random.Random(3), ""
    if not 0 < age < 1.4:
        return ""
    for index in range(count):
        colour = FESTIVE[index % len(FESTIVE)]
        dx, dy = polar(scatter.uniform(260, 520) * (1 - math.exp(-5 * age)), index * 360 / count)
        piece = (at(0, 0, star(colour), 0.46), circle(0, 0, 11, colour), rect(-15, -7, 30, 14, colour, 5))[index // 2 % 3]
        size = 1 - progress(age, 1, 0.42)
        pieces += at(x + 1.5 * dx, y + 0.6 * dy + 130 * age**2, piece, size, scatter.uniform(-260, 260) * age)
    return pieces


def drifting(t, thing, count, speed):
    """Petals falling or, at a negative speed, bubbles rising, on both sides of the action."""
    scatter, pieces = random.Random(count), ""
    for index in range(count):
        x = scatter.uniform(420, 860) * (-1) ** index + 24 * swing(t, 2.4, scatter.random())
        y = (scatter.uniform(0, 1120) + speed * t * scatter.uniform(0.7, 1.3)) % 1120 - 560
        pieces += at(x, y, thing, scatter.uniform(0.6, 1.1), 30 * swing(t, 2, scatter.random()))
    return pieces


def twinkles(t, *places):
    return "".join(at(x, y, sparkle(CREAM), 1 + 0.45 * swing(t, 1.3, index * 0.37)) for index, (x, y) in enumerate(places))


def flock(t, x, y, colour=WHITE):
    return "".join(at(x + 70 * t + dx, y - 9 * t + dy, squashed(bird(colour), 0.25 * swing(t, 0.6, dx / 170)), 0.9)
                   for dx, dy in ((0, 0), (-70, 34), (-120, -14)))


def flutter(t, x, y, colour):
    wings = squashed(butterfly(colour), -0.15 + 0.15 * swing(t, 0.25))
    return at(x + 50 * swing(t, 4), y + 22 * swing(t, 1.5), wings, 0.8, 20 * swing(t, 4, 0.25))


def iris(opening):
    """The dark around a round window on the scene: shut at 0, gone at 1."""
    if opening >= 1:
        return ""
    radius = 1060 * ease_in_out(opening)
    hole = f"M{-radius:.1f} 0a{radius:.1f} {radius:.1f} 0 1 0 {2 * radius:.1f} 0a{radius:.1f} {radius:.1f} 0 1 0 {-2 * radius:.1f} 0Z"
    return path("M-900 -510H900V510H-900Z" + hole, INK, fill_rule="evenodd") + (line(hole, SUN, 18) if radius > 4 else "")
