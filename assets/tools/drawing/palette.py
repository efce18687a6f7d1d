"""The colours of the picture book, and ways to get a second and third tone from each."""
INK = "#26324B"
PAPER = "#FFFBF2"
SKY = "#8ED6FF"
PRIMARY = "#1673C7"
SUN = "#FFC53D"
LEAF = "#2FA85A"
CORAL = "#F2545B"
GRAPE = "#8257E6"

WHITE = "#FFFFFF"
CREAM = "#FFF0CF"
ORANGE = "#FF9140"
PINK = "#FF9DB8"
BLUE = "#3D9BEB"
TEAL = "#27BDB0"
GRASS = "#8FD46A"
WOOD = "#C98A52"
BARK = "#8A5A3F"
TILE = "#E2683F"
STEEL = "#B9C5D9"
FESTIVE = (CORAL, SUN, TEAL, GRAPE, ORANGE, BLUE)


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def shade(colour, amount=0.18):
    """A darker tone. It leans to plum, because black would turn the yellows muddy."""
    return mix(colour, "#5A2450", amount)


def tint(colour, amount=0.35):
    """A lighter tone."""
    return mix(colour, WHITE, amount)
