// The settings' start-up and shut-down steps: everything the reader
// remembers between runs, read at start and written at exit; the reading
// place is also written as it changes, so that a crash loses little.
#pragma once

#include "../program/stored_place.h"

void LoadSettings();
// Writes the settings and both panes' positions, once after LoadSettings
// has read them all: true when it wrote them, false on a second call or
// before the load finished (which would write defaults over what is stored).
bool SaveSettings(const StoredPlace& place);
// Writes the current section and both panes' top lines, once the settings
// have been read (never over them while they load, nor after the exit).
void SavePlace(const StoredPlace& place);
// Writes the chosen view ("TextView"): the one place that stores it, as it
// changes and at exit.
void StoreTextView();
// Israel's schedule of the weekly portions (1) where the user's location is
// Israel, else the diaspora's (0): the default of "IsraelSchedule".
int LocationSchedule();
