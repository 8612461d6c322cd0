// Tooltips: small framed boxes beside the mouse, decided afresh every frame.
// Help texts of the control under a resting mouse (kind 0), the phrase that
// rates the tile under the mouse in an overlay view (kind 1) and the city's
// statistics over the senate (kind 2). Updated and drawn by the frame driver
// on top of each finished frame; nothing under a box is saved.
#pragma once
#include <cstdint>

inline constexpr int32_t TEXT_HELP_STATISTICS_FIRST = 148;  // five labels of TEXT_GROUP_HELP
inline constexpr uint32_t TOOLTIP_REST_MS = 150;
inline constexpr int32_t TOOLTIP_TEXT_BYTES = 160;

enum TooltipKind : int32_t {
    TOOLTIP_HELP = 0,
    TOOLTIP_TILE = 1,
    TOOLTIP_STATISTICS = 2,
};

extern int32_t tooltip_id;  // kind 0: the help text's entry; 1 for kinds 1 and 2; 0 none
extern int32_t tooltip_kind;
extern uint32_t tooltip_rest_since;
extern uint8_t tooltip_saved_window;
extern int32_t tooltip_box_x, tooltip_box_y, tooltip_box_width, tooltip_box_height;
extern char tooltip_text[TOOLTIP_TEXT_BYTES];

// 1 when a help box or the statistics box was started this frame.
int tooltip_update();
// 1 when a tile box was started this frame.
int tooltip_update_city();
void tooltip_draw();
void tooltip_draw_tile_info();
void tooltip_draw_statistics();
// Ends the pending box (asking for the redraw that removes it); 1 when there was one.
int tooltip_clear();
// Restarts the rest timer and drops the pending box: something else takes the screen.
void tooltip_reset_timer();

// The phrase of text group 66 for the tile in the overlay; -1 when no box is
// shown. For the tax overlay *number is the amount shown before it, else -1.
int32_t tooltip_tile_phrase(int32_t overlay, int32_t grid_offset, int32_t* number);
// Lays the text out at width; returns the line count.
int32_t tooltip_line_count(const char* text, int32_t width);
// The goods icon under the mouse in the trade prices dialog: resource 1..15, or 0.
int32_t tooltip_price_icon_hit();
// The goods icon under the mouse in the empire window's trade panel: resource
// 1..15, or 0 (also when the selected city is not a trade city).
int32_t tooltip_empire_icon_hit();
