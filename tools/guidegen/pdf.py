"""Just enough of the PDF format. Lengths are points, measured from the top left corner of an A4 page."""

import struct
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from .faces import BOLD, REGULAR, Face

PAGE_WIDTH, PAGE_HEIGHT = 595, 842


class Rect(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    def __str__(self) -> str:
        return f"{self.x:.2f} {PAGE_HEIGHT - self.y - self.height:.2f} {self.width:.2f} {self.height:.2f}"


@dataclass(frozen=True)
class Image:
    """The pixels of a PNG file, which PDF takes compressed as they are."""

    width: int
    height: int
    data: bytes

    @staticmethod
    def load(file: Path) -> "Image":
        png = file.read_bytes()
        width, height, *layout = struct.unpack_from(">IIBBBBB", png, 16)
        if layout != [8, 2, 0, 0, 0]:
            raise ValueError(f"{file} must be a PNG file in 8-bit RGB, without transparency or interlacing.")
        data, offset = b"", 8
        while offset < len(png):
            length, kind = struct.unpack_from(">I4s", png, offset)
            if kind == b"IDAT":
                data += png[offset + 8:offset + 8 + length]
            offset += length + 12
        return Image(width, height, data)


class Page:
    def __init__(self) -> None:
        self.operations: list[str] = []
        self.images: list[Image] = []

    def fill(self, rect: Rect, color: str) -> None:
        self.operations.append(f"{_color(color)} {rect} re f")

    def text(self, text: str, x: float, baseline: float, face: Face, size: float, color: str) -> None:
        self.operations.append(f"BT {_color(color)} /{face.name} {size} Tf {x:.2f} {PAGE_HEIGHT - baseline:.2f} Td "
                               f"<{text.encode('cp1252').hex()}> Tj ET")

    def image(self, image: Image, rect: Rect, clip: Rect) -> None:
        x, y, width, height = str(rect).split()
        self.operations.append(f"q {clip} re W n {width} 0 0 {height} {x} {y} cm /Image{len(self.images)} Do Q")
        self.images.append(image)


class Bookmark(NamedTuple):
    title: str
    page: int
    y: float


def to_pdf(title: str, pages: list[Page], bookmarks: list[Bookmark]) -> bytes:
    file = _File()
    tree = file.reserve()
    fonts = " ".join(f"/{face.name} " + file.add(f"/Type /Font /Subtype /Type1 /BaseFont /{face.name} "
                                                 "/Encoding /WinAnsiEncoding") for face in (REGULAR, BOLD))
    images = {image: _add_image(file, image) for image in dict.fromkeys(i for page in pages for i in page.images)}

    def add_page(page: Page) -> str:
        contents = file.add("/Filter /FlateDecode", zlib.compress("\n".join(page.operations).encode()))
        pictures = " ".join(f"/Image{index} {images[image]}" for index, image in enumerate(page.images))
        return file.add(f"/Type /Page /Parent {tree} /Contents {contents} "
                        f"/Resources << /Font << {fonts} >> /XObject << {pictures} >> >>")

    kids = [add_page(page) for page in pages]
    file.define(tree, f"/Type /Pages /Kids [{' '.join(kids)}] /Count {len(kids)} "
                      f"/MediaBox [0 0 {PAGE_WIDTH} {PAGE_HEIGHT}]")
    catalog = file.add(f"/Type /Catalog /Pages {tree} /Lang (en) /Outlines {_add_outline(file, bookmarks, kids)}")
    return file.finish(f"/Root {catalog} /Info {file.add(f'/Title {_string(title)}')}")


class _File:
    """The numbered objects of a PDF file. Each is a dictionary, with or without a stream."""

    def __init__(self) -> None:
        self._objects: dict[str, bytes] = {}

    def reserve(self) -> str:
        """A reference to an object that is defined later."""
        reference = f"{len(self._objects) + 1} 0 R"
        self._objects[reference] = b""
        return reference

    def define(self, reference: str, entries: str, stream: bytes | None = None) -> str:
        self._objects[reference] = f"<< {entries} >>".encode() if stream is None else (
            f"<< {entries} /Length {len(stream)} >>\nstream\n".encode() + stream + b"\nendstream")
        return reference

    def add(self, entries: str, stream: bytes | None = None) -> str:
        return self.define(self.reserve(), entries, stream)

    def finish(self, trailer: str) -> bytes:
        body = b"%PDF-1.4\n%\xff\xff\xff\xff\n"
        size = len(self._objects) + 1
        index = f"xref\n0 {size}\n0000000000 65535 f \n"
        for number, content in enumerate(self._objects.values(), start=1):
            index += f"{len(body):010} 00000 n \n"
            body += b"%d 0 obj\n%s\nendobj\n" % (number, content)
        return body + f"{index}trailer\n<< /Size {size} {trailer} >>\nstartxref\n{len(body)}\n%%EOF\n".encode()


def _add_image(file: _File, image: Image) -> str:
    return file.add(f"/Subtype /Image /Width {image.width} /Height {image.height} /ColorSpace /DeviceRGB "
                    "/BitsPerComponent 8 /Interpolate true /Filter /FlateDecode "
                    f"/DecodeParms << /Predictor 15 /Colors 3 /Columns {image.width} >>", image.data)


def _add_outline(file: _File, bookmarks: list[Bookmark], pages: list[str]) -> str:
    outline = file.reserve()
    items = [file.reserve() for _ in bookmarks]
    for bookmark, previous, item, following in zip(bookmarks, ["null", *items], items, [*items[1:], "null"]):
        file.define(item, f"/Title {_string(bookmark.title)} /Parent {outline} /Prev {previous} /Next {following} "
                          f"/Dest [{pages[bookmark.page]} /XYZ null {PAGE_HEIGHT - bookmark.y:.2f} null]")
    return file.define(outline, f"/First {items[0]} /Last {items[-1]} /Count {len(items)}" if items else "")


def _string(text: str) -> str:
    return f"<feff{text.encode('utf-16-be').hex()}>"


def _color(color: str) -> str:
    return " ".join(f"{channel / 255:.3f}" for channel in bytes.fromhex(color.removeprefix("#"))) + " rg"
