/*
 * Defines the one shared hook table; static storage starts every hook null.
 */
#include "shell/shell_hooks.h"

ShellHooks shell_hooks;
