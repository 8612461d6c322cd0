#include "app/frame.h"

#include <cassert>

#include "app/savegame.h"
#include "map/building.h"
#include "city/city_update.h"
#include "city/citysound.h"
#include "city/sim_tick.h"
#include "city/victory.h"
#include "cityview/animation.h"
#include "figures/figure_update.h"
#include "info/debug.h"
#include "map/construction.h"
#include "city/map_events.h"
#include "map/undo_tick.h"
#include "platform/clock.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "ui/build_mouse.h"
#include "ui/button.h"
#include "ui/sidepanel.h"
#include "ui/textinput.h"
#include "ui/tooltip.h"
#include "ui/warnings.h"
#include "ui/window.h"
#include "app/window_table.h"

// The ms until the tick gate opens, or -1 while something holds it shut.
static int32_t tick_wait_ms(uint32_t now) {
    int32_t elapsed = frame_elapsed_since(now, frame_last_tick_ms);
    int32_t step = (100 - settings_game_speed) / 10;
    if (step >= 10) return -1;
    if (settings_game_paused == 1) return -1;
    if (ui_window_id == WINDOW_18 || ui_window_id == WINDOW_35) {
        if (tooltip_saved_window != WINDOW_CITY) return -1;
    } else if (ui_window_id >= WINDOW_COUNT || window_pauses_sim[ui_window_id] == 1) {
        return -1;
    }
    if (building_in_progress) return -1;
    if (mouse_edge_scroll) return -1;
    if (step < 0) step = 0;
    int32_t wait = frame_tick_delays[static_cast<size_t>(step)] + 2 - elapsed;
    return wait > 0 ? wait : 0;
}

int frame_ticks_due() {
    uint32_t now = clock_ms();
    if (tick_wait_ms(now) != 0) return 0;
    frame_last_tick_ms = now;
    return 10000;
}

int32_t frame_ms_until_due() {
    uint32_t now = clock_ms();
    int32_t wait = FRAME_PERIOD_MS - frame_elapsed_since(now, frame_now_ms);
    if (wait < 0) wait = 0;
    // A tick due a little after the period takes the frame with it, rather
    // than a frame now and another a few ms later.
    int32_t tick_wait = tick_wait_ms(now);
    if (tick_wait >= 0 && tick_wait <= wait + FRAME_PERIOD_MS / 4) wait = tick_wait;
    // While the view scrolls, each frame the scroll gate opens moves it.
    int32_t scroll = mouse_edge_scroll ? frame_scroll_wait_ms(now) : -1;
    if (scroll >= 0 && scroll < wait) wait = scroll;
    return wait;
}

void sim_tick() {
    rand_next();
    undo_tick();
    if (editor_mode == 0) {
        sim_tick_run();
        city_countdown_tick();
    }
    figure_update_all();
    event_earthquake_tick();
    event_gladiator_revolt_tick();
    event_dated_message_tick();
    victory_check();
}

static const WindowHandlers& handlers_of(uint8_t window) {
    static constexpr WindowHandlers none{};
    return window < WINDOW_COUNT ? window_handlers[window] : none;
}

// A box window paints only itself: the full-screen window it lies over is
// painted again whenever a box opens, closes or gives way to another box, so
// nothing of a closed menu or box stays under it. The menus over the city
// stand for the city: their lists are what must go.
static uint8_t screen_drawn_window = 0xFF;
static uint8_t screen_base_window = WINDOW_CITY;

static void redraw_under_box(uint8_t window) {
    if (window == screen_drawn_window) return;
    screen_drawn_window = window;
    if (ui_redraw == 0) ui_redraw = 1;
    if (window < WINDOW_COUNT && window_is_box[window] == 0) {
        bool menu = window == WINDOW_MENU_DROPDOWN || window == WINDOW_BUILD_MENU || window == WINDOW_OVERLAY_MENU;
        screen_base_window = menu ? static_cast<uint8_t>(WINDOW_CITY) : window;
        return;
    }
    screen_paint_window(screen_base_window);
}

void screen_paint_window(uint8_t window) {
    const WindowHandlers& w = handlers_of(window);
    const uint8_t follows = ui_foreground_follows;
    ui_foreground_follows = w.foreground != nullptr;
    if (w.background) w.background();
    ui_foreground_follows = 0;
    if (w.foreground) w.foreground();
    ui_foreground_follows = follows;
}

void screen_redraw(int force) {
    if (force == 1) ui_redraw = 1;
    uint8_t window = tooltip_id != 0 ? tooltip_saved_window : ui_window_id;
    redraw_under_box(window);
    if (ui_redraw == 0) return;
    ui_foreground_follows = 1;
    if (auto draw = handlers_of(window).background) draw();
    ui_foreground_follows = 0;
    ui_redraw = 0;
}

void screen_draw_foreground() {
    if (auto draw = handlers_of(ui_window_id).foreground) draw();
    // The developer screens lie over the map view and the side panel.
    if (ui_window_id == WINDOW_CITY) debug_city_overlays_draw(editor_mode);
    ui_buttons_redraw = 0;
}

void screen_handle_input() {
    // A window activates its text field again in every frame it wants it.
    textinput_active = 0;
    button_hover_image = 0;
    button_hover_arrow = 0;
    menu_bar_hover = 0;
    ui_hit_x = mouse_x;
    ui_hit_y = mouse_y;
    if (auto handle = handlers_of(ui_window_id).input) handle();
}

// The cursor shape the frame asks for; every shape shows the standard arrow.
static int32_t cursor_shape() {
    if (ui_window_id == WINDOW_LEGION_SELECTED) return 1;
    if (ui_window_id == WINDOW_CITY && build_tool == BUILDING_CLEAR_LAND) return 2;
    return 0;
}

void frame_run() {
    frame_count++;
    frame_now_ms = clock_ms();
    anim_timers_update();
    int32_t n = frame_ticks_due();
    for (int32_t i = 0; i < n; i++) {
        frame_tick_count++;
        sim_tick();
        if (frame_tick_burst == 0) n = 0;
        savegame_autosave_rank();
    }
    mouse_update();
#ifndef NDEBUG
    // Drawing never changes the simulation: a pass that stepped the random
    // generators would make a replay depend on what was drawn.
    // A frame whose drawing started a city (the briefing starts its mission)
    // brings that city's own states.
    uint32_t drawn_a = rand_state_a, drawn_b = rand_state_b;
    const uint32_t replaced_before = rand_states_replaced;
#endif
    screen_redraw(0);
    screen_draw_foreground();
    assert((rand_state_a == drawn_a && rand_state_b == drawn_b) || rand_states_replaced != replaced_before);
    screen_handle_input();
    mouse_clear_clicks();
    tooltip_update();
    tooltip_update_city();
    topbar_draw(0);
    sidepanel_draw_message_count(1);
    warnings_draw();
    if (tooltip_id != 0) {
        tooltip_draw();
        tooltip_clear();
    }
    debug_network_info_draw();
    screen_present(0);
    citysound_tick();
    mouse_set_cursor(cursor_shape());
}
