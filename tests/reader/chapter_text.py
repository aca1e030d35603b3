#!/usr/bin/env python3
"""Checks copied text against the book's source: the paragraphs of a
section (its title, then per verse the Hebrew numeral, a space and the
verse, or the section mark) in reading order with every point.

    chapter_text.py SOURCE_DIR SECTION FILE

FILE holds the copied text as UTF-8, one paragraph per line (blank lines
are ignored). Both sides are compared in canonical decomposition, with the
source folded as the book compiler folds it: maqaf to '-', sof pasuq to
':', holam haser to holam."""
import sys
import unicodedata

NUMERAL_HUNDREDS = ["", "ק", "ר", "ש", "ת"]
NUMERAL_TENS = ["", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"]
NUMERAL_UNITS = ["", "א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט"]


def numeral(n):
    rest = n % 100
    head = NUMERAL_HUNDREDS[n // 100]
    if rest in (15, 16):
        return head + ("טו" if rest == 15 else "טז")
    return head + NUMERAL_TENS[rest // 10] + NUMERAL_UNITS[rest % 10]


def fold(text):
    text = text.replace("\u05BE", "-").replace("\u05C3", ":").replace("\u05BA", "\u05B9")
    return unicodedata.normalize("NFD", text)


def fields(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield line.split("\t")


def expected_paragraphs(source, section):
    chapter, title = None, None
    for f in fields(source + "/resources/book/book.txt"):
        if f[0] == "section" and int(f[1]) == section:
            chapter, title = int(f[2]), f[3]
    if chapter is None:
        sys.exit("chapter_text: no section %d in book.txt" % section)
    paragraphs = [title]
    for f in fields(source + "/resources/book/genesis-1-10.tsv"):
        if int(f[0]) != chapter:
            continue
        if f[1] == "pe":
            paragraphs.append("פ")
        elif f[1] == "samekh":
            paragraphs.append("ס")
        else:
            paragraphs.append(numeral(int(f[1])) + " " + f[2])
    return [fold(p) for p in paragraphs]


def same_paragraphs(tool, what, got, expected):
    """Whether got equals expected, paragraph by paragraph; prints the first difference."""
    for i in range(max(len(got), len(expected))):
        a = got[i] if i < len(got) else "<missing>"
        b = expected[i] if i < len(expected) else "<none>"
        if a != b:
            print("%s: paragraph %d differs\n  %-9s %s\n  %-9s %s" % (tool, i + 1, what + ":", a, "expected:", b))
            return False
    return True


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, section, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(path, encoding="utf-8") as f:
        copied = [fold(line) for line in f.read().splitlines() if line.strip()]
    expected = expected_paragraphs(source, section)
    if not any("\u05B0" <= c <= "\u05C2" for c in "".join(copied)):
        sys.exit("chapter_text: the copied text has no points")
    if not same_paragraphs("chapter_text", "copied", copied, expected):
        return 1
    print("chapter_text: section %d, %d paragraphs equal the source" % (section, len(expected)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
