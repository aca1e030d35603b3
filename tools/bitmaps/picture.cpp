/*
 * Draws into a fixed grid of colour letters. ClearPicture sets the size and blanks the grid, and
 * every later call except ScalePicture writes through Plot, which clips to width and height.
 * Shapes are decided per pixel by testing the pixel's centre (x + 0.5, y + 0.5), so FillDisc and
 * FillStroke visit the whole picture on each call. Paint skips CLEAR letters and so draws over
 * what is there, while Place copies every cell, CLEAR included.
 */
#include "picture.h"

#include <math.h>
#include <string.h>

void ClearPicture(Picture* picture, int width, int height)
{
    picture->width = width < PICTURE_MAX_SIDE ? width : PICTURE_MAX_SIDE;
    picture->height = height < PICTURE_MAX_SIDE ? height : PICTURE_MAX_SIDE;
    // The whole array is blanked whatever the new size, not only width by height.
    memset(picture->at, CLEAR, sizeof picture->at);
}

void Plot(Picture* picture, int x, int y, char colour)
{
    if (x >= 0 && x < picture->width && y >= 0 && y < picture->height)
        picture->at[y][x] = colour;
}

void Paint(Picture* picture, int x, int y, const char* const* rows, int count)
{
    for (int dy = 0; dy < count; dy++)
        for (int dx = 0; rows[dy][dx] != 0; dx++)
            if (rows[dy][dx] != CLEAR)
                Plot(picture, x + dx, y + dy, rows[dy][dx]);
}

void FillDisc(Picture* picture, double cx, double cy, double radius, char colour)
{
    for (int y = 0; y < picture->height; y++)
        for (int x = 0; x < picture->width; x++)
            if (hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius)
                Plot(picture, x, y, colour);
}

void FillStroke(Picture* picture, double x0, double y0, double x1, double y1, double width, char colour)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    for (int y = 0; y < picture->height; y++)
        for (int x = 0; x < picture->width; x++) {
            const double px = x + 0.5 - x0;
            const double py = y + 0.5 - y0;
            // t is where the pixel's centre projects onto the segment: 0 at (x0, y0), 1 at (x1,
            // y1). A zero-length segment keeps t = 0, so the stroke becomes a disc of diameter
            // width.
            double t = length2 > 0 ? (px * dx + py * dy) / length2 : 0;
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            if (hypot(px - t * dx, py - t * dy) <= width / 2)
                Plot(picture, x, y, colour);
        }
}

void MirrorPicture(Picture* picture)
{
    for (int y = 0; y < picture->height; y++)
        for (int x = 0; x < picture->width / 2; x++) {
            const char swap = picture->at[y][x];
            picture->at[y][x] = picture->at[y][picture->width - 1 - x];
            picture->at[y][picture->width - 1 - x] = swap;
        }
}

void Place(Picture* target, const Picture* source, int x, int y)
{
    for (int sy = 0; sy < source->height; sy++)
        for (int sx = 0; sx < source->width; sx++)
            Plot(target, x + sx, y + sy, source->at[sy][sx]);
}

void ScalePicture(Picture* target, const Picture* source, int percent)
{
    ClearPicture(target, source->width * percent / 100, source->height * percent / 100);
    for (int y = 0; y < target->height; y++)
        for (int x = 0; x < target->width; x++) {
            // Centre sampling: at 150 percent, target pixels 0, 1, 2, 3 take source pixels 0, 1,
            // 1, 2, since (2x + 1) * 100 / 300 gives 0, 1, 1, 2.
            const int sx = (2 * x + 1) * 100 / (2 * percent);
            const int sy = (2 * y + 1) * 100 / (2 * percent);
            if (sx < source->width && sy < source->height)
                target->at[y][x] = source->at[sy][sx];
        }
}
