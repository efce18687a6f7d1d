#!/usr/bin/python3
"""Renders the app icon, assets/brand/app-icon.svg, to zor.png beside this script, for desktops that want a bitmap.

Needs python3-gi-cairo and gir1.2-rsvg-2.0."""
from pathlib import Path

import cairo
import gi

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402

SIZE = 512
here = Path(__file__).resolve().parent
icon = Rsvg.Handle.new_from_file(str(here.parent / "assets" / "brand" / "app-icon.svg"))
surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIZE, SIZE)
viewport = Rsvg.Rectangle()
viewport.x, viewport.y, viewport.width, viewport.height = 0, 0, SIZE, SIZE
icon.render_document(cairo.Context(surface), viewport)
surface.write_to_png(str(here / "zor.png"))
