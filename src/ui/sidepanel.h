// The side panel right of the map view: its layout by screen width, the
// game's panel (expanded, collapsed and the slide between them), the minimap
// box and the rotation, advisor and empire buttons. Drawn as the background
// of the windows over the map view and every frame by their foregrounds; its
// input runs inside the map view's input step. The editor's panel is
// editor_panel.h, the top bar topbar.h.
#pragma once
#include <array>
#include <cstdint>

#include "city/sim_tick.h"
#include "ui/button.h"
#include "ui/topbar.h"

extern int32_t side_panel_x1;          // left x of the expanded panel
extern int32_t sidepanel_x_collapsed;  // left x of the collapsed panel
extern int32_t sidepanel_collapsed;    // game mode only; the editor always shows the expanded panel
extern int32_t sidepanel_slide_counter;
extern const std::array<int32_t, 47> sidepanel_slide_offsets;
extern int32_t sidepanel_message_count_drawn;
extern int32_t minimap_hovered;

inline constexpr int32_t SIDEPANEL_TOP = 24;
inline constexpr int32_t SIDEPANEL_LOWER_Y = 474;

extern ImageButton sidepanel_top_buttons[2];
extern ImageButton sidepanel_main_buttons[15];
extern TextButton sidepanel_problems_button[1];
extern ImageButton sidepanel_view_buttons[6];
extern ImageButton sidepanel_expand_button[1];
extern ImageButton sidepanel_collapsed_buttons[12];

void sidepanel_set_layout();
// Every panel button (the editor's too) unpressed and unhovered, as at start-up: for a run of
// the program that starts again in the same process (the replay driver).
void sidepanel_buttons_release();
void sidepanel_draw();
// The panel's changing parts, drawn every frame over the map view.
void sidepanel_draw_foreground();
// The city view and then the panel's changing parts, for the windows over the map.
void sidepanel_draw_map_foreground();
void sidepanel_draw_game_buttons();
void sidepanel_draw_overlay_name(int32_t x);
void sidepanel_draw_build_picture(int32_t force, int32_t x);
void sidepanel_draw_minimap(int32_t force);
void sidepanel_draw_message_count(int32_t force);
void window_city_draw_status_texts();
void sidepanel_slide_step();
// The panel's part of the map view's input: non-zero when it took the mouse.
int sidepanel_input();
void minimap_hover_update();
int minimap_click();

// Button callbacks.
void sidepanel_slide_start();
void sidepanel_rotate_click();
void sidepanel_rotate_north_click();
void sidepanel_advisors_click();
void window_advisors_open();
void window_empire_toggle();
void window_empire_open();
void window_empire_close();
void sidepanel_briefing_click();
void sidepanel_undo_click();
void sidepanel_messages_click();
void sidepanel_problems_click();
void sidepanel_help_click();

// Window 2's rows of the window table.
void window_sidepanel_slide_input();
