/*
 * Keeps the warning boxes over the city in a fixed set of slots. warning_show copies a text into
 * the first free slot; warnings_draw paints the active slots each frame, advances their opening
 * animation and frees them when their time is up. Slot i shares window_open_anim entry 9 + i with
 * the window frame code. warnings_reset gives the slots their positions, so it has to run before a
 * box is drawn.
 */
#include "ui/warnings.h"

#include <cstring>

#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "city/tutorial.h"
#include "map/grid.h"
#include "shell/display.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "ui/window.h"
#include "ui/window_frame.h"

std::array<WarningSlot, WARNING_SLOTS> warning_slots;
int32_t warning_count;
int32_t warning_shown;
int32_t warning_last_type;
int32_t warning_show_count;

namespace {

constexpr std::array<int16_t, WARNING_SLOTS> slot_rows = {30, 55, 80, 105, 130};
constexpr int32_t FIRST_ANIM_SLOT = 9;
constexpr int32_t IMAGE_ORNAMENT = 15;

// Up to a text width of 300 the box keeps at least 100 pixels spare: 200 gives 300, 201 gives 400.
// Wider texts all get 460, the width at which warnings_draw leaves out the ornaments.
int16_t box_width_for(int32_t text_width) {
    if (text_width <= 100) return 200;
    if (text_width <= 200) return 300;
    if (text_width <= 300) return 400;
    return 460;
}

}  // namespace

void warning_show(int32_t type) {
    // Recorded before any test, so suppressed, unknown and dropped warnings count too.
    warning_last_type = type;
    warning_show_count++;
    if (!settings_warnings_on || (type == WARNING_CANNOT_BUILD_HERE && editor_mode)) return;
    if (type < WARNING_ORIENTATION || type > WARNING_TYPE_LAST) {
        log_line("ERR:Unknown warning ", nullptr, log_number(type));
        return;
    }
    // With no free slot the loop ends without a box, and warning_shown stays unchanged.
    for (int i = 0; i < WARNING_SLOTS; i++) {
        WarningSlot& w = warning_slots[static_cast<size_t>(i)];
        if (w.active) continue;
        w.active = 1;
        // Restarts the opening animation, which may still hold the value of the slot's previous
        // box.
        window_open_anim[FIRST_ANIM_SLOT + i] = 0;
        if (type == WARNING_ORIENTATION) text_select(TEXT_GROUP_ORIENTATIONS, map_geometry.map_rotation);
        else text_select(TEXT_GROUP_WARNINGS, type - 2);
        warning_shown = 1;
        w.type = static_cast<int16_t>(type);
        const char* text = text_current ? text_current : "";
        w.box_width = box_width_for(text_width(text, FONT_NORMAL_BODY));
        // The copy keeps the box's terminator whatever the length of the text.
        size_t n = strnlen(text, sizeof w.text - 1);
        std::memset(w.text, 0, sizeof w.text);
        std::memcpy(w.text, text, n);
        w.text_length = static_cast<int16_t>(n);
        w.time_shown = static_cast<int32_t>(frame_now_ms);
        return;
    }
}

void warnings_reset() {
    for (int i = 0; i < WARNING_SLOTS; i++) {
        WarningSlot& w = warning_slots[static_cast<size_t>(i)];
        // x is the centre line of the box, not its left edge: at width 800 it is 310, and a box
        // 300 wide starts at 161.
        w.x = static_cast<int16_t>((screen_width - 180) / 2);
        w.y = slot_rows[static_cast<size_t>(i)];
        w.active = 0;
        window_open_anim[FIRST_ANIM_SLOT + i] = 0;
    }
    warning_last_type = 0;
    warning_show_count = 0;
}

void warnings_draw() {
    // In any other window this runs on each draw, so boxes do not reappear on return to the city.
    if (ui_window_id != WINDOW_CITY && ui_window_id != WINDOW_18) warnings_reset();
    warning_count = 0;
    for (int i = 0; i < WARNING_SLOTS; i++) {
        WarningSlot& w = warning_slots[static_cast<size_t>(i)];
        if (!w.active) continue;
        warning_count++;
        const int32_t y = w.y + (settings_game_paused ? 70 : 0);
        const int32_t a = FIRST_ANIM_SLOT + i;
        const int32_t left = w.x - w.box_width / 2 + 1;
        ui_draw_bar_row(a, left, y, w.box_width / 16 + 1, 0, 0);
        // Ornaments and text wait until the frame has opened far enough to hold them.
        if (window_open_anim[a] > 40) {
            if (w.box_width < 460) {
                const int32_t id = image_group_start[IMAGE_GROUP_MESSAGE_ORNAMENTS] + IMAGE_ORNAMENT;
                image_draw(id, w.x - w.box_width / 2 + 2, y + 2);
                image_draw(id, w.x + w.box_width / 2 - 30, y + 2);
            }
            text_draw_centred(w.text, left, y + 4, w.box_width, FONT_SMALL, 0);
        }
        ui_anim_tick(a);
        window_open_anim[a] += 4;
        // Unsigned subtraction keeps the age right when the millisecond clock wraps. The freed
        // slot was still drawn this frame and can be taken by the next warning_show.
        if (frame_now_ms - static_cast<uint32_t>(w.time_shown) > WARNING_SHOW_MS) w.active = 0;
    }
}

// Returns 1 after posting the reason. In a campaign, rank 0 is always locked, rank 1 until
// tutorial_population_250_done is set; higher ranks and other game types are not.
int warning_campaign_locked() {
    if (scenario_game_type != GAME_TYPE_CAMPAIGN) return 0;
    if (scenario_rank == 0) {
        warning_show(WARNING_LOCKED_MISSION1);
        return 1;
    }
    if (scenario_rank == 1 && !tutorial_population_250_done) {
        warning_show(WARNING_LOCKED_MISSION2);
        return 1;
    }
    return 0;
}
