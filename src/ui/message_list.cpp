/*
 * Brings city messages to the screen as pop-ups, as a scrollable list and as a walk through recent
 * problems. Messages stay in the city_messages array; a pop-up or an opened row copies one entry's
 * data into the message window's variables and then opens that window. The list shows ten rows
 * from city_message_list_scroll on, so a row's entry is the scroll plus its row number. Sorting
 * can move entries and change the scroll limit, so it comes before the list opens, after a
 * deletion and before each step of the walk.
 */
#include "ui/message_list.h"

#include <algorithm>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "figures/formation.h"
#include "cityview/camera.h"
#include "cityview/cityview.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "map/grid.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/frame_clock.h"
#include "shell/mouse.h"
#include "shell/sound.h"
#include "shell/video.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/tooltip.h"
#include "ui/window.h"

int32_t city_message_list_scroll;
int32_t city_message_list_max_scroll;
// While 1, the thumb is drawn at city_message_list_thumb_y, where the mouse left it, and not at
// the place worked out from the scroll. An arrow button sets it back to 0.
int32_t city_message_list_dragging;
int32_t city_message_list_thumb_y;
uint32_t city_message_problems_last_ms;

namespace {

constexpr int32_t KIND_PLACE = 1;
constexpr int32_t KIND_ARMY = 7;
constexpr int32_t THUMB_TRACK = 156;
constexpr uint32_t PROBLEMS_RESTART_MS = 3000;

// x0 and y0 are the corner that the help and close buttons count from; x1 and y1 are the corner of
// the inner list, which the rows and the scroll bar count from.
int32_t list_x0() { return screen_ui_x; }
int32_t list_y0() { return screen_ui_y; }
int32_t list_x1() { return screen_ui_x + 16; }
int32_t list_y1() { return screen_ui_y + 112; }

ImageButton help_button[1] = {
    {16, 342, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 0, city_message_list_help_click, ui_callback_none, 1, 0, 0, 0, 0},
};
ImageButton close_button[1] = {
    {474, 348, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 4, city_message_list_close_click, ui_callback_none, 1, 0, 0, 0, 0},
};
// The 0 and 1 near the end reach the shared callback in button_param1 and tell up from down.
ImageButton scroll_buttons[2] = {
    {448, 0, 39, 26, BUTTON_HELD, IMAGE_GROUP_DIALOG_BUTTONS, 8, city_message_list_scroll_click, ui_callback_none, 1, 0, 0, 0, 0},
    {448, 182, 39, 26, BUTTON_HELD, IMAGE_GROUP_DIALOG_BUTTONS, 12, city_message_list_scroll_click, ui_callback_none, 1, 0, 0, 1, 0},
};

// n arrives in button_param1 and is added to the scroll. The first callback opens the message, the
// second deletes it. Rows are 18 high at steps of 20, leaving a small gap between them.
#define ROW(n) {0, int16_t(20 * (n)), 416, int16_t(20 * (n) + 18), city_message_list_open_row, city_message_list_delete_row, 0, TEXT_BUTTON_PRESS, n, 0}
TextButton row_buttons[MESSAGE_LIST_ROWS] = {ROW(0), ROW(1), ROW(2), ROW(3), ROW(4),
                                             ROW(5), ROW(6), ROW(7), ROW(8), ROW(9)};
#undef ROW

int32_t hovered_row;  // 1-based, 0 none

// The message window shows this entry: its date, parameters and advisor.
void take_entry(int32_t entry) {
    // entry must already be a valid index into city_messages; it is used here without a check.
    CityMessage& m = city_messages[entry];
    m.read = 1;
    city_message_shown = entry;
    city_message_text = city_message_text_index(m.type);
    msgwin_msg_year = m.year;
    msgwin_msg_month = m.month;
    msgwin_msg_param1 = m.param1;
    msgwin_msg_param2 = m.param2;
    msgwin_advisor_link = city_message_advisor_link(m.type);
}

// A pop-up on the map view: shown at once, with its video or its sound.
int show_popup(int32_t entry) {
    // A return of 0 tells the caller that nothing was shown, as another window is up.
    if (ui_window_id != WINDOW_CITY) return 0;
    // Makes the next queued pop-up wait, so that pop-ups don't follow each other at once.
    city_message_popup_cooldown = CITY_MESSAGE_POPUP_WAIT;
    take_entry(entry);
    // The message window takes the screen: no help box stays over it, and the
    // rest starts again under the mouse.
    tooltip_reset_timer();
    const MessageTextEntry& e = msgwin_entry(city_message_text);
    // The video needs both a name in the text entry and a file that can be found; otherwise a
    // fanfare plays, a different one for urgent messages.
    if (e.video_name != 0 && file_exists_or_cd(msgwin_string(e.video_name))) {
        video_request = 1;
    } else {
        sound_effect_play(e.urgent == 1 ? SOUND_EFFECT_FANFARE2 : SOUND_EFFECT_FANFARE);
    }
    msgwin_open(city_message_text, 0);
    return 1;
}

void posted(int32_t entry, int problem) {
    if (ui_window_id == WINDOW_CITY) msgwin_advisor_link = city_message_advisor_link(city_messages[entry].type);
    // A problem redraws the whole window, other messages only the buttons.
    if (problem) ui_redraw = 1;
    ui_buttons_redraw = 1;
}

// Recent problems: a place message of this or the last year, or an army that still stands on the map.
int is_recent_problem(const CityMessage& m) {
    // Type 0 is a free entry. In year 120, messages of 119 and 120 pass; the year limit holds for
    // armies too.
    if (m.type == 0 || m.year < year - 1) return 0;
    const int32_t kind = city_message_kind(m.type);
    // An army message drops out as soon as its army has no position above 0.
    return kind == KIND_PLACE || (kind == KIND_ARMY && formation_enemy_army_position(m.param1) > 0);
}

// Where a message points: an army where it stands now, else its place.
int32_t message_place(const CityMessage& m) {
    return city_message_kind(m.type) == KIND_ARMY ? formation_enemy_army_position(m.param1) : m.param2;
}

void centre_on(int32_t place) {
    // place is an offset into the square map grid. 0 or less means no place, and the camera then
    // stays where it is.
    if (place > 0 && place < MAP_GRID_SIDE * MAP_GRID_SIDE) cityview_centre_on(place);
}

}  // namespace

// The posting code calls the screen through these two hooks and so needs no knowledge of the ui.
void city_message_ui_install() {
    city_message_popup_hook = show_popup;
    city_message_posted_hook = posted;
}

int32_t city_message_advisor_link(int32_t type) {
    if (type == 36 || type == 37) return 1;
    if (type >= 28 && type <= 35) return 4;
    if (type == 49 || type == 50) return 3;
    if (type >= 22 && type <= 27) return 5;
    if (type >= 102 && type <= 104) return 6;
    return 0;
}

void city_message_popup_next() {
    if (ui_window_id != WINDOW_CITY) return;
    // Counts calls made on the city view only; time spent in other windows does not shorten the
    // wait.
    if (city_message_popup_cooldown > 0) {
        city_message_popup_cooldown--;
        return;
    }
    int32_t queued = city_message_queue_take();
    if (!queued) return;
    int32_t entry = city_message_find_queued(queued);
    // The queued message may have no entry in the list by now; then nothing pops up in this frame.
    if (entry < 0) return;
    // Set only while show_popup runs for a queued message, which tells this case from a pop-up
    // shown at posting.
    city_message_popup_flag = 1;
    show_popup(entry);
    city_message_popup_flag = 0;
    ui_buttons_redraw = 1;
}

void city_message_list_sort() {
    city_messages_sort();
    // 14 messages give a limit of 4, so the last page shows entries 4 to 13. With ten or fewer
    // everything fits and the scroll returns to 0. In a longer list the scroll itself is not
    // limited here; callers see to that.
    if (city_message_count > MESSAGE_LIST_ROWS) {
        city_message_list_max_scroll = city_message_count - MESSAGE_LIST_ROWS;
    } else {
        city_message_list_max_scroll = 0;
        city_message_list_scroll = 0;
    }
}

void city_message_list_open() {
    city_message_list_sort();
    // A scroll left from a longer list (another city's) would show free entries.
    city_message_list_scroll = std::clamp(city_message_list_scroll, 0, city_message_list_max_scroll);
    ui_window_id = WINDOW_MESSAGE_LIST;
    ui_redraw = 1;
}

void city_message_cycle_problems() {
    // The walk counts problems in list order, so the list has to be sorted before they are
    // numbered.
    city_message_list_sort();
    int32_t count = 0;
    for (int32_t i = 0; i < CITY_MESSAGE_COUNT - 1; i++) count += is_recent_problem(city_messages[i]);
    city_message_problem_flag = count;
    if (count == 0) {
        city_message_problem_cycle = 0;
        return;
    }
    // Starts over after the last problem, and also when fewer problems remain than were already
    // visited.
    if (city_message_problem_cycle >= count) city_message_problem_cycle = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < CITY_MESSAGE_COUNT - 1; i++) {
        if (!is_recent_problem(city_messages[i])) continue;
        // Skips the problems already visited: with the cycle at 1 the first is passed over, the
        // second is shown and the cycle becomes 2.
        if (n++ < city_message_problem_cycle) continue;
        city_message_problem_cycle++;
        const CityMessage& m = city_messages[i];
        const int32_t place = message_place(m);
        if (city_message_kind(m.type) == KIND_ARMY && place < 1) return;
        centre_on(place);
        window_back_to_city();
        return;
    }
}

void city_message_problems_click() {
    // The time is taken anew at every click, so the 3 seconds run from the last click and not from
    // the start of the walk.
    if (frame_now_ms - city_message_problems_last_ms > PROBLEMS_RESTART_MS) city_message_problem_cycle = 0;
    city_message_problems_last_ms = frame_now_ms;
    city_message_cycle_problems();
}

void city_message_list_draw_background() {
    int32_t x0 = list_x0(), y0 = list_y0(), x1 = list_x1(), y1 = list_y1();
    // The city goes first, as the panel is painted over it.
    cityview_draw_at_camera();
    ui_draw_panel(x0, y0 + 32, 32, 22);
    text_draw_string_centred(TEXT_GROUP_MESSAGE_LIST, 0, x0, y0 + 48, 512, FONT_LARGE_TITLE, 0xFFFF);
    ui_draw_inner_panel(x1, y1, 28, 13);
    if (city_message_count == 0) {
        text_draw_wrapped(TEXT_GROUP_MESSAGE_LIST, 1, x1 + 16, y1 + 80, 400, FONT_NORMAL_PANEL, 0xFFFF);
        return;
    }
    text_draw_string(TEXT_GROUP_MESSAGE_LIST, 2, x1 + 42, y1 - 12, FONT_SMALL, 0);
    text_draw_string(TEXT_GROUP_MESSAGE_LIST, 3, x1 + 180, y1 - 12, FONT_SMALL, 0);
    text_draw_wrapped(TEXT_GROUP_MESSAGE_LIST, 4, x1 + 50, y1 + 220, 415, FONT_NORMAL_BODY, 0);
}

void city_message_list_draw_foreground() {
    int32_t x0 = list_x0(), y0 = list_y0(), x1 = list_x1(), y1 = list_y1();
    ui_buttons_redraw = 1;
    button_image_draw(x0, y0, help_button, 1);
    button_image_draw(x0, y0, close_button, 1);
    int32_t rows = std::min(city_message_count, MESSAGE_LIST_ROWS);
    int32_t icons = image_group_start[IMAGE_GROUP_ARROWS];
    for (int32_t i = 0; i < rows; i++) {
        int32_t index = city_message_list_scroll + i;
        // Stops before reading past the array, should the scroll and the row together lead outside
        // it.
        if (index < 0 || index >= CITY_MESSAGE_COUNT) break;
        const CityMessage& m = city_messages[index];
        int32_t y = y1 + 20 * i;
        // Place messages use the icon pair two further on: 16 unread and 17 read, against 14 and
        // 15 for the others.
        int32_t place = city_message_kind(m.type) == KIND_PLACE ? 2 : 0;
        if (m.read) image_draw(icons + 15 + place, x1 + 12, y + 6);
        else image_draw(icons + 14 + place, x1 + 8, y + 6);
        Font font = hovered_row == i + 1 ? FONT_NORMAL_LINK : FONT_NORMAL_TEXT;
        // Zeroed so that the year is set right behind this row's month name, however long that is.
        text_advance = 0;
        text_draw_string(TEXT_GROUP_MONTHS, std::clamp(int32_t(m.month), 0, 11), x1 + 42, y + 8, font, 0);
        text_draw_year(0, m.year, x1 + 46 + text_advance, y + 8, font, 0);
        const MessageTextEntry& e = msgwin_entry(city_message_text_index(m.type));
        text_draw(msgwin_string(e.title), x1 + 180, y + 8, font, 0);
    }
    // Everything fits on one page, so there are neither arrows nor a thumb.
    if (city_message_list_max_scroll < 1) return;
    button_image_draw(x1, y1, scroll_buttons, 2);
    int32_t max = city_message_list_max_scroll, s = city_message_list_scroll;
    // The scroll as a percentage, then as pixels of a 131-pixel travel: scroll 1 of 4 is 25
    // percent, and 131 * 25 / 100 puts the thumb 32 pixels down.
    int32_t p = s <= 0 ? 0 : s >= max ? 100 : s * 100 / max;
    int32_t t = city_message_list_dragging ? city_message_list_thumb_y : 131 * p / 100;
    image_draw(image_group_start[IMAGE_GROUP_OPENING] + MSGWIN_THUMB_IMAGE, x1 + 457, y1 + 26 + t);
}

void city_message_list_mouse() {
    int32_t x0 = list_x0(), y0 = list_y0(), x1 = list_x1(), y1 = list_y1();
    // Each button that takes the mouse ends the step, so a click is not also used by a row or the
    // scroll bar.
    if (button_image_mouse(x0, y0, help_button, 1)) return;
    if (button_image_mouse(x0, y0, close_button, 1)) return;
    if (city_message_list_max_scroll >= 1 && button_image_mouse(x1, y1, scroll_buttons, 2)) return;
    int32_t rows = std::min(city_message_count, MESSAGE_LIST_ROWS);
    // Only filled rows can light up. The press test below covers all ten, and the open and delete
    // callbacks turn away a row without a message.
    int32_t hovered = button_text_hit(x1, y1 + 4, row_buttons, rows);
    if (hovered != hovered_row) ui_buttons_redraw = 1;
    hovered_row = hovered;
    button_hover_text = hovered;
    if (button_text_mouse(x1, y1 + 4, row_buttons, MESSAGE_LIST_ROWS)) return;
    // A right release here is the end of a row's delete click: the list stays.
    city_message_list_drag();
}

int city_message_list_drag() {
    int32_t x1 = list_x1(), y1 = list_y1();
    // Works while the button is held, not just on the press, so the list follows the mouse. 0
    // means there was nothing to drag.
    if (city_message_list_max_scroll <= 0 || !mouse_left_down) return 0;
    if (mouse_x < x1 + 449 || mouse_x > x1 + 489 || mouse_y < y1 + 26 || mouse_y > y1 + 182) return 0;
    // The mouse height becomes a position on the 156-pixel track, then a percentage of the scroll
    // limit. At y1 + 89, e is 78, which is 50 percent: with a limit of 4 the scroll becomes 2 and
    // the thumb is drawn at 53.
    int32_t e = std::clamp(mouse_y - y1 - 11, 0, THUMB_TRACK);
    city_message_list_scroll = city_message_list_max_scroll * (e * 100 / THUMB_TRACK) / 100;
    city_message_list_dragging = 1;
    city_message_list_thumb_y = std::max(e - 25, 0);
    ui_redraw = 1;
    return 1;
}

void city_message_list_scroll_click() {
    int32_t step = button_param1 == 0 ? -1 : 1;
    city_message_list_scroll = std::clamp(city_message_list_scroll + step, 0, city_message_list_max_scroll);
    // Lets the thumb follow the scroll again; otherwise it would stay where the last drag left it.
    city_message_list_dragging = 0;
    ui_redraw = 1;
}

void city_message_list_open_row() {
    int32_t i = city_message_list_scroll + button_param1;
    city_message_last = city_message_shown = i;
    // Rows below the last message can be pressed too; such a press opens nothing.
    if (i < 0 || i >= city_message_count || i >= CITY_MESSAGE_COUNT) return;
    take_entry(i);
    msgwin_open(city_message_text, 0);
}

void city_message_list_delete_row() {
    int32_t i = city_message_list_scroll + button_param1;
    city_message_last = i;
    if (i < 0 || i >= city_message_count || i >= CITY_MESSAGE_COUNT) return;
    // Type 0 frees the entry. The sort must follow, since it renews the scroll limit.
    city_messages[i].type = 0;
    city_message_list_sort();
    // Keeps the last page filled: at scroll 4 with the limit now down to 3, the list steps back to
    // 3.
    if (city_message_list_scroll >= city_message_list_max_scroll && city_message_list_scroll > 0)
        city_message_list_scroll--;
    ui_redraw = 1;
}

void city_message_list_help_click() { msgwin_open(MESSAGE_RECORD_MESSAGE_LIST_HELP, 0); }
void city_message_list_close_click() { window_back_to_city(); }

void msgwin_goto_place_click() {
    int32_t entry = city_message_shown;
    if (entry >= 0 && entry < CITY_MESSAGE_COUNT) {
        const CityMessage& m = city_messages[entry];
        // An army is shown where it stands now; once it has no position, the place stored in
        // param2 serves instead. For other messages army is 0, so param2 is used directly.
        const int32_t army = city_message_kind(m.type) == KIND_ARMY ? formation_enemy_army_position(m.param1) : 0;
        centre_on(army > 0 ? army : m.param2);
    }
    // Runs for an index outside the list as well: the window closes and the camera stays.
    window_back_to_city();
}

void msgwin_messages_help_click() {
    // The message is closed before the help page opens, so that the close applies to the message
    // and not to the help.
    msgwin_close();
    msgwin_open(MESSAGE_RECORD_MESSAGES_HELP, 0);
}
