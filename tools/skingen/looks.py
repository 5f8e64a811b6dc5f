"""How a control appears in one of its states."""

from dataclasses import dataclass
from enum import Enum

from .paint import Color, Insets, Paint


class Align(float, Enum):
    LEFT = 0
    CENTER = 0.5
    RIGHT = 1


@dataclass(frozen=True)
class Font:
    pixels: int
    bold: bool = False


@dataclass(frozen=True)
class Text:
    """Where and how a control shows its text. `left` and `right` are measured from its edges to the glyphs."""

    font: Font
    color: Color
    baseline: float
    left: float = 0
    right: float = 0
    align: Align = Align.LEFT
    bottom: float | None = None
    """The margin under the last line. Without one there is room for exactly one line."""
    last_line: bool = False
    """Shows the last line of the text rather than the first, so that two looks can say different things."""
    is_edited: bool = False
    """Makes the text's room the client area, which is where a text box puts its caret. Needs `bottom`."""


@dataclass(frozen=True)
class Look:
    """The pointer finds a control only where its paint is not wholly transparent."""

    paint: Paint = ()
    text: Text | None = None
    client: Insets | None = None
    """The area of the children, if it is not the whole control."""
