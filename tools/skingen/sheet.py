"""All sprites of a skin in one picture, so that the program decodes a single file."""

from .paint import Sprite


class Sheet:
    """Places sprites in rows, in the order in which they are first asked for."""

    WIDTH = 512

    def __init__(self) -> None:
        self._positions: dict[Sprite, tuple[int, int]] = {}
        self._x = 0
        self._y = 0
        self._height = 0

    def position_of(self, sprite: Sprite) -> tuple[int, int]:
        if sprite not in self._positions:
            self._positions[sprite] = self._make_room(sprite)
        return self._positions[sprite]

    def to_svg(self) -> str:
        # A nested svg element clips its content, so no sprite spills onto its neighbour.
        sprites = "".join(
            f'<svg x="{x}" y="{y}" width="{sprite.width}" height="{sprite.height}" color="{sprite.tint}">'
            f"{sprite.markup}</svg>\n" for sprite, (x, y) in self._positions.items())
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.WIDTH}" height="{self._height}">{sprites}</svg>'

    def _make_room(self, sprite: Sprite) -> tuple[int, int]:
        if sprite.width > self.WIDTH:
            raise ValueError(f"A sprite may be at most {self.WIDTH} pixels wide, not {sprite.width}.")
        if self._x + sprite.width > self.WIDTH:
            self._x, self._y = 0, self._height
        position = (self._x, self._y)
        self._x += sprite.width
        self._height = max(self._height, self._y + sprite.height)
        return position
