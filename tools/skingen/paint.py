"""What a look is painted with: layers of plain colour and of pieces of artwork."""

import math
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

Color = str
"""As in SVG: "#rrggbb" or "#rrggbbaa"."""


class Insets(NamedTuple):
    """Distances from a control's edges, inwards."""

    left: float = 0
    top: float = 0
    right: float = 0
    bottom: float = 0

    @staticmethod
    def around(distance: float) -> "Insets":
        return Insets(distance, distance, distance, distance)

    def plus(self, left: float, top: float, right: float, bottom: float) -> "Insets":
        return Insets(self.left + left, self.top + top, self.right + right, self.bottom + bottom)


@dataclass(frozen=True)
class Sprite:
    """A piece of SVG of a fixed size. Where it says "currentColor" it gets `tint`."""

    markup: str
    width: int
    height: int
    tint: Color = "#000000"

    @staticmethod
    def load(file: Path, tint: Color = "#000000") -> "Sprite":
        markup = file.read_text(encoding="utf-8")
        root = ElementTree.fromstring(markup)
        return Sprite(markup, int(root.attrib["width"]), int(root.attrib["height"]), tint)


@dataclass(frozen=True)
class Cutout:
    """A rectangle of a sprite."""

    sprite: Sprite
    x: int
    y: int
    width: int
    height: int


@dataclass(frozen=True)
class Layer:
    """A colour or a cutout, held at a distance from edges of its control.

    Between two opposite edges it stretches; with neither it is centred.
    """

    source: Color | Cutout
    left: float | None = None
    top: float | None = None
    right: float | None = None
    bottom: float | None = None
    height: float | None = None


Paint = tuple[Layer, ...]
"""Layers from the bottom up; add two to put one over the other."""


def fill(color: Color, insets: Insets = Insets()) -> Paint:
    return (Layer(color, *insets),)


def picture(sprite: Sprite, **edges: float) -> Paint:
    """The whole sprite in its own size; `edges` are those of a Layer."""
    return (Layer(Cutout(sprite, 0, 0, sprite.width, sprite.height), **edges),)


def nine_slice(sprite: Sprite, color: Color, insets: Insets = Insets()) -> Paint:
    """A frame of any size around `color`, from a square sprite whose middle row and column stretch."""
    corner = sprite.width // 2
    return _corners(sprite, insets) + _sides(sprite, insets) + fill(color, insets.plus(*Insets.around(corner)))


def box(color: Color, radius: int, border: Color | None = None, border_width: float = 1,
        insets: Insets = Insets()) -> Paint:
    """A rounded rectangle of any size. Its border lies inside it."""
    side = 2 * max(radius, math.ceil(border_width)) + 1
    if border:
        rings = _rounded_square(side, radius, border) + _rounded_square(side, radius, color, border_width)
        return nine_slice(Sprite(rings, side, side), color, insets)

    left, top, right, bottom = insets.plus(radius, 0, radius, 0)
    return (*_corners(Sprite(_rounded_square(side, radius, color), side, side), insets),
            Layer(color, left=left, top=top, right=right, height=radius),
            Layer(color, left=left, bottom=bottom, right=right, height=radius),
            *fill(color, insets.plus(0, radius, 0, radius)))


def _rounded_square(side: int, radius: int, color: Color, inset: float = 0) -> str:
    size = side - 2 * inset
    return f'<rect x="{inset}" y="{inset}" width="{size}" height="{size}" rx="{radius - inset}" fill="{color}"/>'


def _corners(sprite: Sprite, insets: Insets) -> Paint:
    size = sprite.width // 2
    far = size + 1
    return (Layer(Cutout(sprite, 0, 0, size, size), left=insets.left, top=insets.top),
            Layer(Cutout(sprite, far, 0, size, size), right=insets.right, top=insets.top),
            Layer(Cutout(sprite, 0, far, size, size), left=insets.left, bottom=insets.bottom),
            Layer(Cutout(sprite, far, far, size, size), right=insets.right, bottom=insets.bottom))


def _sides(sprite: Sprite, insets: Insets) -> Paint:
    size = sprite.width // 2
    far = size + 1
    left, top, right, bottom = insets.plus(*Insets.around(size))
    return (Layer(Cutout(sprite, size, 0, 1, size), left=left, right=right, top=insets.top),
            Layer(Cutout(sprite, size, far, 1, size), left=left, right=right, bottom=insets.bottom),
            Layer(Cutout(sprite, 0, size, size, 1), top=top, bottom=bottom, left=insets.left),
            Layer(Cutout(sprite, far, size, size, 1), top=top, bottom=bottom, right=insets.right))
