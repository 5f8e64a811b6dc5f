"""The skin document that the framework reads."""

import math
from collections.abc import Sequence
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from .controls import Control, Skin, Span
from .looks import Font, Look, Text
from .paint import Color, Cutout, Insets, Layer
from .sheet import Sheet

POINTS_PER_PIXEL = 0.75
TRANSPARENT = "#00000000"

# The renderer pads a text and draws it a little high, by the same pixels at every resolution.
TEXT_PADDING_LEFT = 2
TEXT_PADDING_RIGHT = 1
TEXT_RISE = 1


def sheet_file(scale: int) -> str:
    return f"Sheet{scale}x.png"


def to_xml(skin: Skin, sheet: Sheet) -> bytes:
    """Every resolution of the skin, with its sprites placed on `sheet`."""
    definitions = Definitions()
    skins = _element("Skins", [
        Resolution(skin, scale, definitions, sheet).skin(name) for name, scale in skin.scales.items()])
    root = _element("Orvane_Skin_Definitions",
                    [_element("Application", Name=skin.application), *definitions.sections(), skins])
    ElementTree.indent(root, space="")
    return ElementTree.tostring(root, encoding="UTF-8", xml_declaration=True)


def _element(tag: str, children: Sequence[Element] = (), **attributes: object) -> Element:
    """Attributes that are None are left out."""
    element = Element(tag, {name: str(value) for name, value in attributes.items() if value is not None})
    element.extend(children)
    return element


class Definitions:
    """The elements that others refer to by name. Equal ones are written once."""

    def __init__(self) -> None:
        # In the order of the document: each kind refers only to the one before it.
        self._by_tag: dict[str, dict[bytes, Element]] = {"Colorizer": {}, "Part": {}, "Look": {}, "LookList": {}}

    def name_of(self, element: Element) -> str:
        known = self._by_tag[element.tag]
        content = ElementTree.tostring(element)
        if content not in known:
            element.set("Name", f"{element.tag}{len(known)}")
            known[content] = element
        return known[content].attrib["Name"]

    def sections(self) -> list[Element]:
        return [_element(f"{tag}s", list(known.values())) for tag, known in self._by_tag.items()]


class Resolution:
    """Writes a skin at one magnification."""

    def __init__(self, skin: Skin, scale: int, definitions: Definitions, sheet: Sheet) -> None:
        self._skin = skin
        self._scale = scale
        self._define = definitions.name_of
        self._sheet = sheet
        self._look_names: dict[Look, str] = {}

    def skin(self, name: str) -> Element:
        return _element("Skin", [self._control(control) for control in self._skin.controls], Name=name,
                        **self._font(self._skin.font))

    def _pixels(self, length: float | None, sign: int = 1) -> int | None:
        return None if length is None else sign * math.floor(length * self._scale + 0.5)

    # Controls

    def _control(self, control: Control) -> Element:
        contents = _element("Skin", [self._control(child) for child in control.children], Name="",
                            LookList=self._look_list(control.looks))
        floating = {} if control.floats_at is None else {"ClipToParent": False, "Z_Order": control.floats_at}
        return _element("SubControl", [*self._create_parameters(control.flags), contents],
                        Class=control.class_name, Name=control.name, **self._span("X", control.place.x),
                        **self._span("Y", control.place.y), **floating, **self._font(control.font))

    @staticmethod
    def _create_parameters(flags: Sequence[str]) -> list[Element]:
        parameters = [_element("CreateParam", ID=flag) for flag in flags]
        for parameter in parameters:
            parameter.text = "True"
        return [_element("CreateParamList", parameters)] if parameters else []

    def _span(self, axis: str, span: Span) -> dict[str, object]:
        unless_default = {
            f"{axis}PositionToControl": span.from_outer_edge and "Parent",
            f"{axis}PositionRel": span.origin,
            f"{axis}PositionAbs": self._pixels(span.offset),
            f"{axis}PlacementAnchor": span.anchor,
            f"{axis}IsDocked": span.docked,
            f"{axis}MinSizeAbs": self._pixels(span.minimum),
            f"{axis}MaxSizeAbs": self._pixels(span.maximum),
            f"TextOverflow{axis}Type": span.fits_text and "Expand",
        }
        attributes = {name: value for name, value in unless_default.items() if value}
        if span.size is not None:
            return attributes | {f"{axis}SizeAbs": self._pixels(span.size)}
        return attributes | {f"{axis}SizeToControl": "Client", f"{axis}SizeRel": 1,
                             f"{axis}SizeAbs": self._pixels(span.margin, -1)}

    def _font(self, font: Font | None) -> dict[str, object]:
        if not font:
            return {}
        return {"FontName": self._skin.font_family, "FontSize": font.pixels * self._scale * POINTS_PER_PIXEL,
                "FontStyle": int(font.bold)}

    # Looks

    def _look_list(self, looks: Sequence[Look | None]) -> str:
        slots = [_element("Look", Name=self._look(look), Index=index) for index, look in enumerate(looks) if look]
        return self._define(_element("LookList", slots, NumLooks=len(looks)))

    def _look(self, look: Look) -> str:
        if look not in self._look_names:
            self._look_names[look] = self._define(_element("Look", self._look_contents(look)))
        return self._look_names[look]

    def _look_contents(self, look: Look) -> list[Element]:
        contents = []
        if look.text and look.text.is_edited:
            contents.append(self._client_part(self._text_insets(look.text)))
        elif look.client:
            contents.append(self._client_part(Insets(*map(self._pixels, look.client))))
        if look.text:
            contents.append(self._text_properties(look.text))
        if look.paint:
            contents.append(_element("NonClientParts", [self._layer(layer) for layer in look.paint]))
        return contents

    def _client_part(self, pixels: Insets) -> Element:
        return _element("ClientPart", Name=self._color_part(TRANSPARENT), OffsetLeft=pixels.left, OffsetTop=pixels.top,
                        OffsetRight=-pixels.right, OffsetBottom=-pixels.bottom)

    def _text_insets(self, text: Text) -> Insets:
        ascent = math.ceil(self._skin.ascent * text.font.pixels * self._scale)
        return Insets(self._pixels(text.left) - TEXT_PADDING_LEFT, self._pixels(text.baseline) - ascent + TEXT_RISE,
                      self._pixels(text.right) - TEXT_PADDING_RIGHT, self._pixels(text.bottom or 0))

    def _text_properties(self, text: Text) -> Element:
        insets = self._text_insets(text)
        line_height = math.ceil(self._skin.line_spacing * text.font.pixels * self._scale)
        bottom_rel, bottom_abs = (0, insets.top + line_height) if text.bottom is None else (1, -insets.bottom)
        return _element("TextProperties", TextForegroundPart=self._color_part(text.color),
                        TextLeftRel=0, TextLeftAbs=insets.left, TextRightRel=1, TextRightAbs=-insets.right,
                        TextTopRel=0, TextTopAbs=insets.top, TextBottomRel=bottom_rel, TextBottomAbs=bottom_abs,
                        TextHAlign=text.align.value, TextVAlign=int(text.last_line))

    # Parts

    def _layer(self, layer: Layer) -> Element:
        part = self._image_part(layer.source) if isinstance(layer.source, Cutout) else self._color_part(layer.source)
        return _element("NonClientPart", Name=part, Height=self._pixels(layer.height),
                        OffsetLeft=self._pixels(layer.left), OffsetTop=self._pixels(layer.top),
                        OffsetRight=self._pixels(layer.right, -1), OffsetBottom=self._pixels(layer.bottom, -1))

    def _color_part(self, color: Color) -> str:
        red_green_blue, alpha = color[1:7], color[7:] or "ff"
        colorizer = self._define(_element("Colorizer", ColorType="SolidFill", Color=f"0x{alpha}{red_green_blue}"))
        return self._define(_element("Part", ColorizerName=colorizer, Width=1, Height=1, ResizeType="Stretch"))

    def _image_part(self, cutout: Cutout) -> str:
        x, y = self._sheet.position_of(cutout.sprite)
        return self._define(_element("Part", ImageFile=sheet_file(self._scale), ResizeType="Stretch",
                                     ImageLocX=self._pixels(x + cutout.x), ImageLocY=self._pixels(y + cutout.y),
                                     Width=self._pixels(cutout.width), Height=self._pixels(cutout.height)))
