"""Turns drawings that depend on time into video: easing, lettering, frames and encoding.

The stage is 1778 by 1000 with its origin at the centre and y down. A 4:3 screen shows x within 667 of the
centre, and a 21:9 screen y within 381.
"""

import math
import subprocess
import tempfile
from functools import lru_cache

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
gi.require_version("Rsvg", "2.0")
from gi.repository import Pango, PangoCairo, Rsvg

import synth
from drawing import at, document

WIDTH, HEIGHT, FRAME_RATE = 1600, 900, 30


def progress(t, start, seconds):
    return min(1, max(0, (t - start) / seconds))


def ease_out(p):
    return 1 - (1 - p) ** 3


def ease_in_out(p):
    return p * p * (3 - 2 * p)


def overshoot(p):
    return 1 + 2.4 * (p - 1) ** 3 + 1.4 * (p - 1) ** 2


def arc(p):
    """The height of a jump: 0 at both ends and 1 in the middle."""
    return 4 * p * (1 - p)


def swing(t, period, phase=0):
    return math.sin(2 * math.pi * (t / period + phase))


def wobble(t, start):
    """A quiver, at most 1, that is set off at `start` and dies away."""
    return math.exp(-6 * (t - start)) * swing(t - start, 0.36) if t > start else 0


def squashed(content, amount):
    """Wider and lower about the origin, with the same area."""
    return f'<g transform="scale({1 + amount:.4f} {1 / (1 + amount):.4f})">{content}</g>'


def popped(t, start, x, y, content, scale=1, turn=0):
    """`content` springing up from nothing."""
    size = overshoot(progress(t, start, 0.45))
    return at(x, y, content, scale * size, turn) if size > 0.01 else ""


@lru_cache(None)
def lettering(text, size, family="Quicksand"):
    """The path data of `text` in bold, centred on the origin, and its width."""
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    layout = PangoCairo.create_layout(context)
    font = Pango.FontDescription(f"{family} Bold")
    font.set_absolute_size(size * Pango.SCALE)
    layout.set_font_description(font)
    layout.set_text(text)
    width, height = layout.get_pixel_size()
    context.move_to(-width / 2, -height / 2)
    PangoCairo.layout_path(context, layout)
    return "".join("MLCZ"[kind] + " ".join(f"{n:.1f}" for n in points) for kind, points in context.copy_path()), width


def paint(markup, under=None, size=(WIDTH, HEIGHT)):
    """Draws stage markup on a new frame, over a copy of the frame `under`."""
    width, height = size
    frame = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    context = cairo.Context(frame)
    if under:
        context.set_source_surface(under)
        context.paint()
    picture = document(width, height, at(width / 2, height / 2, markup, height / 1000))
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size
    Rsvg.Handle.new_from_data(picture.encode()).render_document(context, viewport)
    frame.flush()
    return frame


def write_mp4(target, backdrop, action, sound, size=(WIDTH, HEIGHT), crf=29):
    """Films `action(t)` in front of a still backdrop for as long as `sound` lasts."""
    target.parent.mkdir(parents=True, exist_ok=True)
    still = paint(backdrop, size=size)
    with tempfile.NamedTemporaryFile() as track:
        track.write(synth.pcm(sound))
        track.flush()
        command = f"""ffmpeg -v error -y -f rawvideo -pix_fmt bgr0 -s {size[0]}x{size[1]} -r {FRAME_RATE} -i -
            -f s16le -ar {synth.RATE} -ac 2 -i {track.name}
            -vf scale=out_color_matrix=bt709:flags=accurate_rnd+full_chroma_int,format=yuv420p
            -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv
            -c:v libx264 -preset slow -tune animation -crf {crf} -g 300 -refs 4 -threads 2
            -c:a aac -b:a 64k -movflags +faststart -fflags +bitexact -map_metadata -1""".split()
        with subprocess.Popen(command + [str(target)], stdin=subprocess.PIPE) as encoder:
            for frame in range(round(len(sound) / synth.RATE * FRAME_RATE)):
                encoder.stdin.write(paint(action(frame / FRAME_RATE), still, size).get_data())
        if encoder.returncode:
            raise RuntimeError(f"Could not encode {target}")
