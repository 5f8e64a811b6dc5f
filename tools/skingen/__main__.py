"""Writes Skins.xml, and the sheet of artwork as a PNG file for every resolution."""

import argparse
import importlib
import subprocess
import sys
from pathlib import Path

from .document import sheet_file, to_xml
from .sheet import Sheet


def main() -> None:
    parser = argparse.ArgumentParser(prog="skingen", description=__doc__)
    parser.add_argument("source", type=Path, help="the Python file that defines SKIN")
    parser.add_argument("output", type=Path, help="the folder to write to")
    parser.add_argument("--rsvg-convert", default="rsvg-convert", help="the program that renders SVG")
    arguments = parser.parse_args()

    sys.path.insert(0, str(arguments.source.parent))
    skin = importlib.import_module(arguments.source.stem).SKIN
    sheet = Sheet()
    document = to_xml(skin, sheet)

    arguments.output.mkdir(parents=True, exist_ok=True)
    for scale in skin.scales.values():
        subprocess.run([arguments.rsvg_convert, f"--zoom={scale}", "--output", arguments.output / sheet_file(scale)],
                       input=sheet.to_svg().encode(), check=True)
    (arguments.output / "Skins.xml").write_bytes(document)


main()
