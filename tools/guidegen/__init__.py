"""Sets the user guide, written in a small subset of Markdown, as a PDF file."""
