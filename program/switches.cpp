/*
 * Defines the maker-wide switches; only the search dialog's input-panel switch starts on.
 */
#include "switches.h"

int ignoreActivate;
int allowSipInSearch = 1;
int fullScreen;
