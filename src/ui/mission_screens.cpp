/*
 * Runs the screens around a mission: the choice between two cities, a timed full-screen picture,
 * the briefing, the won and lost results, and the closing and exit pictures. window_mission_begin
 * leads through the choice, where the step has one, to the picture, whose end opens the briefing.
 * The first briefing draw starts the scenario through a hook, and the start button then enters the
 * city. The briefing shares the message window's text and scroll state, so it resets that state
 * before use. Draw and input functions repeat the same origins and offsets, which have to change
 * together.
 */
#include "ui/mission_screens.h"

#include <algorithm>
#include <cstdio>

#include "map/city_record.h"
#include "city/citysound.h"
#include "city/tutorial.h"
#include "city/victory.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "ui/button.h"
#include "ui/file_dialog.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/rich_text.h"
#include "ui/window.h"
#include "ui/window_frame.h"

int32_t window_picture_mode;
uint32_t window_picture_end_time;
// The window that opens when the picture ends, not the one it was opened from.
int32_t window_picture_saved_window;
// 0 until a marker is clicked, then 1 or 2 for the first or second city; the start button appears
// only when it is not 0.
int32_t mission_choice;
// Cleared by window_mission_begin and set by the first briefing draw, so the start hook runs once
// and not on each redraw.
int32_t briefing_started;
// Set when the start hook returns 0. It hides the start button, changes the text beside it and
// makes mission_start_click do nothing in the briefing.
int32_t briefing_start_refused;
// Stored by window_briefing_draw and read by the foreground and the input, so that draw has to run
// first.
int32_t briefing_x, briefing_y;
// These hooks may be null: each caller tests its pointer and skips the action when none is set.
void (*mission_accept_promotion)();
void (*mission_continue_governing)(int32_t choice);
void (*mission_replay)();
int (*mission_scenario_start)(char* name, size_t size);

// Indexed by campaign step. Steps 0 and 1 name the same mission twice, as there is nothing to
// choose; step 2 offers missions 2 and 3.
const MissionPair mission_pairs[CAMPAIGN_STEPS] = {{0, 0},   {1, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},
                                                   {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 21}};
// 1 for the steps that open the choice screen first; these are the steps whose two missions in
// mission_pairs differ.
const uint8_t mission_choice_flags[CAMPAIGN_STEPS] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Places of the two markers, measured from the screen's UI origin; the first two steps have no
// choice and leave theirs at 0.
const ChoiceSpots mission_choice_spots[CAMPAIGN_STEPS] = {
    {0, 0, 0, 0},         {0, 0, 0, 0},         {292, 182, 353, 232}, {118, 202, 324, 286},
    {549, 285, 224, 121}, {173, 109, 240, 292}, {576, 283, 19, 316},  {97, 240, 156, 59},
    {127, 300, 579, 327}, {103, 35, 410, 109},  {191, 153, 86, 8},    {200, 300, 400, 300}};
// Offset of each step's picture within the campaign-steps image group.
const uint8_t mission_step_pictures[CAMPAIGN_STEPS] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0};

namespace {

constexpr int32_t MARKER_SIZE = 44;
// One more than 21, the highest mission number in mission_pairs.
constexpr int32_t MISSIONS = 22;
// Of the mission-picture group in the kit: defeat, then a picture and a victory
// for each of the 20 missions a career reaches (the single map shares the first).
constexpr int32_t MISSION_PICTURE_COUNT = 41;
constexpr int32_t BRIEFING_REFUSED_TEXT = 28;

// A rank outside the campaign falls back to step 0, so the result can index the step tables
// directly.
int32_t step() { return scenario_rank >= 0 && scenario_rank < CAMPAIGN_STEPS ? scenario_rank : 0; }
// Unlike step(), this takes the nearest valid mission: a number past the end becomes 21.
int32_t mission() { return std::clamp(scenario_mission_index, 0, MISSIONS - 1); }
int campaign() { return scenario_game_type == GAME_TYPE_CAMPAIGN; }

void full_redraw() { ui_redraw = 1; }

void stop_streams() {
    sound_stream_stop(0);
    sound_stream_stop(1);
}

// "wavs\01b.wav" and "wavs\01w.wav" for mission 0.
void narration(char kind) {
    char name[40];
    std::snprintf(name, sizeof name, "wavs\\%02d%c.wav", mission() + 1, kind);
    sound_stream_play(name, 1, 0);
}

// A mission without its own picture in the kit shows the single-map one.
int32_t mission_picture(int32_t offset, int32_t single_map_offset) {
    // Mission 19 has its victory picture at offset 40, the last one. Mission 20 would need 41, so
    // it takes the single-map offset although the campaign is running.
    if (!campaign() || offset >= MISSION_PICTURE_COUNT) offset = single_map_offset;
    return image_group_start[IMAGE_GROUP_MISSION_PICTURES] + offset;
}

ImageButton start_button[1] = {
    {0, 0, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_BUILD_BUTTONS, 56, mission_start_click, ui_callback_none, 1, 0, 0, 1, 0},
};
ImageButton back_button[1] = {
    {0, 0, 31, 20, BUTTON_NORMAL, IMAGE_GROUP_ARROWS, 8, briefing_back_click, ui_callback_none, 1, 0, 0, 0, 0},
};

void won_row_click();
void lost_row_click();
// The rectangles are measured from result_origin. The 0, 1 and 2 near the end of the rows reach
// won_row_click as button_param1.
TextButton won_rows[3] = {
    {32, 112, 416, 132, won_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {32, 144, 416, 164, won_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
    {32, 176, 416, 196, won_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 2, 0},
};
// Stands 112 pixels lower than it is drawn; the input passes py - 112 as the origin, and 208 - 112
// gives the 96 used by the draw.
TextButton lost_row[1] = {
    {64, 208, 384, 228, lost_row_click, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
};
// Number of the row under the mouse counted from 1, or 0 for none; kept from frame to frame to
// notice a change.
int32_t won_hover, lost_hover;

void won_row_click() {
    // The first row simply returns to the city; the other two hand their number, 1 or 2, to the
    // hook.
    if (button_param1 == 0) {
        ui_window_id = WINDOW_CITY;
        full_redraw();
    } else if (mission_continue_governing) {
        mission_continue_governing(button_param1);
    }
}

void lost_row_click() {
    if (mission_replay) mission_replay();
}

// The first two campaign steps offer only the first row. Draw and input both use this count, so a
// hidden row cannot be clicked.
int won_rows_shown() { return campaign() && step() < 2 ? 1 : 3; }

void set_place(ImageButton* b, int32_t x, int32_t y) {
    b->x = int16_t(x);
    b->y = int16_t(y);
}

// The right and lower edges are outside: a marker at x covers x to x + 43.
int inside_marker(int32_t x, int32_t y) {
    return mouse_x >= x && mouse_x < x + MARKER_SIZE && mouse_y >= y && mouse_y < y + MARKER_SIZE;
}

// The goal boxes take the next free place in this order.
struct GoalPlace { int16_t x, y; };
constexpr GoalPlace goal_places[5] = {{32, 95}, {288, 95}, {32, 117}, {288, 117}, {288, 73}};

}  // namespace

// The flags are tested in order and the first stage not yet done gives the text number. Step 0
// yields 17 to 20 and any other step 21 to 25, so the caller asks only on the first two steps.
int32_t briefing_tutorial_hint() {
    if (step() == 0) {
        // The first stage lasts until the first fire or the first riot, as the build menu's does.
        if (!tutorial_fire_done && !tutorial_riot_done) return 17;
        if (!tutorial_collapse_done) return 18;
        return tutorial_population_goal_done ? 20 : 19;
    }
    if (!tutorial_granary_done) return 21;
    if (!tutorial_population_250_done) return 22;
    if (!tutorial_population_450_done) return 23;
    return tutorial_pottery_done ? 25 : 24;
}

namespace {

void draw_goals(int32_t bx, int32_t by) {
    const ScenarioSettings& s = scenario_settings;
    struct Goal { int enabled; int32_t label, value; };
    const Goal goals[5] = {{s.population_goal_enabled != 0, 11, s.population_goal},
                           {s.rating_goal_enabled[0] != 0, 12, s.rating_goal[0]},
                           {s.rating_goal_enabled[1] != 0, 13, s.rating_goal[1]},
                           {s.rating_goal_enabled[2] != 0, 14, s.rating_goal[2]},
                           {s.rating_goal_enabled[3] != 0, 15, s.rating_goal[3]}};
    // Advances only for enabled goals, so the boxes close up: if only the first and third goals
    // are on, the third takes the second place.
    int32_t place = 0;
    for (const Goal& g : goals) {
        if (!g.enabled || place >= 5) continue;
        const GoalPlace p = goal_places[place++];
        ui_draw_bar_row(6, bx + p.x, by + p.y, 15, 1, 1);
        // Zeroed so that the number can be set right after its own label, however long that is.
        text_advance = 0;
        text_draw_string(TEXT_GROUP_MISSIONS, g.label, bx + p.x + 6, by + p.y + 3, FONT_NORMAL_LINK, 0);
        text_draw_number(g.value, '@', " ", bx + p.x + 6 + text_advance + 2, by + p.y + 3, FONT_NORMAL_LINK, 0);
    }
    // The hint's bar starts at the third goal place and, being 31 steps wide, covers the fourth as
    // well; it is drawn last and hides boxes there.
    if (campaign() && step() <= 1) {
        ui_draw_bar_row(6, bx + 32, by + 117, 31, 1, 1);
        text_draw_string(TEXT_GROUP_MISSIONS, briefing_tutorial_hint(), bx + 38, by + 120, FONT_NORMAL_LINK, 0);
    }
}

void result_origin(int32_t* px, int32_t* py) {
    *px = screen_ui_x + 48;
    *py = screen_ui_y + 128;
}

void draw_result_value(int32_t label, int32_t value, int32_t x, int32_t y) {
    text_advance = 0;
    text_draw_string(TEXT_GROUP_MISSION_VALUES, label, x, y, FONT_NORMAL_BODY, 0);
    text_draw_number(value, '@', " ", x + text_advance + 4, y, FONT_NORMAL_BODY, 0);
}

}  // namespace

// A step outside the campaign gives the first mission of step 0.
int32_t mission_pair_first(int32_t s) { return mission_pairs[s >= 0 && s < CAMPAIGN_STEPS ? s : 0].first; }

// Centres a picture of 1024 by 768 on the screen. At 800 by 600 the view starts at 112, 84; on a
// screen 1280 wide it starts at -128.
void mission_picture_view() {
    image_view_x = (1024 - screen_width) / 2;
    image_view_y = (768 - screen_height) / 2;
    image_view_width = screen_width;
    image_view_height = screen_height;
}

void window_mission_begin() {
    // On a step with a choice this function runs twice: first it opens the choice screen, and when
    // called from that screen it goes on to the picture. The early return leaves the redraw to the
    // caller.
    if (ui_window_id != WINDOW_MISSION_CHOICE && mission_choice_flags[step()]) {
        ui_window_id = WINDOW_MISSION_CHOICE;
        mission_choice = 0;
        return;
    }
    window_picture_start(PICTURE_MISSION, WINDOW_BRIEFING, MISSION_PICTURE_MS);
    briefing_started = 0;
    briefing_start_refused = 0;
    msgwin_scroll = 0;
    // Zero makes the briefing measure its text again; the count left by another record would give
    // a wrong scroll range.
    msgwin_line_count = 0;
    msgwin_message = scenario_mission_index + BRIEFING_RECORD_BASE;
}

void window_picture_start(int32_t mode, int32_t next_window, int32_t duration_ms) {
    window_picture_mode = mode;
    window_picture_end_time = frame_now_ms + uint32_t(duration_ms);
    window_picture_saved_window = next_window;
    ui_window_id = WINDOW_PICTURE;
    full_redraw();
}

// A right click ends the picture early. If the clock is 21 ms short of an end time that lies past
// the wrap, the signed difference is still -21 and the picture stays.
void window_picture_tick() {
    // Unsigned difference: the clock may wrap during the picture.
    if (mouse_right_released || int32_t(frame_now_ms - window_picture_end_time) >= 0) {
        ui_window_id = uint8_t(window_picture_saved_window);
        full_redraw();
    }
}

// Drawing also starts the narration, after stopping both streams, so a repeated draw begins it
// again. The defeat picture leaves the sound alone.
void window_picture_draw() {
    mission_picture_view();
    const int32_t m = mission();
    if (window_picture_mode == PICTURE_MISSION) {
        stop_streams();
        // After the defeat picture at 0 each mission has two: mission 3 uses 7 here and 8 for its
        // victory.
        image_draw(mission_picture(2 * m + 1, 1), 0, 0);
        if (campaign()) narration('b');
    } else if (window_picture_mode == PICTURE_DEFEAT) {
        image_draw(image_group_start[IMAGE_GROUP_MISSION_PICTURES], 0, 0);
    } else {
        stop_streams();
        image_draw(mission_picture(2 * m + 2, 2), 0, 0);
        if (campaign()) narration('w');
    }
}

// Shared by several windows; ui_window_id decides what a start means. From the player name and the
// mission choice it only moves on to the next screen, and from the others it enters the city.
void mission_start_click() {
    button_hover_image = 0;
    button_hover_text = 0;
    if (ui_window_id == WINDOW_PLAYER_NAME || ui_window_id == WINDOW_MISSION_CHOICE) {
        window_mission_begin();
        full_redraw();
        return;
    }
    // A mission whose city was never loaded must not run.
    if (briefing_start_refused && ui_window_id == WINDOW_BRIEFING) return;
    sound_stream_stop(1);
    // The map list has no briefing to start the scenario, so the hook is called here; the other
    // windows only reset the city's music.
    if (ui_window_id == WINDOW_MAP_LIST) {
        if (mission_scenario_start) mission_scenario_start(mapfile_name_field, sizeof mapfile_name_field);
    } else {
        citysound_music_reset();
    }
    ui_window_id = WINDOW_CITY;
    full_redraw();
}

void briefing_back_click() {
    // Only the briefing goes back to the choice, and its narration on stream 1 is stopped with it.
    // From another window the click just redraws.
    if (ui_window_id == WINDOW_BRIEFING) {
        ui_window_id = WINDOW_MISSION_CHOICE;
        sound_stream_stop(1);
    }
    full_redraw();
}

void window_mission_choice_draw_background() {
    const int32_t bx = screen_ui_x, by = screen_ui_y, s = step();
    mission_picture_view();
    image_draw(image_group_start[IMAGE_GROUP_CAMPAIGN_PICTURE], 0, 0);
    image_draw(image_group_start[IMAGE_GROUP_CAMPAIGN_STEPS] + mission_step_pictures[s], bx, by);
    text_draw_string(TEXT_GROUP_MISSION_CHOICE, 3 * s + 1, bx + 20, by + 410, FONT_LARGE_TITLE, 0);
    // Each step has three texts in a row: title, first city, second city. Step 4 has its title at
    // 13 and the cities at 14 and 15; with nothing chosen yet, item 0 is shown.
    const int32_t item = mission_choice ? 3 * s + 1 + mission_choice : 0;
    text_draw_wrapped(TEXT_GROUP_MISSION_CHOICE, item, bx + 20, by + 440, 560, FONT_NORMAL_BODY, 0);
}

void window_mission_choice_draw() {
    const int32_t bx = screen_ui_x, by = screen_ui_y;
    const ChoiceSpots& spot = mission_choice_spots[step()];
    if (mission_choice) {
        set_place(start_button, bx + 580, by + 410);
        button_image_draw(0, 0, start_button, 1);
    }
    const int32_t marker = image_group_start[IMAGE_GROUP_MISSION_CHOICE];
    // The marker is drawn 4 pixels up and left of its spot, and the mouse test subtracts the same
    // 4.
    const int32_t xs[2] = {bx + spot.x1 - 4, bx + spot.x2 - 4}, ys[2] = {by + spot.y1 - 4, by + spot.y2 - 4};
    for (int32_t i = 0; i < 2; i++) {
        const int hovered = inside_marker(xs[i], ys[i]);
        const int chosen = mission_choice == i + 1;
        // Hovering shows image 1 whether or not the marker is chosen; away from the mouse a chosen
        // one shows 2 and the other 0.
        image_draw(marker + (chosen ? (hovered ? 1 : 2) : hovered), xs[i], ys[i]);
    }
}

// Returns 1 when a marker was clicked. The mission number is written at once, so the start button
// needs only to move on; clicking the other marker replaces it.
int window_mission_choice_mouse() {
    if (!mouse_left_released) return 0;
    const int32_t bx = screen_ui_x, by = screen_ui_y;
    const ChoiceSpots& spot = mission_choice_spots[step()];
    const MissionPair& pair = mission_pairs[step()];
    if (inside_marker(bx + spot.x1 - 4, by + spot.y1 - 4)) {
        scenario_mission_index = pair.first;
        mission_choice = 1;
        sound_stream_play("wavs\\Fanfare_Nu1.wav", 1, 0);
    } else if (inside_marker(bx + spot.x2 - 4, by + spot.y2 - 4)) {
        scenario_mission_index = pair.second;
        mission_choice = 2;
        sound_stream_play("wavs\\Fanfare_Nu5.wav", 1, 0);
    } else {
        return 0;
    }
    full_redraw();
    return 1;
}

void window_mission_choice_input() {
    if (mouse_right_released) {
        // A right click goes on without the start button and keeps whatever mission number is set,
        // even if no marker was clicked.
        window_mission_begin();
        full_redraw();
        return;
    }
    if (mission_choice) {
        set_place(start_button, screen_ui_x + 580, screen_ui_y + 410);
        if (button_image_mouse(0, 0, start_button, 1)) return;
    }
    window_mission_choice_mouse();
}

void window_briefing_draw() {
    // The scenario is started from the first draw, before any text is shown, because the result
    // decides between the start text and the refusal.
    if (!briefing_started) {
        briefing_started = 1;
        if (mission_scenario_start && !mission_scenario_start(mapfile_name_field, sizeof mapfile_name_field))
            briefing_start_refused = 1;
        // The start hook may have gone straight to the city; the briefing must then not be painted
        // over it.
        if (ui_window_id == WINDOW_CITY) return;
    }
    // Read again after the hook has run, so the text matches the mission number that holds now.
    msgwin_message = scenario_mission_index + BRIEFING_RECORD_BASE;
    const MessageTextEntry& e = msgwin_entry(msgwin_message);
    const int32_t bx = briefing_x = screen_ui_x + 16, by = briefing_y = screen_ui_y + 32;
    mission_picture_view();
    ui_draw_panel(bx, by, 38, 27);
    text_draw(msgwin_string(e.title), bx + 16, by + 16, FONT_LARGE_TITLE, 0);
    text_draw(msgwin_string(e.subtitle), bx + 16, by + 46, FONT_NORMAL_BODY, 0);
    if (briefing_start_refused) {
        const int32_t right = bx + 590;
        // The text's width is subtracted so that it ends at bx + 590 whatever its length.
        text_draw_string(TEXT_GROUP_MISSIONS, BRIEFING_REFUSED_TEXT,
                         right - text_string_width(TEXT_GROUP_MISSIONS, BRIEFING_REFUSED_TEXT, FONT_NORMAL_BODY),
                         by + 401, FONT_NORMAL_BODY, 0);
    } else {
        text_draw_string(TEXT_GROUP_MISSIONS, 7, bx + 360, by + 401, FONT_NORMAL_BODY, 0);
    }
    // Steps 0 and 1 have no choice screen to go back to, so the label, the button and its input
    // are all limited to step 2 and later.
    if (ui_window_id == WINDOW_BRIEFING && step() >= 2)
        text_draw_string(TEXT_GROUP_TITLE, 4, bx + 50, by + 403, FONT_NORMAL_BODY, 0);
    ui_draw_inner_panel(bx + 16, by + 64, 33, 5);
    text_draw_string(TEXT_GROUP_MISSIONS, 10, bx + 32, by + 72, FONT_NORMAL_TEXT, 0);
    window_open_anim[6] = 100;
    draw_goals(bx, by);

    ui_draw_inner_panel(bx + 16, by + 152, 33, 15);
    // These values serve the shared arrows and thumb, not the text, which starts at bx + 32. With
    // a width of 31 steps they put the right edge at bx + 48 + 496 = bx + 544, where the arrows
    // stand.
    msgwin_text_x = bx + 48;
    msgwin_text_top = by + 152;
    msgwin_text_rows = 15;
    msgwin_visible_lines = 14;
    msgwin_text_width = 31;
    const char* body = msgwin_string(e.body);
    if (msgwin_line_count == 0) {
        msgwin_draw_rich_text(body, bx + 32, by + 168, 480, 1);
        // With 20 lines and 14 visible the text scrolls by 6; a shorter body gives 0, which hides
        // the arrows and the thumb.
        msgwin_max_scroll = std::max(msgwin_line_count - msgwin_visible_lines, 0);
    }
    // The clip is 3 pixels inside the panel, which runs from bx + 16 to bx + 544 and from by + 152
    // to by + 392. It has to be reset afterwards, or later drawing would be cut to it.
    screen_clip_left = bx + 19;
    screen_clip_right = bx + 541;
    screen_clip_top = by + 155;
    screen_clip_bottom = by + 389;
    msgwin_draw_rich_text(body, bx + 32, by + 164, 496, 0);
    ui_clip_reset();
}

void window_briefing_draw_foreground() {
    const int32_t bx = briefing_x, by = briefing_y;
    msgwin_briefing_scroll_draw(bx, by);
    set_place(start_button, bx + 500, by + 394);
    if (!briefing_start_refused) button_image_draw(0, 0, start_button, 1);
    if (ui_window_id == WINDOW_BRIEFING && step() >= 2) {
        set_place(back_button, bx + 10, by + 396);
        button_image_draw(0, 0, back_button, 1);
    }
}

// The start button is not even tested after a refusal. A button that takes the mouse ends the
// call, so one click cannot also move the text.
void window_briefing_input() {
    const int32_t bx = briefing_x, by = briefing_y;
    set_place(start_button, bx + 500, by + 394);
    if (!briefing_start_refused && button_image_mouse(0, 0, start_button, 1)) return;
    if (ui_window_id == WINDOW_BRIEFING && step() >= 2) {
        set_place(back_button, bx + 10, by + 396);
        if (button_image_mouse(0, 0, back_button, 1)) return;
    }
    msgwin_briefing_scroll_mouse(bx, by);
}

void window_mission_won_draw() {
    int32_t px, py;
    result_origin(&px, &py);
    mission_picture_view();
    ui_draw_panel(px, py, 34, 15);
    // From campaign step 10 on the panel shows the player's name and a closing text in place of
    // the next rank.
    if (campaign() && step() >= 10) {
        text_draw_centred(settings_player_name, px, py + 16, 512, FONT_LARGE_TITLE, 0);
        text_draw_wrapped(TEXT_GROUP_MISSIONS, 26, px + 16, py + 47, 480, FONT_NORMAL_BODY, 0);
        return;
    }
    text_draw_string_centred(TEXT_GROUP_MISSIONS, 0, px, py + 16, 544, FONT_LARGE_TITLE, 0);
    text_draw_string(TEXT_GROUP_MISSIONS, 2, px, py + 47, FONT_NORMAL_BODY, 0);
    const int32_t rank = std::clamp(city_current_record().player_rank, 0, 9);
    // Names the rank above the current one: rank 3 shows 4, and rank 9 stays at 9 because there is
    // none higher.
    text_draw_string(TEXT_GROUP_RANKS, rank + 1 <= 9 ? rank + 1 : 9, px, py + 66, FONT_LARGE_TITLE, 0);
}

void window_mission_won_draw_buttons() {
    int32_t px, py;
    result_origin(&px, &py);
    const int32_t rows = won_rows_shown();
    for (int32_t i = 0; i < rows; i++) {
        // Same places as the rectangles in won_rows: 112, 144 and 176 below the origin.
        const int32_t y = py + 112 + 32 * i;
        const int32_t style = won_hover == i + 1 ? 1 : 0;
        ui_draw_menu_row(6, px + 32, y, 30, style);
        // The rows use texts 3, 4 and 5; from campaign step 10 on the first row changes to 27.
        const int32_t item = i == 0 && campaign() && step() >= 10 ? 27 : 3 + i;
        text_draw_string_centred(TEXT_GROUP_MISSIONS, item, px + 32, y + 6, 480, FONT_NORMAL_PANEL, ui_menu_row_ink(style));
    }
}

void window_mission_won_input() {
    int32_t px, py;
    result_origin(&px, &py);
    const int32_t hover = button_text_hit(px, py, won_rows, won_rows_shown());
    // The buttons are redrawn only when the row under the mouse changes.
    if (hover != won_hover) ui_buttons_redraw = 1;
    won_hover = button_hover_text = hover;
    button_text_mouse(px, py, won_rows, won_rows_shown());
}

void window_mission_end_draw() {
    int32_t px, py;
    result_origin(&px, &py);
    mission_picture_view();
    if (mission_result_won == 1) {
        ui_draw_panel(px, py, 34, 18);
        text_draw_string_centred(TEXT_GROUP_MISSIONS, 0, px, py + 16, 544, FONT_LARGE_TITLE, 0);
        ui_draw_inner_panel(px + 16, py + 43, 32, 9);
        // A single map has no text by mission number and uses item 20.
        text_draw_wrapped(TEXT_GROUP_MISSION_WON, campaign() ? mission() : 20, px + 22, py + 51, 506, FONT_NORMAL_TEXT,
                          0);
        const CityRecord& c = city_current_record();
        draw_result_value(0, c.rating_culture, px + 16, py + 190);
        draw_result_value(1, c.rating_prosperity, px + 258, py + 190);
        draw_result_value(2, c.rating_peace, px + 16, py + 210);
        draw_result_value(3, c.rating_favour, px + 258, py + 210);
        draw_result_value(4, c.population, px + 16, py + 230);
        draw_result_value(5, c.treasury, px + 258, py + 230);
        text_draw_string_centred(TEXT_GROUP_TITLE, 1, px + 16, py + 260, 512, FONT_NORMAL_BODY, 0);
        return;
    }
    // The lost panel stands 112 pixels higher than the won one, and its row and the input follow
    // the same shift.
    ui_draw_panel(px, py - 112, 34, 16);
    text_draw_string_centred(TEXT_GROUP_MISSIONS, 1, px, py - 96, 544, FONT_LARGE_TITLE, 0);
    text_draw_wrapped(TEXT_GROUP_MISSIONS, 16, px + 16, py - 56, 496, FONT_NORMAL_BODY, 0);
}

void window_mission_end_draw_buttons() {
    if (mission_result_won == 1) return;
    int32_t px, py;
    result_origin(&px, &py);
    const int32_t style = lost_hover ? 1 : 0;
    ui_draw_menu_row(6, px + 32, py + 96, 30, style);
    text_draw_string_centred(TEXT_GROUP_MISSIONS, 6, px + 32, py + 102, 480, FONT_NORMAL_PANEL, ui_menu_row_ink(style));
}

// A won result has no buttons and waits for a right click, which stops the sound before the hook
// takes over. A lost one has the single replay row.
void window_mission_end_input() {
    if (mission_result_won == 1) {
        if (!mouse_right_released) return;
        stop_streams();
        if (mission_accept_promotion) mission_accept_promotion();
        return;
    }
    int32_t px, py;
    result_origin(&px, &py);
    const int32_t hover = button_text_hit(px, py - 112, lost_row, 1);
    if (hover != lost_hover) ui_buttons_redraw = 1;
    lost_hover = button_hover_text = hover;
    button_text_mouse(px, py - 112, lost_row, 1);
}

// Has no screen of its own: the first input call replaces it with the victory picture, which then
// opens the result.
void window_victory_transition_input() { window_picture_start(PICTURE_WON, WINDOW_MISSION_END, MISSION_PICTURE_MS); }

void window_58_draw() {
    const int32_t x0 = screen_ui_x, y0 = screen_ui_y;
    image_draw(image_group_start[IMAGE_GROUP_CLOSING_PICTURE], 0, 0);
    // The panel is 448 pixels wide from x0 + 96; the texts, 384 wide from x0 + 128, keep 32 pixels
    // free on both sides.
    ui_draw_panel(x0 + 96, y0 + 160, 28, 10);
    text_draw_string_centred(TEXT_GROUP_MISSIONS, 8, x0 + 128, y0 + 184, 384, FONT_LARGE_TITLE, 0);
    text_draw_wrapped(TEXT_GROUP_MISSIONS, 9, x0 + 128, y0 + 240, 384, FONT_NORMAL_BODY, 0);
}

void window_exit_picture_draw() {
    static constexpr int32_t groups[3] = {IMAGE_GROUP_EXIT_PICTURE_1, IMAGE_GROUP_EXIT_PICTURE_2,
                                          IMAGE_GROUP_EXIT_PICTURE_3};
    // Window numbers outside the three exit pictures take the nearest one, so the group table is
    // not read past its end.
    const int32_t n = std::clamp<int32_t>(ui_window_id - WINDOW_EXIT_PICTURE_1, 0, 2);
    // The picture is placed at the UI origin, so the area around it on a larger screen has to be
    // cleared first.
    screen_clear();
    image_draw(image_group_start[groups[n]], screen_ui_x, screen_ui_y);
}
