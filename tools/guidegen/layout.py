"""Puts the guide on pages: a cover with the contents, then the chapters."""

from collections.abc import Callable, Iterator
from dataclasses import dataclass, replace

from .faces import BOLD
from .lines import Style
from .pdf import PAGE_HEIGHT, PAGE_WIDTH, Bookmark, Image, Page, Rect
from .source import Block, Figure, Heading, Items, Paragraph, Table

LEFT, TOP, BOTTOM = 64, 64, PAGE_HEIGHT - 72
WIDTH = PAGE_WIDTH - 2 * LEFT
BANNER_HEIGHT = 150
GAP = 8
INDENT = 18
TERM_WIDTH = 150
CELL_PADDING = 5
POINTS_PER_PIXEL = 0.3

INK, SLATE, TEAL, DARK_TEAL, RULE, TINT = "#14202b", "#5d7187", "#4fd1c5", "#17877d", "#d0d7df", "#eef1f4"

TITLE = Style(26, 34, "#f1f5f9", BOLD)
SUBTITLE = Style(14, 20, TEAL)
CHAPTER = Style(17, 24, INK, BOLD)
SECTION = Style(11.5, 18, DARK_TEAL, BOLD)
BODY = Style(10, 14.5, INK)
MARK = replace(BODY, color=DARK_TEAL, face=BOLD)
CELL = Style(9.5, 13, INK)
HEAD_CELL = replace(CELL, color=SLATE, face=BOLD)
SMALL = Style(8.5, 12, SLATE)


@dataclass
class Strip:
    """A piece of the text column that is never split between pages."""

    height: float
    draw: Callable[[Page, float], None]
    space_before: float = 0
    keeps_with_next: bool = False
    chapter: str | None = None


def set_guide(title: str, subtitle: str, blocks: list[Block]) -> tuple[list[Page], list[Bookmark]]:
    """What comes before the first chapter goes on the cover."""
    strips = [strip for block in blocks for strip in _strips(block)]
    start = next(index for index, strip in enumerate(strips) if strip.chapter)

    cover = Page()
    pages = [cover, Page()]
    bookmarks = _flow(strips[start:], pages, TOP)

    cover.fill(Rect(0, 0, PAGE_WIDTH, BANNER_HEIGHT), "#26313d")
    cover.fill(Rect(0, BANNER_HEIGHT, PAGE_WIDTH, 4), TEAL)
    _write(cover, title, TITLE, LEFT, TOP)
    _write(cover, subtitle, SUBTITLE, LEFT, TOP + TITLE.leading + 2)
    cover_pages = [cover]
    _flow([*strips[:start], *_contents(bookmarks)], cover_pages, BANNER_HEIGHT + 30)
    if len(cover_pages) > 1:
        raise ValueError("The introduction and the contents do not fit on the cover.")

    for number, page in enumerate(pages[1:], start=2):
        _write_with_number(page, f"{title}: {subtitle}", number, SMALL, BOTTOM + 28)
    return pages, bookmarks


def _flow(strips: list[Strip], pages: list[Page], y: float) -> list[Bookmark]:
    """Goes on from `y` on the last page, and adds pages as needed."""
    bookmarks = []
    for group in _inseparable(strips):
        if y + sum(strip.space_before + strip.height for strip in group) > BOTTOM:
            pages.append(Page())
            y = TOP
        for strip in group:
            y += strip.space_before if y > TOP else 0
            strip.draw(pages[-1], y)
            if strip.chapter:
                bookmarks.append(Bookmark(strip.chapter, len(pages) - 1, y - GAP))
            y += strip.height
    return bookmarks


def _inseparable(strips: list[Strip]) -> Iterator[list[Strip]]:
    group = []
    for strip in strips:
        group.append(strip)
        if not strip.keeps_with_next or strip is strips[-1]:
            yield group
            group = []


def _strips(block: Block) -> list[Strip]:
    match block:
        case Heading(level=2):
            return [_chapter(block.text)]
        case Heading():
            return [_section(block.text)]
        case Paragraph():
            return [_text(block.text, BODY, GAP)]
        case Items():
            return [_item(f"{number}." if block.numbered else "•", text, GAP if number == 1 else GAP / 2)
                    for number, text in enumerate(block.texts, start=1)]
        case Table():
            head, *rows = block.rows
            return [replace(_row(head, HEAD_CELL, TINT), space_before=GAP + 2, keeps_with_next=True),
                    *(replace(_row(row, CELL), keeps_with_next=row is not rows[-1]) for row in rows)]
        case Figure():
            return [_picture(block), _text(block.caption, SMALL, GAP / 2)]


def _text(text: str, style: Style, space_before: float, indent: float = 0) -> Strip:
    lines = style.wrap(text, WIDTH - indent)
    return Strip(len(lines) * style.leading, lambda page, y: style.draw(page, lines, LEFT + indent, y), space_before)


def _chapter(text: str) -> Strip:
    def draw(page: Page, y: float) -> None:
        _write(page, text, CHAPTER, LEFT, y)
        page.fill(Rect(LEFT, y + CHAPTER.leading + 1, WIDTH, 1.2), TEAL)

    return Strip(CHAPTER.leading + 4, draw, 3.5 * GAP, keeps_with_next=True, chapter=text)


def _section(text: str) -> Strip:
    return replace(_text(text, SECTION, 2 * GAP), height=SECTION.size, keeps_with_next=True)


def _item(mark: str, text: str, space_before: float) -> Strip:
    body = _text(text, BODY, space_before, INDENT)

    def draw(page: Page, y: float) -> None:
        _write(page, mark, MARK, LEFT + 2, y)
        body.draw(page, y)

    return replace(body, draw=draw)


def _row(cells: list[str], style: Style, background: str | None = None) -> Strip:
    columns = [(LEFT, TERM_WIDTH), (LEFT + TERM_WIDTH, WIDTH - TERM_WIDTH)]
    texts = [style.wrap(cell, width - 2 * CELL_PADDING) for cell, (_, width) in zip(cells, columns)]
    height = max(map(len, texts)) * style.leading + 2 * CELL_PADDING - 1

    def draw(page: Page, y: float) -> None:
        if background:
            page.fill(Rect(LEFT, y, WIDTH, height), background)
        page.fill(Rect(LEFT, y + height, WIDTH, 0.5), RULE)
        for lines, (left, _) in zip(texts, columns):
            style.draw(page, lines, left + CELL_PADDING, y + CELL_PADDING - 1)

    return Strip(height, draw)


def _picture(figure: Figure) -> Strip:
    image = Image.load(figure.file)
    crop = Rect(*figure.crop or (0, 0, image.width, image.height))
    scale = min(POINTS_PER_PIXEL, WIDTH / crop.width)

    def draw(page: Page, y: float) -> None:
        whole = Rect(LEFT - crop.x * scale, y - crop.y * scale, image.width * scale, image.height * scale)
        page.image(image, whole, clip=Rect(LEFT, y, crop.width * scale, crop.height * scale))

    return Strip(crop.height * scale, draw, 1.5 * GAP, keeps_with_next=True)


def _contents(bookmarks: list[Bookmark]) -> list[Strip]:
    def entry(bookmark: Bookmark) -> Strip:
        def draw(page: Page, y: float) -> None:
            _write_with_number(page, bookmark.title, bookmark.page + 1, BODY, y)
            page.fill(Rect(LEFT, y + BODY.leading + 1, WIDTH, 0.5), RULE)

        return Strip(BODY.leading, draw, GAP / 2)

    return [_text("Contents", SECTION, 2 * GAP), *map(entry, bookmarks)]


def _write(page: Page, text: str, style: Style, x: float, y: float) -> None:
    page.text(text, x, y + style.size, style.face, style.size, style.color)


def _write_with_number(page: Page, text: str, number: int, style: Style, y: float) -> None:
    _write(page, text, style, LEFT, y)
    _write(page, str(number), style, LEFT + WIDTH - style.face.measure(str(number), style.size), y)
