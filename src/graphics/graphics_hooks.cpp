/*
 * Defines the one hook table; its pointers start out null.
 */
#include "graphics/graphics_hooks.h"

GraphicsHooks graphics_hooks;
