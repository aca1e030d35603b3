#!/usr/bin/env python3
"""Checks a document that LibreOffice converted from the copied Rich Text
(flat ODF, .fodt): every paragraph with text is right to left, and the
paragraphs equal the book's source for the given sections, a row of five
asterisks between two sections.

    rtf_paragraphs.py SOURCE_DIR FODT SECTION..."""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chapter_text import expected_paragraphs, fold, same_paragraphs  # noqa: E402

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
SEPARATOR = "*  *  *  *  *"


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def paragraph_text(element):
    out = [element.text or ""]
    for child in element:
        if child.tag == q("text", "s"):
            out.append(" " * int(child.get(q("text", "c"), "1")))
        elif child.tag == q("text", "tab"):
            out.append("\t")
        else:
            out.append(paragraph_text(child))
        out.append(child.tail or "")
    return "".join(out)


def writing_modes(root):
    """Each paragraph style's writing mode, following its parents."""
    styles = {}
    for s in root.iter(q("style", "style")):
        props = s.find(q("style", "paragraph-properties"))
        mode = props.get(q("style", "writing-mode")) if props is not None else None
        styles[s.get(q("style", "name"))] = (mode, s.get(q("style", "parent-style-name")))

    def mode_of(name):
        seen = set()
        while name in styles and name not in seen:
            seen.add(name)
            mode, parent = styles[name]
            if mode is not None:
                return mode
            name = parent
        return None

    return mode_of


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    source, path, sections = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    root = ET.parse(path).getroot()
    mode_of = writing_modes(root)
    body = root.find(q("office", "body"))
    paragraphs = []
    for p in body.iter(q("text", "p")):
        # LibreOffice imports each space after the first of a run as U+2006
        # and a space: the count of spaces is what the document holds.
        text = paragraph_text(p).replace("\u2006", "").strip()
        if not text:
            continue
        mode = mode_of(p.get(q("text", "style-name")))
        if mode != "rl-tb":
            print("rtf_paragraphs: paragraph %d is not right to left (%s): %s" % (len(paragraphs) + 1, mode, text))
            return 1
        paragraphs.append(fold(text))
    expected = []
    for i, section in enumerate(sections):
        if i > 0:
            expected.append(SEPARATOR)
        expected += expected_paragraphs(source, section)
    if not same_paragraphs("rtf_paragraphs", "converted", paragraphs, expected):
        return 1
    print("rtf_paragraphs: sections %s, %d paragraphs right to left and equal to the source"
          % (", ".join(map(str, sections)), len(expected)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
