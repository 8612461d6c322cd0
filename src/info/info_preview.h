// The developers' preview of the information windows: any window by its
// preview number 1..84, in one of three test variants, on the building the
// open window shows, with operations that step its test values and replay a
// figure's phrase. Nothing in the program calls it; a developer build binds it.
// The shown building's record is kept when the preview begins and put back
// when it ends, so a preview leaves the city as it found it.
#pragma once
#include <cstdint>

inline constexpr int32_t INFO_PREVIEW_COUNT = 84;
inline constexpr int32_t INFO_PREVIEW_PHRASES = 66;

// What a preview number shows (kind of InfoKind; a building type or a
// terrain kind; the storage orders page).
struct InfoPreviewEntry {
    int32_t kind;
    int32_t type;
    int32_t terrain_kind;
    int32_t orders_page;
};
// The entry of a number; the empty window's entry outside 1..84.
InfoPreviewEntry info_preview_entry(int32_t number);

extern int32_t info_preview_number;   // 0 while no preview runs
extern int32_t info_preview_variant;  // 1..3
extern int32_t info_preview_phrase;   // 1..66

// Shows preview number (wrapped into 1..84) in the information window, the
// current variant applied first. A building number on a window that shows
// no building in use shows nothing and returns 0.
int info_preview_show(int32_t number);
void info_preview_next();
void info_preview_previous();
// Steps the shown building's test values one step (+1 up, -1 down) and shows
// the window again.
void info_preview_step_values(int32_t direction);
// Steps the phrase counter (wrapping in 1..66) and replays the selected
// figure's phrase with it.
void info_preview_step_phrase(int32_t direction);
// Puts the shown building's record back and leaves the preview.
void info_preview_end();
