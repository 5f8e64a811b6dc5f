"""The framework's controls, in the editor's style."""

from dataclasses import replace

from skingen import Align, Control, Insets, Look, Place, Span, Text, box, fill, nine_slice, picture
from theme import *

RADIUS = 4
FIELD_HEIGHT = 22
MENU_BAR_HEIGHT = 26

# Fields pass the question up until it reaches the parameter that they show.
PARENTS_TOOLTIP = "USE_PARENT_TOOLTIP"


def slots(count, looks):
    """A look list of which only some indexes are used."""
    return [looks.get(index) for index in range(count)]


def label(name, place, text):
    return Control("Framework.Label", name, place, [Look(text=text)])


# Buttons

PLAIN = {"fills": (SLATE, SLATE_HOVER, SLATE_PRESSED), "ink": BRIGHT, "ring": TEAL}
ACCENT = {"fills": (TEAL, TEAL_HOVER, TEAL_PRESSED), "ink": INK, "ring": BRIGHT}


def button_looks(height, fills, ink, ring, last_line=False):
    """Normal, hover and pressed; the same with the focus; disabled."""
    text = Text(TITLE_FONT, ink, baseline=height / 2 + 4.5, align=Align.CENTER, last_line=last_line)
    return [*(Look(box(color, RADIUS), text) for color in fills),
            *(Look(box(color, RADIUS, ring, border_width=2), text) for color in fills),
            Look(box(SLATE_PRESSED, RADIUS), replace(text, color=DISABLED))]


def button(name, place, style=PLAIN):
    return Control("Framework.Button", name, place, button_looks(place.y.size, **style))


def switch(name, place):
    """Its label has two lines, the first for off and the second for on."""
    looks = button_looks(place.y.size, **PLAIN) + button_looks(place.y.size, **ACCENT, last_line=True)
    return Control("Framework.Button", name, place, looks, flags=["AUTO_VALUE_SET", PARENTS_TOOLTIP])


# Number boxes

ARROW_WIDTH = 20
FIELD_TEXT = Text(VALUE_FONT, BRIGHT, baseline=15.5, left=7, right=ARROW_WIDTH)


def field(border, color=WELL):
    return box(color, RADIUS, border)


def text_box():
    """Draws the frame of the whole number box, because it alone knows of the focus."""
    text = replace(FIELD_TEXT, bottom=2, is_edited=True)
    selection = Look(fill(TEAL), replace(text, color=INK))
    return Control("Framework.TextBox", "textBox", flags=[PARENTS_TOOLTIP], looks=slots(14, {
        0: Look(field(SLATE), text),
        1: Look(field(OUTLINE_HOVER), text),
        3: Look(field(TEAL), text),
        4: Look(field(TEAL_HOVER), text),
        6: Look(field(SLATE_PRESSED), replace(text, color=DISABLED)),
        10: selection,
        11: selection,
    }))


def step_button(name, arrow, top, insets):
    def look(ink, background=()):
        return Look(fill(TOUCH) + background + picture(art(arrow, ink), top=5 if top == 0 else 2))

    states = [look(MUTED), look(BRIGHT, box(SLATE, 2, insets=insets)), look(INK, box(TEAL, 2, insets=insets))]
    place = Place(Span(size=ARROW_WIDTH, origin=1, anchor=1), Span(top, FIELD_HEIGHT / 2))
    return Control("Framework.Button", name, place, [*states, *states, look(DISABLED)], flags=[PARENTS_TOOLTIP])


def number_box(name, place):
    return Control("Framework.NumericUpDown", name, place, flags=[PARENTS_TOOLTIP], children=[
        text_box(),
        step_button("buttonUp", "up", 0, Insets(2, 2, 2, 0)),
        step_button("buttonDown", "down", FIELD_HEIGHT / 2, Insets(2, 0, 2, 2)),
    ])


# What lists and menus share

SHADOW = 4
POPUP_INSET = SHADOW + 4
POPUP_LOOK = Look(nine_slice(art("popup", WELL), WELL), client=Insets.around(POPUP_INSET))
LIST_LEVEL, MENU_LEVEL, TOOLTIP_LEVEL = 1, 2, 3


def row_looks(text, mark=None):
    """Normal, hover and pressed, for a row that is not selected and for one that is."""
    def look(background, ink):
        return Look(background + (picture(art(mark, ink), right=8) if mark else ()), replace(text, color=ink))

    plain = look(fill(WELL), BRIGHT)
    selected = look(fill(WELL) + box(TEAL, 3), INK)
    return [plain] * 3, [selected, selected, look(fill(WELL) + box(TEAL_PRESSED, 3), INK)]


def disabled_row_look(text):
    return Look(fill(WELL), replace(text, color=DISABLED))


# Combo boxes

LIST_ROW_HEIGHT = 22
SCROLL_BAR_WIDTH = 12


def scroll_bar():
    def bar(color):
        return Look(fill(TOUCH) + box(color, 3, insets=Insets(4, 0, 2, 0)))

    grips = [bar(SLATE_HOVER), bar(OUTLINE_HOVER), bar(TEAL)]
    thumb = Control("Framework.Button", "thumb", Place(y=Span(size=SCROLL_BAR_WIDTH)), [*grips, *grips, bar(SLATE)])
    channel = Control("Framework.ScrollChannel", "channel", looks=[bar(BODY), bar(SLATE_PRESSED)], children=[thumb])
    place = Place(Span(size=SCROLL_BAR_WIDTH, origin=1, anchor=1, docked=True), Span(docked=True))
    return Control("Framework.ScrollBar", "vBar", place, children=[channel])


def drop_down_list(width, max_rows):
    text = Text(VALUE_FONT, BRIGHT, baseline=15.5, left=6, right=2)
    plain, selected = row_looks(text)
    unused = [None] * 3
    disabled = disabled_row_look(text)
    row = Control("Framework.ListBoxItem", "templateItem",
                  Place(Span(margin=SCROLL_BAR_WIDTH if max_rows else 0), Span(size=LIST_ROW_HEIGHT)),
                  [*plain, *unused, disabled, *selected, *unused, disabled])

    outer_width = width + 2 * SHADOW
    max_height = max_rows * LIST_ROW_HEIGHT + 2 * POPUP_INSET if max_rows else 0
    place = Place(Span(-SHADOW, outer_width, minimum=outer_width),
                  Span(size=LIST_ROW_HEIGHT + 2 * POPUP_INSET, origin=1, maximum=max_height))
    return Control("Framework.ListBox", "listBox", place, [POPUP_LOOK], [row, scroll_bar()] if max_rows else [row],
                   floats_at=LIST_LEVEL)


def combo_box(name, place, max_rows=None):
    """With `max_rows` the list scrolls; without, it must fit above or below the box."""
    def look(border, arrow_ink, arrow="down", color=WELL, ink=BRIGHT):
        return Look(field(border, color) + picture(art(arrow, arrow_ink), right=6, top=9),
                    replace(FIELD_TEXT, color=ink))

    opened = look(TEAL, TEAL, "up", BODY)
    looks = [look(SLATE, MUTED), look(TEAL, MUTED), look(OUTLINE_HOVER, BRIGHT), look(TEAL_HOVER, BRIGHT),
             opened, opened, look(SLATE_PRESSED, DISABLED, ink=DISABLED)]
    return Control("Framework.ComboBox", name, place, looks, [drop_down_list(place.x.size, max_rows)],
                   [PARENTS_TOOLTIP])


# Menus

SEPARATOR_HEIGHT = 9
CHECK_SIZE = 10


def menu_item():
    text = Text(VALUE_FONT, BRIGHT, baseline=17.5, left=20, right=8, bottom=4)
    plain, selected = row_looks(text)
    plain_opener, selected_opener = row_looks(text, mark="right")
    separator = Look(fill(WELL) + fill(SLATE_PRESSED, Insets.around(SEPARATOR_HEIGHT // 2)))

    checked, checked_hover = (Look(picture(art("check", ink))) for ink in (TEAL, INK))
    check_box = Control("Framework.Button", "checkBox",
                        Place(Span(5, CHECK_SIZE), Span(size=CHECK_SIZE, origin=0.5, anchor=0.5)),
                        [Look()] * 7 + [checked] + [checked_hover] * 6)
    hot_key = label("hotKeyLabel", Place(Span(-12, 1, origin=1, anchor=1, fits_text=True)),
                    Text(SMALL_FONT, MUTED, text.baseline, left=2, right=1, align=Align.RIGHT))

    # A row is as high as its text needs, which leaves a separator low.
    return Control("Framework.MenuItem", "templateItem", Place(y=Span(size=SEPARATOR_HEIGHT, fits_text=True)),
                   [*plain, *plain_opener, disabled_row_look(text), *selected, *selected_opener, separator],
                   [check_box, hot_key])


def popup_menu(name, min_width, top=Span()):
    place = Place(Span(-SHADOW, min_width), replace(top, size=SEPARATOR_HEIGHT + 2 * POPUP_INSET))
    return Control("Framework.PopupMenu", name, place, [POPUP_LOOK], [menu_item()], floats_at=MENU_LEVEL)


def main_menu():
    def look(background=(), ink=INK):
        return Look(fill(MENU_BAR) + background, Text(VALUE_FONT, ink, baseline=18, left=10, right=10))

    highlights = [look(box(color, RADIUS, insets=Insets(0, 2, 0, 2))) for color in (MENU_BAR_HOVER, MENU_BAR_OPEN)]
    # Counted from the outer edge, a submenu's first row lies level with the row that opens it.
    menu = popup_menu("popupMenu", 196, top=Span(-SHADOW, origin=1, from_outer_edge=True))
    title = Control("Framework.ComboMenu", "templateMenu", Place(Span(2, 1, fits_text=True)),
                    [look(), *highlights, look(ink=MUTED)], [menu])
    return Control("Framework.MainMenu", "mainMenu", Place(y=Span(size=MENU_BAR_HEIGHT)), [Look(fill(MENU_BAR))],
                   [title])


def context_menu():
    return popup_menu("contextMenu", 170)


def tool_tip():
    look = Look(box(BRIGHT, RADIUS, MUTED), Text(SMALL_FONT, INK, baseline=16, left=8, right=8, bottom=4))
    snug = Span(size=1, fits_text=True)
    return Control("Framework.ToolTip", "toolTip", Place(snug, snug), [look], floats_at=TOOLTIP_LEVEL)
