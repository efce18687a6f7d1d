"""Shapes, placement and saving, limited to what Qt's SVG Tiny renderer draws."""
import hashlib
import math
import re
from pathlib import Path

from .palette import INK

ASSETS = Path(__file__).resolve().parents[2]
_definitions = {}


def _element(name, content=None, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}/>" if content is None else f"<{name}{text}>{content}</{name}>"


def _compact(data):
    return re.sub(r"-?\d+\.\d{2,}(e-\d+)?", lambda number: f"{round(float(number[0]), 1):g}", " ".join(data.split()))


def _define(name, content, **attributes):
    key = "d" + hashlib.sha256(_element(name, content, **attributes).encode()).hexdigest()[:6]
    _definitions[key] = _element(name, content, id=key, **attributes)
    return key


def path(data, fill, **style):
    """A filled path. Extra keywords become attributes: `opacity=0.5`, `stroke=INK`, `stroke_width=4`."""
    return _element("path", d=_compact(data), fill=fill, **style)


def line(data, colour, width, **style):
    """A stroked path with round ends."""
    return path(data, "none", stroke=colour, stroke_width=width, **style)


def soft(data, fill, radius=8, **style):
    """A filled path grown by `radius`, which rounds its corners."""
    return path(data, fill, stroke=fill, stroke_width=radius * 2, **style)


def circle(x, y, radius, fill, **style):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, fill, radius=None, **style):
    return _element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def at(x, y, content, scale=1, turn=0, flip=False, opacity=None):
    """Places `content`, turned clockwise in degrees. Qt applies `opacity` to each shape, not to the group."""
    transform = f"translate({round(x, 1):g} {round(y, 1):g})"
    if turn:
        transform += f" rotate({round(turn, 1):g})"
    if scale != 1 or flip:
        transform += f" scale({-scale if flip else scale:.3g} {scale:.3g})"
    return _element("g", content, transform=transform, opacity=opacity)


def turned(content, angle, x=0, y=0):
    """Turns `content` clockwise about a pivot."""
    return _element("g", content, transform=f"rotate({angle:g} {x:g} {y:g})") if angle else content


def each(content, *places):
    """`content` at every (x, y[, scale[, turn[, flip]]])."""
    return "".join(at(x, y, content, *rest) for x, y, *rest in places)


def reuse(content):
    """Stores `content` once in the file however often it is placed. Qt allows three levels of these."""
    return f'<use xlink:href="#{_define("g", content)}"/>'


def mirrored(content, x=0):
    """`content` and its reflection in the vertical line at `x`."""
    return content + at(2 * x, 0, content, flip=True)


def gradient(*colours):
    """A fill that runs evenly through `colours` from top to bottom."""
    stops = "".join(_element("stop", offset=i / (len(colours) - 1), stop_color=colour)
                    for i, colour in enumerate(colours))
    return f'url(#{_define("linearGradient", stops, x1=0, y1=0, x2=0, y2=1)})'


def glow(x, y, radius, colour, strength=0.6):
    stops = "".join(_element("stop", offset=offset, stop_color=colour, stop_opacity=strength * share)
                    for offset, share in ((0, 1), (0.5, 0.35), (1, 0)))
    return circle(x, y, radius, f'url(#{_define("radialGradient", stops, cx=0.5, cy=0.5, r=0.5)})')


def shadow(x, y, radius):
    """The soft patch on the ground under whatever stands at (x, y)."""
    return ellipse(x, y, radius, radius * 0.15, INK, opacity=0.14)


def polar(radius, angle):
    """The point at `radius`, `angle` degrees clockwise from straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def polygon(points):
    """Path data for a closed polygon."""
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star_outline(outer, inner, tips=5):
    """Path data for a star about the origin."""
    return polygon(polar(inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2))


def smooth(points):
    """Path data for a smooth open curve through `points`."""
    padded = [points[0], *points, points[-1]]
    data = f"M{points[0][0]} {points[0][1]}"
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        data += (f"C{b[0] + (c[0] - a[0]) / 6:.0f} {b[1] + (c[1] - a[1]) / 6:.0f} "
                 f"{c[0] - (d[0] - b[0]) / 6:.0f} {c[1] - (d[1] - b[1]) / 6:.0f} {c[0]} {c[1]}")
    return data


def document(width, height, content):
    """A whole SVG file, with only the definitions that `content` needs."""
    needed = {}

    def collect(markup):
        for key in re.findall(r'(?:href="|url\()#(d\w{6})', markup):
            if key not in needed:
                collect(_definitions[key])
                needed[key] = _definitions[key]

    collect(content)
    definitions = f'<defs>{"".join(needed.values())}</defs>\n' if needed else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {width} {height}" width="{width}" height="{height}">\n{definitions}'
            f'<g stroke-linecap="round" stroke-linejoin="round">{content}</g>\n</svg>\n')


def save(name, width, height, content):
    """Writes a picture. A relative `name` starts from the assets folder."""
    target = ASSETS / name
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(document(width, height, content), encoding="utf-8")
