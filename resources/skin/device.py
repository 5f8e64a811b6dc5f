"""The picture of the controller, with a widget for every parameter of a favorite.

The program finds panels and widgets by the names given here, and binds them by their classes.
"""

from skingen import Align, Control, Insets, Look, Place, Span, Text, at, box, picture
from stock import (ACCENT, FIELD_HEIGHT, MENU_BAR_HEIGHT, PARENTS_TOOLTIP, RADIUS, button, combo_box, label,
                   number_box, switch)
from theme import *

APPLICATION = "RuvediZuzoda"

PADDING = 12
CAPTION_HEIGHT = 16
CAPTION = Text(CAPTION_FONT, MUTED, baseline=11)

BANK_COLORS = {1: TEAL, 2: AMBER}
BANK_TAB_WIDTH = 20
BANK_WIDTH, BANK_HEIGHT = 444, 150
CARD_WIDTH, CARD_GAP, CARD_PADDING, CARD_RADIUS = 100, 6, 9, 7


def part(class_name, name, place=Place(), looks=(Look(),), children=(), flags=()):
    """A control of one of the editor's own classes."""
    return Control(f"{APPLICATION}.{class_name}", name, place, looks, children, flags)


def panel_look(artwork=(), baseline=19):
    return Look(box(PANEL, 8) + artwork, Text(TITLE_FONT, BRIGHT, baseline, left=PADDING))


# Parameter widgets. Each shows its own label as the caption of its field.

def below_caption(width):
    return at(0, CAPTION_HEIGHT, width, FIELD_HEIGHT)


def widget(class_name, name, x, y, width, *children):
    return part(class_name, name, at(x, y, width, CAPTION_HEIGHT + FIELD_HEIGHT), [Look(text=CAPTION)], children)


def choice(kind, name, x, y, width, max_rows=None, family="ParameterControl"):
    return widget(f"{family}.{kind}", name, x, y, width, combo_box("comboBox", below_caption(width), max_rows))


def number(kind, name, x, y, width):
    return widget(f"ParameterControl.{kind}", name, x, y, width, number_box("parameterControl", below_caption(width)))


def on_off(kind, name, x, y, width):
    return widget(f"ParameterControl.{kind}", name, x, y, width, switch("parameterControl", below_caption(width)))


def inline_number(kind, name, x, y, caption_width, width):
    """A number with its caption on the left."""
    return part(f"ParameterControl.{kind}", name, at(x, y, caption_width + width, FIELD_HEIGHT),
                [Look(text=Text(CAPTION_FONT, MUTED, baseline=15, right=width))],
                [number_box("parameterControl", at(caption_width, 0, width, FIELD_HEIGHT))])


def caption_label(width):
    """For a caption that the program sets."""
    return label("label", at(0, 0, width, CAPTION_HEIGHT), CAPTION)


# Favorites

def favorite_slot(slot):
    look = Look(box(WELL, 6), Text(SLOT_FONT, BRIGHT, baseline=22, right=72, align=Align.CENTER))
    return part("FavoriteBankPanel.FavoritePanel", f"fav{slot}", at(100 + 114 * (slot - 1), 6, 106, 32), [look],
                [button("sendButton", at(34, 4, 32, 24)), button("recButton", at(70, 4, 32, 24))])


def favorites(place):
    return part("FavoriteBankPanel", "favoriteBankPanel", place, [panel_look(baseline=27)],
                [*map(favorite_slot, range(1, 9)), button("sendToRamButton", at(1016, 8, 126, 28), ACCENT)])


# Joystick

def joystick_axis(name, y, one_way, both_ways):
    width = 176
    directions = [Look(picture(art(arrow, TEAL))) for arrow in (one_way, both_ways)]
    return part("Joystick.Axis", name, at(PADDING, y, width, 68), children=[
        caption_label(width),
        choice("JoystickType", "type", 0, 0, width),
        part("MultiLookLabel.JoystickDirection", "directionMultiLookLabel", at(0, 46, 16, FIELD_HEIGHT), directions),
        inline_number("CCValuePanel", "cc1", 22, 46, 20, 54),
        inline_number("CCValuePanel", "cc2", 102, 46, 20, 54),
    ])


def joystick(place):
    return part("Joystick", "joystick", place, [panel_look(picture(art("joystick", TEAL), top=37))], [
        joystick_axis("xAxis", 172, "arrow-right", "arrow-left-right"),
        joystick_axis("yAxis", 262, "arrow-up", "arrow-up-down"),
    ])


# Banks of pads and knobs

def bank(class_name, name, number_of_bank, x, y, cards):
    beside_tab = BANK_WIDTH - BANK_TAB_WIDTH
    look = Look(box(BANK_COLORS[number_of_bank], RADIUS, insets=Insets(right=beside_tab)),
                Text(BANK_FONT, INK, baseline=80, right=beside_tab, align=Align.CENTER))
    place = at(x + PADDING, y + 30 + (BANK_HEIGHT + 10) * (number_of_bank - 1), BANK_WIDTH, BANK_HEIGHT)
    return part(class_name, f"{name}{number_of_bank}", place, [look], cards)


def card_place(column, row, rows):
    height = (BANK_HEIGHT + CARD_GAP) // rows - CARD_GAP
    return at(BANK_TAB_WIDTH + CARD_GAP + (CARD_WIDTH + CARD_GAP) * column, (height + CARD_GAP) * row, CARD_WIDTH,
              height)


def pad(index, color):
    """The pads count from the bottom left, as on the controller."""
    row, column = divmod(index, 4)
    note_selector = part("MidiNoteSelector", "parameterControl", flags=[PARENTS_TOOLTIP], children=[
        label("noteNameLabel", at(52, 0, 28, 26), Text(NAME_FONT, color, baseline=21, right=1, align=Align.RIGHT)),
        label("octaveNameLabel", at(81, 0, 18, 26), Text(NAME_FONT, color, baseline=21, left=2)),
        number_box("numericUpDown", at(CARD_PADDING, 39, CARD_WIDTH - 2 * CARD_PADDING, FIELD_HEIGHT)),
    ])
    return part("Pad", f"pad{index + 1}", card_place(column, 1 - row, rows=2), [Look(box(BODY, CARD_RADIUS, color))], [
        label("label", at(CARD_PADDING, 9, 42, CAPTION_HEIGHT), CAPTION),
        part("ParameterControl.MidiNote", "midiNote", children=[note_selector]),
    ])


def pads(x, y):
    """The banks lie on their panel without being its children."""
    top_row_first = [4, 5, 6, 7, 0, 1, 2, 3]
    return [Control("Framework.Label", "padsPanel", at(x, y, 468, 352), [panel_look()]),
            *(bank("PadBank", "padBank", n, x, y, [pad(index, color) for index in top_row_first])
              for n, color in BANK_COLORS.items())]


def knob(index, color):
    values = {"CCValuePanel": "ccValuePanel", "MinValuePanel": "minValuePanel", "MaxValuePanel": "maxValuePanel"}
    look = Look(box(BODY, CARD_RADIUS) + picture(art("knob", color), left=39, top=9))
    return part("Knob", f"knob{index + 1}", card_place(index, 0, rows=1), [look], [
        label("knobNameLabel", at(CARD_PADDING, 22, 28, 20), Text(NAME_FONT, color, baseline=15)),
        *(inline_number(kind, name, CARD_PADDING, 66 + 27 * row, 24, 58)
          for row, (kind, name) in enumerate(values.items())),
    ])


def keyboard_sound(place):
    names = ["filter", "resonance", "reverbAmount", "chorusAmount", "attack", "release", "eqLow", "eqHigh"]
    return part("KeySoundParameters", "keysSoundParameters", place, [panel_look()], [
        number("BasicNumericControl", name, PADDING + 114 * (index % 4), 31 + 47 * (index // 4), 102)
        for index, name in enumerate(names)])


def knobs_and_keyboard_sound(x, y):
    width, knobs_height, sound_height, gap = 468, 352, 126, 8
    return part("KnobsControls", "knobs", at(x, y, width, knobs_height + gap + sound_height), children=[
        Control("Framework.Label", "knobsPanel", at(0, 0, width, knobs_height), [panel_look()]),
        *(bank("KnobBank", "knobBank", n, 0, 0, [knob(index, color) for index in range(4)])
          for n, color in BANK_COLORS.items()),
        keyboard_sound(at(0, knobs_height + gap, width, sound_height)),
    ])


# The other panels

def arpeggiator(place):
    return part("Arpeggiator", "arpeggiator", place, [panel_look()], [
        on_off("ArpOnOff", "arpOnOff", PADDING, 31, 96),
        choice("ArpMode", "arpMode", 124, 31, 126),
        choice("TimeDivision", "timeDivision", 262, 31, 126),
        choice("Octave", "arpOctave", 400, 31, 126),
        choice("OnOff.Swing", "swing", 538, 31, 126),
        on_off("ArpLatch", "latchOnOff", PADDING, 78, 96),
        number("Tempo", "tempo", 124, 78, 126),
        choice("TempoTaps", "tempoTaps", 262, 78, 126),
        choice("ClockSource", "clockSource", 400, 78, 126),
    ])


UPPER_ROW, LOWER_ROW = 34, 86
LONG_LIST_ROWS = 16


def midi_channels(place):
    width = 208
    return part("MidiChannels", "midiChannels", place, [panel_look()], [
        widget("ParameterControl.MidiChannel", name, PADDING, y, width, caption_label(width),
               combo_box("comboBox", below_caption(width)))
        for name, y in [("padMidiChannel", UPPER_ROW), ("joystickKnobKeybedSustainMidiChannel", LOWER_ROW)]])


def internal_sounds(place):
    return part("InternalSounds", "internalSounds", place, [panel_look()], [
        choice("KeybedSound", "keybedSound", PADDING, UPPER_ROW, 208, LONG_LIST_ROWS, family="InternalSounds"),
        choice("PadSound", "padSound", PADDING, LOWER_ROW, 208),
    ])


def keyboard(place):
    def row(y):
        return at(PADDING, y, 124, CAPTION_HEIGHT + FIELD_HEIGHT)

    note_name = Text(NAME_FONT, TEAL, baseline=16, align=Align.CENTER)
    return part("Keyboard", "keyboard", place, [panel_look(picture(art("keys"), left=150, top=9))], [
        part("Keyboard.Octave", "octavePanel", row(UPPER_ROW), children=[
            choice("KeyboardOctave", "octave", 0, 0, 120),
        ]),
        part("Keyboard.Transpose", "transposePanel", row(LOWER_ROW), children=[
            choice("KeyboardTranspose", "transpose", 0, 0, 88, LONG_LIST_ROWS),
            label("label", at(90, CAPTION_HEIGHT, 32, FIELD_HEIGHT), note_name),
        ]),
    ])


def device_view():
    body = Look(box(BODY, 18, insets=Insets(10, 8, 10, 8)))
    return part("MainControl.DeviceView", "viewDevice", Place(y=Span(MENU_BAR_HEIGHT)), [body], [
        joystick(at(24, 72, 200, 352)),
        *pads(232, 72),
        arpeggiator(at(24, 432, 676, 126)),
        knobs_and_keyboard_sound(708, 72),
        midi_channels(at(24, 566, 232, 138)),
        internal_sounds(at(264, 566, 232, 138)),
        keyboard(at(504, 566, 672, 138)),
        # Tab goes round, so these still come before the joystick. Were they first, the window would open with the
        # focus on a button that overwrites a favorite.
        favorites(at(24, 20, 1152, 44)),
    ])
