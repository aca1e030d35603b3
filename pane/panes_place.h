// The place the two panes show, for the settings to keep.
#pragma once

#include "../program/stored_place.h"

StoredPlace PanesPlace();
