/*
 * Defines the one editor_hooks object that users of the header share.
 */
#include "scenario/editor/editor_hooks.h"

EditorHooks editor_hooks;
