"""The trees of controls that make up a skin."""

from collections.abc import Mapping, Sequence
from dataclasses import dataclass
from typing import NamedTuple

from .looks import Font, Look


@dataclass(frozen=True)
class Span:
    """A control's position and size on one axis of its parent's client area."""

    offset: float = 0
    size: float | None = None
    """Without one the control reaches to `margin` before the far edge."""
    margin: float = 0
    origin: float = 0
    """The fraction of the parent from which `offset` counts."""
    anchor: float = 0
    """The fraction of the control that lies before its position."""
    minimum: float = 0
    maximum: float = 0
    fits_text: bool = False
    docked: bool = False
    """Stays in place while the parent scrolls."""
    from_outer_edge: bool = False
    """Counts the position from the parent's outer edge rather than from its client area."""


class Place(NamedTuple):
    x: Span = Span()
    y: Span = Span()


def at(x: float, y: float, width: float, height: float) -> Place:
    return Place(Span(x, width), Span(y, height))


@dataclass(frozen=True)
class Control:
    """Children are painted, and reached by Tab, in the order given."""

    class_name: str
    name: str
    place: Place = Place()
    looks: Sequence[Look | None] = (Look(),)
    """By the class's look indexes; None for a state that the control never gets into."""
    children: Sequence["Control"] = ()
    flags: Sequence[str] = ()
    """The create parameters that are true."""
    floats_at: int | None = None
    """Lifts the control out of its parent, to be drawn over the window at this height."""

    @property
    def font(self) -> Font | None:
        fonts = {look.text.font for look in self.looks if look and look.text}
        if len(fonts) > 1:
            raise ValueError(f'The looks of "{self.name}" must agree on one font.')
        return fonts.pop() if fonts else None


@dataclass(frozen=True)
class Skin:
    application: str
    font_family: str
    font: Font
    ascent: float
    """Of the font family, as a fraction of its size, like `line_spacing`. They put texts on their baselines."""
    line_spacing: float
    controls: Sequence[Control]
    """Those that the program creates by name."""
    scales: Mapping[str, int]
    """The name and the magnification of each resolution, in the order of the skin indexes."""
