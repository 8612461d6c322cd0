// On-screen warnings: up to five one-line notices near the top of the city
// view, each shown for 15 seconds in a box sized to its text. Owns the
// warning slots and warning_shown; any module posts one with warning_show,
// the frame driver draws them after the current window, and a scenario
// start, a display change or a full-screen window clears them.
#pragma once
#include <array>
#include <cstdint>

#include "shell/text_groups.h"

inline constexpr int WARNING_SLOTS = 5;
inline constexpr uint32_t WARNING_SHOW_MS = 15000;

enum WarningType : int32_t {
    WARNING_ORIENTATION = 1,
    WARNING_CANNOT_BUILD_HERE = 2,
    WARNING_OUT_OF_MONEY = 3,
    WARNING_ONLY_ONE = 4,
    WARNING_NO_ROAD_ACCESS = 11,
    WARNING_LOCKED_MISSION1 = 13,
    WARNING_LOCKED_MISSION2 = 14,
    WARNING_FULLSCREEN_FORCED = 57,
    WARNING_TYPE_LAST = 61,
};

struct WarningSlot {
    int16_t type;
    int16_t x;  // centre of the box
    int16_t y;  // top of the box
    int16_t active;
    int16_t text_length;
    int16_t box_width;  // 200, 300, 400 or 460
    int32_t time_shown;
    char text[100];
};

extern std::array<WarningSlot, WARNING_SLOTS> warning_slots;
extern int32_t warning_count;  // active warnings counted by the last draw
extern int32_t warning_shown;  // a warning was shown during the current placement
// Every call of warning_show since the last reset, whether shown or not:
// the type of the last one and their number.
extern int32_t warning_last_type;
extern int32_t warning_show_count;

void warning_show(int32_t type);
// 1, after showing why, while a campaign's first mission, or its second until
// the population-250 lesson is done, keeps the advisors and the empire shut.
int warning_campaign_locked();
void warnings_reset();
void warnings_draw();
