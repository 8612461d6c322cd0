/*
 * Holds the shared hook table, whose hooks start out null.
 */
#include "editor/editor_hooks.h"

EditorHooks editor_hooks;
