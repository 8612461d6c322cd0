// What the calendar asks of the floors above it: the build menu and side
// panel brought up to date when a tutorial stage opens buildings, and the
// autosave at the end of a month. The top floor sets them at start-up; a
// null hook does nothing.
#pragma once

struct SimHooks {
    void (*build_menu_refresh)();
    void (*autosave)(const char* name);
};
extern SimHooks sim_hooks;
