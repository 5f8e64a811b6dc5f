"""Writes the user guide as a PDF file."""

import argparse
from pathlib import Path

from . import source
from .layout import set_guide
from .pdf import to_pdf


def main() -> None:
    parser = argparse.ArgumentParser(prog="guidegen", description=__doc__)
    parser.add_argument("source", type=Path, help="the text, which begins with its title")
    parser.add_argument("output", type=Path, help="the PDF file")
    parser.add_argument("--product", required=True)
    parser.add_argument("--version", required=True)
    arguments = parser.parse_args()

    title, *blocks = source.read(arguments.source)
    pages, bookmarks = set_guide(arguments.product, f"{title.text}, version {arguments.version}", blocks)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(to_pdf(f"{arguments.product}: {title.text}", pages, bookmarks))


main()
