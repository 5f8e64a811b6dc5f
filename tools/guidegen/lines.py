"""Breaks a text into lines."""

import re
from dataclasses import dataclass
from itertools import groupby

from .faces import BOLD, REGULAR, Face
from .pdf import Page

Run = tuple[str, Face]
Line = list[Run]


@dataclass(frozen=True)
class Style:
    size: float
    leading: float
    color: str
    face: Face = REGULAR

    def wrap(self, text: str, width: float) -> list[Line]:
        lines: list[Line] = [[]]
        for word in self._words(text):
            if lines[-1] and self.measure(lines[-1] + word) > width:
                lines.append([])
            lines[-1] += [*word, (" ", word[-1][1])]
        return lines

    def measure(self, line: Line) -> float:
        return sum(face.measure(text, self.size) for text, face in line)

    def draw(self, page: Page, lines: list[Line], x: float, top: float) -> None:
        for index, line in enumerate(lines):
            left = x
            for face, runs in groupby(line, key=lambda run: run[1]):
                text = "".join(text for text, _ in runs)
                page.text(text, left, top + index * self.leading + self.size, face, self.size, self.color)
                left += face.measure(text, self.size)

    def _words(self, text: str) -> list[list[Run]]:
        """A word has several runs where bold type begins or ends inside it, as before a full stop."""
        words = []
        bold = False
        for word in text.split():
            words.append([])
            for piece in filter(None, re.split(r"(\*\*)", word)):
                if piece == "**":
                    bold = not bold
                else:
                    words[-1].append((piece, BOLD if bold else self.face))
        return [word for word in words if word]
