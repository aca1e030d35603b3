/*
 * Defines the program's single AppState, zeroed as a static object.
 */
#include "app_state.h"

AppState appState;
