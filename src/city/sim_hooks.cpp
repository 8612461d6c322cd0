/*
 * Holds the one hook table; its pointers start out null.
 */
#include "city/sim_hooks.h"

SimHooks sim_hooks;
