"""Reads the guide's source: blocks of these kinds, with blank lines between them.

    # Title, ## Chapter, ### Section
    A paragraph, in which **two asterisks** make bold type.
    - A list, or
    1. numbered steps.
    | Term | Meaning |                 a table of two columns; its first row is the head
    ![Caption](file.png#xywh=0,0,8,8)  a picture, or a rectangle of it in pixels
"""

import re
from dataclasses import dataclass
from pathlib import Path


@dataclass
class Heading:
    level: int
    text: str


@dataclass
class Paragraph:
    text: str


@dataclass
class Items:
    numbered: bool
    texts: list[str]


@dataclass
class Table:
    rows: list[list[str]]


@dataclass
class Figure:
    caption: str
    file: Path
    crop: tuple[int, ...] | None


Block = Heading | Paragraph | Items | Table | Figure

_ITEM_MARK = re.compile(r"^(?:-|\d+\.) ", re.MULTILINE)


def read(file: Path) -> list[Block]:
    return [_parse(block, file.parent) for block in re.split(r"\n{2,}", file.read_text(encoding="utf-8").strip())]


def _parse(block: str, folder: Path) -> Block:
    if heading := re.fullmatch(r"(#{1,3}) (.+)", block):
        return Heading(len(heading[1]), heading[2])
    if figure := re.fullmatch(r"!\[(.*)\]\((.+?)(?:#xywh=([\d,]+))?\)", block):
        return Figure(figure[1], folder / figure[2], tuple(map(int, figure[3].split(","))) if figure[3] else None)
    if _ITEM_MARK.match(block):
        return Items(block[0].isdigit(), _ITEM_MARK.split(block)[1:])
    if block.startswith("|"):
        rows = [line.strip("| ").split(" | ") for line in block.splitlines() if not line.startswith("|-")]
        if any(len(row) != 2 for row in rows):
            raise ValueError(f"A table must have two columns:\n{block}")
        return Table(rows)
    return Paragraph(block)
