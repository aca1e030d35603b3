// Draws the tool-button bitmap, the program's icon, the index tree's
// glyphs and the search dialog's keyboard, and writes them into a
// directory for the resource compiler.
//   bitmapgen OUT_DIRECTORY
#include <stdio.h>

#include "../../resources/resource_ids.h"
#include "drawings.h"
#include "image_files.h"

// PATH_UNITS is the size of each output path buffer. TOOL_BUTTON_PICTURES is the number of
// pictures that lie side by side in the strip.
enum { PATH_UNITS = 1024, TOOL_BUTTON_PICTURES = 6 };

static bool PathIn(char* path, const char* directory, const char* name)
{
    // snprintf returns the length it would have written, so a length of PATH_UNITS or more means
    // the path was cut short and is refused.
    const int length = snprintf(path, PATH_UNITS, "%s/%s", directory, name);
    return length > 0 && length < PATH_UNITS;
}

static bool WriteAll(const char* directory)
{
    char path[PATH_UNITS];
    static Picture strip;
    DrawToolButtons(&strip);
    // The first failed write stops the whole run, and main then returns 1.
    if (!PathIn(path, directory, "tool_buttons.bmp") || !WriteBitmap16(path, &strip))
        return false;
    // The same strip for screens at 144 and 192 DPI, each picture in its
    // cell (resource_ids.h says why the cells are larger).
    static const int percents[2] = {150, 200};
    static const int cells[2][2] = {{TOOL_CELL_150_WIDTH, TOOL_CELL_150_HEIGHT},
                                    {TOOL_CELL_200_WIDTH, TOOL_CELL_200_HEIGHT}};
    static const char* const scaledNames[2] = {"tool_buttons_150.bmp", "tool_buttons_200.bmp"};
    for (int i = 0; i < 2; i++) {
        static Picture scaled;
        static Picture celled;
        ScalePicture(&scaled, &strip, percents[i]);
        // The strip holds square pictures side by side, so its height is each picture's side, and
        // picture k starts at x = k * side.
        const int side = scaled.height;
        const int w = cells[i][0], h = cells[i][1];
        // The output is six cells wide, with each picture centred in its cell. With w of 30 and
        // side of 24, for example, a picture sits 3 pixels in from its cell's left edge.
        ClearPicture(&celled, TOOL_BUTTON_PICTURES * w, h);
        for (int k = 0; k < TOOL_BUTTON_PICTURES; k++)
            for (int y = 0; y < side; y++)
                for (int x = 0; x < side; x++)
                    Plot(&celled, k * w + (w - side) / 2 + x, (h - side) / 2 + y, scaled.at[y][k * side + x]);
        if (!PathIn(path, directory, scaledNames[i]) || !WriteBitmap16(path, &celled))
            return false;
    }

    static Picture large;
    static Picture small;
    DrawIcon32(&large);
    DrawIcon16(&small);
    const Picture* icon[2] = {&large, &small};
    // The icon file gets both sizes, the 32-pixel picture first.
    if (!PathIn(path, directory, "quillmere.ico") || !WriteIcon(path, icon, 2))
        return false;

    typedef void (*Drawing)(Picture*);
    static const Drawing glyphs[3] = {DrawTreePlus, DrawTreeMinus, DrawTreePage};
    static const char* const names[3] = {"tree_plus.bmp", "tree_minus.bmp", "tree_page.bmp"};
    for (int i = 0; i < 3; i++) {
        static Picture glyph;
        glyphs[i](&glyph);
        // The tree glyphs and the keyboard are written as mono bitmaps; the tool buttons use
        // WriteBitmap16.
        if (!PathIn(path, directory, names[i]) || !WriteBitmapMono(path, &glyph))
            return false;
    }
    static Picture keyboard;
    DrawKeyboard(&keyboard);
    if (!PathIn(path, directory, "keyboard.bmp") || !WriteBitmapMono(path, &keyboard))
        return false;
    static const char* const keyboardNames[2] = {"keyboard_150.bmp", "keyboard_200.bmp"};
    for (int i = 0; i < 2; i++) {
        static Picture scaled;
        // The keyboard is scaled by the same percents but not placed in cells.
        ScalePicture(&scaled, &keyboard, percents[i]);
        if (!PathIn(path, directory, keyboardNames[i]) || !WriteBitmapMono(path, &scaled))
            return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    // The program exits with 2 on a wrong argument count, 1 on a failed write and 0 when every
    // file is written.
    if (argc != 2) {
        fprintf(stderr, "usage: bitmapgen OUT_DIRECTORY\n");
        return 2;
    }
    return WriteAll(argv[1]) ? 0 : 1;
}
