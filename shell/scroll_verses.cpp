/*
 * Keeps one ScrollText at file scope. KeepScrollText frees the old one before copying in the new
 * one, and ScrollTextBelow matches the bottom pane's text pointer against its stream.
 */
#include "scroll_verses.h"

#include "../content/shown_view.h"
#include "../pane/text_pane.h"
#include "../program/split_state.h"
#include "split_view.h"

static ScrollText scrollText;

const ScrollText* ShownScrollText()
{
    return &scrollText;
}

void KeepScrollText(const ScrollText& built)
{
    FreeScrollText(&scrollText);
    scrollText = built;
}

bool ScrollTextBelow()
{
    const TextPane* bottom = splitView.bottomPane;
    return BottomPaneShown() && bottom->view == VIEW_SCROLL && bottom->text != nullptr
           && bottom->text == scrollText.stream;
}
