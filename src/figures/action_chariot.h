// The two racing chariots of a hippodrome: they wait at the start, race six
// laps round a track of 22 points laid over the hippodrome, run out to the
// finish and vanish; the hippodrome then sends the next pair. Entry of the
// figure action table.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_CHARIOT_WAITING = 200;
inline constexpr uint8_t ACTION_CHARIOT_RACING = 201;
inline constexpr uint8_t ACTION_CHARIOT_FINISHING = 202;

inline constexpr int32_t CHARIOT_TRACK_POINTS = 22;
inline constexpr int32_t CHARIOT_LAPS = 6;

enum ChariotPlace : int32_t {
    CHARIOT_PLACE_ON_TRACK = 0,  // put on the current track point
    CHARIOT_AIM_AT_POINT = 1,
    CHARIOT_AIM_AT_FINISH = 2,
};

void figure_chariot_place(int32_t chariot, int32_t mode);
// After the view turned: every live chariot back on track point 0.
void figure_hippodrome_chariots_reposition();

void figure_action_hippodrome_chariot();
