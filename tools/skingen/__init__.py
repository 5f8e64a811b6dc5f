"""Turns a skin that is written once, in Python, into the framework's XML and the artwork for every resolution.

A skin imports its vocabulary from here. All its lengths are pixels of the standard resolution.
"""

from .controls import Control, Place, Skin, Span, at
from .looks import Align, Font, Look, Text
from .paint import Insets, Sprite, box, fill, nine_slice, picture

__all__ = [
    "Align", "Control", "Font", "Insets", "Look", "Place", "Skin", "Span", "Sprite", "Text",
    "at", "box", "fill", "nine_slice", "picture",
]
