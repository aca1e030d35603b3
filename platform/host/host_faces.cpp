// The face files open in FreeType, one FT_Face per file and index.
#include <stdlib.h>
#include <string.h>

#include "host_font_record.h"

static FT_Library library;
static HostFace* faces;

HostFace* HostAcquireFace(const HostFaceChoice& choice)
{
    // Reuses an open face with the same path and index, counting one more user for it.
    for (HostFace* f = faces; f != nullptr; f = f->next) {
        if (f->index == choice.index && strcmp(f->path, choice.path) == 0) {
            f->users++;
            return f;
        }
    }
    // The FreeType library is made for the first face that needs it and then kept; a failed start
    // is tried again on the next call.
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return nullptr;
    }
    HostFace* f = (HostFace*)calloc(1, sizeof(HostFace));
    if (f == nullptr)
        return nullptr;
    if (FT_New_Face(library, choice.path, choice.index, &f->face) != 0) {
        free(f);
        return nullptr;
    }
    // Bitmap-only faces and faces with a zero em are refused, since sizing divides by
    // units_per_EM.
    if (!FT_IS_SCALABLE(f->face) || f->face->units_per_EM == 0) {
        FT_Done_Face(f->face);
        free(f);
        return nullptr;
    }
    // Type 1 faces get a Unicode map synthesised from their glyph names.
    FT_Select_Charmap(f->face, FT_ENCODING_UNICODE);
    strcpy(f->path, choice.path);
    f->index = choice.index;
    f->users = 1;
    f->next = faces;
    faces = f;
    return f;
}

void HostReleaseFace(HostFace* face)
{
    // Each acquire needs one release; when the count reaches zero the face is unlinked and closed.
    if (face == nullptr || --face->users > 0)
        return;
    for (HostFace** link = &faces; *link != nullptr; link = &(*link)->next) {
        if (*link == face) {
            *link = face->next;
            break;
        }
    }
    FT_Done_Face(face->face);
    free(face);
}
