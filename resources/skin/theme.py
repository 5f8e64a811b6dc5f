"""Colours, fonts and artwork."""

from pathlib import Path

from skingen import Font, Sprite

# Surfaces, from the back to the front
DESK = "#dfe3e8"
BODY = "#26313d"
PANEL = "#303d4b"
WELL = "#1a222b"

MENU_BAR = "#f6f7f9"
MENU_BAR_HOVER = "#e3e7ec"
MENU_BAR_OPEN = "#d0d7df"

# Borders and plain buttons
SLATE = "#4a5b6d"
SLATE_HOVER = "#5d7187"
SLATE_PRESSED = "#3a4857"
OUTLINE_HOVER = "#8395a8"

TEAL = "#4fd1c5"
TEAL_HOVER = "#80e3da"
TEAL_PRESSED = "#38ab9f"
AMBER = "#f6b756"

BRIGHT = "#f1f5f9"
MUTED = "#a9b8c8"
DISABLED = "#66778a"
INK = "#14202b"

# Cannot be seen, but catches the pointer.
TOUCH = "#00000001"

CAPTION_FONT = Font(11)
SMALL_FONT = Font(12)
TITLE_FONT = Font(12, bold=True)
VALUE_FONT = Font(13)
BANK_FONT = Font(13, bold=True)
NAME_FONT = Font(14, bold=True)
SLOT_FONT = Font(16, bold=True)


def art(name: str, tint: str = BRIGHT) -> Sprite:
    return Sprite.load(Path(__file__).parent / "art" / f"{name}.svg", tint)
