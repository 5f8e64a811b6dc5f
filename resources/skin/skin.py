"""The editor's skin: its windows, and the resolutions in which they are built. See docs/skin.md."""

from device import APPLICATION, device_view, part
from skingen import Insets, Look, Place, Skin, Span, Text, at, box, fill, picture
from stock import ACCENT, button, context_menu, label, main_menu, tool_tip
from theme import *

WIDTH, HEIGHT = 1200, 750


def main_window():
    fixed = Place(*(Span(size=size, minimum=size, maximum=size) for size in (WIDTH, HEIGHT)))
    return part("MainControl", "mainControl", fixed, [Look(fill(DESK))], [device_view(), main_menu()])


def about_dialog():
    width, height, text_left = 460, 204, 144

    def line(name, baseline, font, color, left=text_left, right=width - 24):
        return label(name, at(left, baseline - 16, right - left, 22), Text(font, color, baseline=16))

    # The outline sets the dialog off from the window behind it, where the desktop draws no frame or shadow.
    look = Look(fill(SLATE_HOVER) + fill(WELL, Insets.around(1)) + box(PANEL, 8, insets=Insets(12, 12, 12, 52))
                + picture(art("icon"), left=30, top=34))
    return part("DialogAbout", "dialogAbout", at((WIDTH - width) / 2, (HEIGHT - height) / 2, width, height), [look], [
        line("labelName", 58, SLOT_FONT, BRIGHT),
        line("labelVersion", 82, VALUE_FONT, TEAL, right=text_left + 48),
        line("labelProduct", 82, VALUE_FONT, TEAL, left=text_left + 48),
        line("labelCopyright", 118, SMALL_FONT, MUTED),
        button("buttonOK", at(width - 108, height - 40, 96, 28), ACCENT),
    ])


SKIN = Skin(
    application=APPLICATION,
    font_family="Liberation Sans",
    font=VALUE_FONT,
    ascent=0.905,
    line_spacing=1.149,
    controls=[context_menu(), tool_tip(), about_dialog(), main_window()],
    scales={"HighDPI": 2, "StandardDPI": 1},
)
