/*
 * Keeps each face name an enumeration reports, once, in a singly linked list in the order
 * reported, with records carved from blocks of FACE_BLOCK_RECORDS. facesTail points at the link
 * the next record is written into, so ClearFontDialogState must run before the first append.
 * ReleaseFaceRecords frees the blocks and leaves the state ready for appends again.
 */
#include "font_dialog_state.h"

#include "../platform/allocation.h"
#include "font_choice.h"

#include <stdlib.h>
#include <string.h>

void ClearFontDialogState(FontDialogState* state)
{
    memset(state, 0, sizeof *state);
    state->facesTail = &state->faces;
}

int AppendFaceRecord(FontDialogState* state, const WCHAR* faceName, BYTE charSet)
{
    // A block is taken only when every record of the last one is handed out; its first record
    // carries blockStart, the mark ReleaseFaceRecords frees the block by.
    if (state->freeFaces == 0) {
        FaceRecord* block = (FaceRecord*)Allocate(FACE_BLOCK_RECORDS * sizeof(FaceRecord));
        // The 0 reaches AddFontFace, and a callback's 0 ends the enumeration.
        if (block == nullptr)
            return 0;
        memset(block, 0, FACE_BLOCK_RECORDS * sizeof(FaceRecord));
        block->blockStart = 1;
        state->nextFreeFace = block;
        state->freeFaces = FACE_BLOCK_RECORDS;
    }
    FaceRecord* record = state->nextFreeFace++;
    state->freeFaces--;
    UnitCopy(record->faceName, FACE_NAME_UNITS, faceName);
    record->charSet = charSet;
    *state->facesTail = record;
    state->facesTail = &record->next;
    return 1;
}

FaceRecord* FindFaceRecord(const FontDialogState* state, const WCHAR* name)
{
    for (FaceRecord* record = state->faces; record != nullptr; record = record->next)
        if (UnitCompare(record->faceName, name) == 0)
            return record;
    return nullptr;
}

int NoteFontFace(FontDialogState* state, const WCHAR* faceName, BYTE charSet)
{
    // A vertical face ('@' and the family's name) sets its letters on their sides.
    if (faceName[0] == '@')
        return 1;
    FaceRecord* known = FindFaceRecord(state, faceName);
    if (known == nullptr)
        return AppendFaceRecord(state, faceName, charSet);
    // A name already listed keeps its one record, and a Hebrew report marks it Hebrew whatever set
    // it came with first, which is what FollowHebrewFace checks.
    if (charSet == HEBREW_CHARSET_VALUE)
        known->charSet = HEBREW_CHARSET_VALUE;
    return 1;
}

void ReleaseFaceRecords(FontDialogState* state)
{
    // A block's records are consecutive in the list, so the next block
    // starts at the next record marked blockStart; find it before the
    // current block goes.
    FaceRecord* record = state->faces;
    while (record != nullptr) {
        FaceRecord* next = record->next;
        while (next != nullptr && !next->blockStart)
            next = next->next;
        free(record);
        record = next;
    }
    state->faces = nullptr;
    state->facesTail = &state->faces;
    state->nextFreeFace = nullptr;
    state->freeFaces = 0;
}
