#!/usr/bin/env python3
"""Checks a document that LibreOffice converted from the copied Rich Text
(flat ODF, .fodt): every paragraph with text is right to left, the
paragraphs equal the book's source for the given sections, a row of five
asterisks between two sections, and every run of Hebrew reads in the Rich
Text header's face (the right-to-left, "complex" font a word processor
takes Hebrew's from) and size, a section's title larger, as the book draws
it.

    rtf_paragraphs.py SOURCE_DIR FODT SECTION...

The Rich Text is the FODT's name with .rtf."""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chapter_text import expected_paragraphs, fold, same_paragraphs  # noqa: E402

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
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


def header_face_and_size(rtf_path):
    """The face of font 0 and the size in points of the Rich Text header."""
    with open(rtf_path, "rb") as f:
        header = f.read(1000).decode("latin-1")
    face = re.search(r"\\f0\\fcharset\d+(?:\\cpg\d+)? ([^;]+);", header)
    size = re.search(r"\\fs(\d+)", header)
    if face is None or size is None:
        return None, None
    return face.group(1), "%gpt" % (int(size.group(1)) / 2)


def complex_fonts(root):
    """The complex face and size of a text run from its span's style and its
    paragraph's, each following its parents, then the paragraphs' default."""
    faces = {f.get(q("style", "name")): f.get(q("svg", "font-family"), "").strip("'")
             for f in root.iter(q("style", "font-face"))}
    styles = {}
    for s in root.iter(q("style", "style")):
        props = s.find(q("style", "text-properties"))
        values = {} if props is None else {
            "face": props.get(q("style", "font-name-complex")),
            "size": props.get(q("style", "font-size-complex")),
        }
        styles[s.get(q("style", "name"))] = (values, s.get(q("style", "parent-style-name")))
    default = {}
    for d in root.iter(q("style", "default-style")):
        props = d.find(q("style", "text-properties"))
        if d.get(q("style", "family")) == "paragraph" and props is not None:
            default = {"face": props.get(q("style", "font-name-complex")),
                       "size": props.get(q("style", "font-size-complex"))}

    def lookup(key, names):
        for name in names:
            seen = set()
            while name in styles and name not in seen:
                seen.add(name)
                values, parent = styles[name]
                if values.get(key) is not None:
                    return values[key]
                name = parent
        return default.get(key)

    def of(span_style, paragraph_style):
        names = [n for n in (span_style, paragraph_style) if n]
        name = lookup("face", names)
        return faces.get(name, name), lookup("size", names)

    return of


def hebrew_runs(paragraph):
    """(span style or None, text) of each piece of the paragraph with Hebrew."""
    runs = []
    if re.search("[\u0590-\u05FF]", paragraph.text or ""):
        runs.append((None, paragraph.text))
    for child in paragraph:
        if child.tag == q("text", "span"):
            text = paragraph_text(child)
            if re.search("[\u0590-\u05FF]", text):
                runs.append((child.get(q("text", "style-name")), text))
        if re.search("[\u0590-\u05FF]", child.tail or ""):
            runs.append((None, child.tail))
    return runs


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    source, path, sections = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    root = ET.parse(path).getroot()
    mode_of = writing_modes(root)
    fonts_of = complex_fonts(root)
    face, size = header_face_and_size(os.path.splitext(path)[0] + ".rtf")
    if face is None:
        print("rtf_paragraphs: no face and size in the Rich Text's header")
        return 1
    expected, titles = [], set()
    for i, section in enumerate(sections):
        if i > 0:
            expected.append(SEPARATOR)
        titles.add(len(expected))
        expected += expected_paragraphs(source, section)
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
        for span_style, run in hebrew_runs(p):
            got = fonts_of(span_style, p.get(q("text", "style-name")))
            title = len(paragraphs) in titles
            sized = got[1] is not None and (float(got[1].rstrip("pt")) > float(size.rstrip("pt")) if title
                                            else got[1] == size)
            if got[0] != face or not sized:
                print("rtf_paragraphs: paragraph %d reads its Hebrew in %s at %s, not the header's %s %s %s: %s"
                      % (len(paragraphs) + 1, got[0], got[1], face, "above" if title else "at", size, run))
                return 1
        paragraphs.append(fold(text))
    if not same_paragraphs("rtf_paragraphs", "converted", paragraphs, expected):
        return 1
    print("rtf_paragraphs: sections %s, %d paragraphs right to left and equal to the source, Hebrew in %s at %s"
          % (", ".join(map(str, sections)), len(expected), face, size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
