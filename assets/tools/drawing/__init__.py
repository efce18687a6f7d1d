"""ZOR's drawing kit: `from drawing import *`.

Every function returns SVG markup as a string, so pictures are joined with `+`, placed with `at` and written with
`save`. Things that stand on the ground have their origin between their feet, everything else at its centre.
"""
from .palette import *
from .svg import *
from .buffalo import *
from .nature import *
from .village import *
from .children import *
from .props import *
