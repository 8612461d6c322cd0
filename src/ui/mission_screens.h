// The screens around a mission: the campaign step's choice of two missions
// (window 52), the timed full-screen pictures (window 4), the briefing and
// its review during play (windows 53 and 59), the result screens (windows
// 67 and 51) and the closing picture (window 58). The campaign's progress
// itself is decided by the victory code, reached through the hooks below.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t CAMPAIGN_STEPS = 12;
inline constexpr int32_t BRIEFING_RECORD_BASE = 200;  // the briefing of mission m is record 200 + m

enum PictureMode : int32_t { PICTURE_MISSION = 0, PICTURE_DEFEAT = 1, PICTURE_WON = 2 };
inline constexpr int32_t MISSION_PICTURE_MS = 1000;  // how long a timed picture stays up

extern int32_t window_picture_mode;
extern uint32_t window_picture_end_time;
extern int32_t window_picture_saved_window;
extern int32_t mission_choice;  // 0 none, 1 first, 2 second
extern int32_t briefing_started;
// 1 when the briefing's mission could not be started: the briefing then
// names the reason where its start button stands, and no city opens.
extern int32_t briefing_start_refused;
extern int32_t briefing_x, briefing_y;

struct MissionPair { int32_t first, second; };
struct ChoiceSpots { int16_t x1, y1, x2, y2; };
extern const MissionPair mission_pairs[CAMPAIGN_STEPS];
extern const uint8_t mission_choice_flags[CAMPAIGN_STEPS];
extern const ChoiceSpots mission_choice_spots[CAMPAIGN_STEPS];
extern const uint8_t mission_step_pictures[CAMPAIGN_STEPS];

// The result screens' campaign steps (accept the promotion, stay on for 24
// or 60 months, try again); null where the victory code is not there.
extern void (*mission_accept_promotion)();
extern void (*mission_continue_governing)(int32_t choice);
extern void (*mission_replay)();
// Starts play from the map file name (a buffer of size bytes) or the
// campaign's current mission; 1 started, 0 refused. Null in tests that need
// no city.
extern int (*mission_scenario_start)(char* name, size_t size);

// The first mission of the step (steps outside 0..11 count as step 0).
int32_t mission_pair_first(int32_t step);
// The tutorial hint of the briefing of campaign steps 0 and 1 (text group 62) by the tutorial stage reached.
int32_t briefing_tutorial_hint();
// The picture view that shows the centre of a 1024 x 768 picture.
void mission_picture_view();

void window_mission_begin();
void window_picture_start(int32_t mode, int32_t next_window, int32_t duration_ms);
void window_picture_tick();
void window_picture_draw();
void mission_start_click();
void briefing_back_click();

void window_mission_choice_draw_background();
void window_mission_choice_draw();
int window_mission_choice_mouse();
void window_mission_choice_input();

void window_briefing_draw();
void window_briefing_draw_foreground();
void window_briefing_input();

void window_mission_won_draw();
void window_mission_won_draw_buttons();
void window_mission_won_input();
void window_mission_end_draw();
void window_mission_end_draw_buttons();
void window_mission_end_input();

// Window 66: after a victory video, the won picture leads to the result screen.
void window_victory_transition_input();
void window_58_draw();
void window_exit_picture_draw();
