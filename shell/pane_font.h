// The font a pane reads in.
#pragma once

#include "../program/font_spec.h"

struct TextPane;

// The reading font, but for the tikkun's scroll text a scribe's face when
// one is installed that has the letters.
FontSpec PaneFontSpec(const TextPane* pane);
