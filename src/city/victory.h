// Victory and defeat: the per-tick check of the scenario's goals, the
// monthly count of the continue-governing period, the mission-end choices
// and the career kept in the settings block. The frame driver's tick runs
// the check; the mission-end windows call the choices; what the player sees
// is the top floor's, reached through the hooks below.
#pragma once
#include <cstdint>

extern int8_t victory_state;        // 0 nothing, 1 won, -1 lost
extern int32_t scenario_end_year;   // when the time limit or survival period ends; saved
extern uint8_t mission_result_won;  // 1 when the mission was won: the won or the lost result screen

enum VictoryState : int8_t {
    VICTORY_STATE_LOST = -1,
    VICTORY_STATE_NONE = 0,
    VICTORY_STATE_WON = 1,
};

// What a won or lost mission shows.
enum VictoryScene : int32_t {
    VICTORY_SCENE_GOALS_REACHED = 1,  // the first report of a win: the goals-reached window
    VICTORY_SCENE_RESULT,             // the won result screen straight away
    VICTORY_SCENE_VIDEO_LAST_MISSION, // a video, then the won result screen
    VICTORY_SCENE_VIDEO_BALCONY,
    VICTORY_SCENE_VIDEO_SENATE,
    VICTORY_SCENE_LOST_PICTURE,       // the timed lost picture, then the lost result screen
};
// The video file of a scene, nullptr for scenes without one.
const char* victory_scene_video(int32_t scene);

// Where a mission-end choice leads.
enum VictoryExit : int32_t {
    VICTORY_EXIT_START_MENU = 1,
    VICTORY_EXIT_NEXT_MISSION,  // the campaign goes on with the next mission's choice or briefing
    VICTORY_EXIT_CITY,          // back to the city view
};

// Set by the top floor at start-up (null in tests). For a video scene the
// show hook clears the mouse state and the screen, asks for a redraw after
// the video (video_request 2) and plays it centred (400 x 292), returning to
// the won result screen; the goals window, the result screen and the lost
// picture (1000 ms) are windows of their own.
extern void (*victory_show_hook)(int32_t scene);
extern void (*victory_exit_hook)(int32_t exit);

void victory_check();
void victory_count_months();

// The mission-end choices: take the promotion, govern on for 24 (choice 1)
// or 60 months (choice 2), decline to govern on, or look at the city again.
void victory_accept_promotion();
void victory_continue_governing(int32_t choice);
void victory_decline_continue();
void victory_return_to_city();

// A new career: no savings by rank, favour 50, rank and mission 0.
void victory_career_reset();
