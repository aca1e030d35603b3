#!/bin/sh
# After a copy in the reader under Wine, other X programs read the chapter
# from the X clipboard: the Rich Text as text/rtf and the text as UTF-8, the
# text equal to the book's source in reading order with its points.
#   x11_clipboard_test.sh COPY_CHAPTER_EXE SOURCE_DIR WORK_DIR
set -e
exe=$1 source=$2 work=$3
mkdir -p "$work"
trap '"$source/tools/wine-run" "$exe" --clear >/dev/null 2>&1 || true' EXIT

check() {  # SECTION [--bottom]
    section=$1
    shift
    "$source/tools/wine-run" "$exe" "$@"
    # Wine's clipboard manager answers for the data once the reader is gone.
    xclip -selection clipboard -t text/rtf -o > "$work/copy.rtf"
    head -c 5 "$work/copy.rtf" | grep -q '^{\\rtf' || { echo "no Rich Text on the X clipboard"; exit 1; }
    grep -q '\\rtlpar' "$work/copy.rtf" || { echo "the Rich Text is not right to left"; exit 1; }
    xclip -selection clipboard -t UTF8_STRING -o > "$work/copy.txt"
    python3 "$source/tests/reader/chapter_text.py" "$source" "$section" "$work/copy.txt"
}

check 1
check 2 --bottom
