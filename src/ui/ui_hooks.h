// What the ui's widgets and menus ask of the floors above them: the redraw
// of the current window, the replay of a scenario, the window table, the
// information and advisors windows and the empire window's goods. The top
// floor sets them at start-up; a null hook does nothing.
#pragma once
#include <cstddef>
#include <cstdint>

struct UiHooks {
    void (*screen_redraw)(int force);
    int (*scenario_start)(char* name, size_t size);
    // Whether a window has handlers in the window table.
    int (*window_built)(uint8_t window);
    // The information window on the tile under the mouse; 1 when it opened.
    int (*info_window_open)();
    // The kind of the open information window (INFO_SHOWN_*) and the type of
    // the building it shows, for the tooltips.
    int32_t (*info_window_shown)(int32_t* building_type);
    // The advisors window on the page in button_param1, or on the page chosen last.
    void (*advisor_open)();
    void (*advisor_open_last)();
    // The advisor page the advisors window shows (the tooltips' rows follow it).
    int32_t (*advisor_shown)();
    // The good (1..15) whose box the empire window's trade panel shows at a
    // screen point, 0 none.
    int32_t (*empire_goods_at)(int32_t x, int32_t y);
    // The editor's empire window is entered: its builder starts on its first view.
    void (*empire_editor_opened)();
    // A whole window painted as its full redraw paints it, for what lies over it.
    void (*window_paint)(uint8_t window);
};
extern UiHooks ui_hooks;
inline constexpr int32_t INFO_SHOWN_BUILDING = 2;
inline constexpr int32_t INFO_SHOWN_LEGION = 4;

void ui_screen_redraw(int force);
