// A city started from a saved plain map in game mode, with known building
// costs and labour, buildings placed through the construction tools, and the
// city's messages recorded instead of shown.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "test_dir.h"

struct ScenarioSettings;

struct PlayNotice {
    int32_t type, param1, param2, popup, sound;
};
extern std::vector<PlayNotice> play_notices;

struct PlayScene {
    TestDir dir;
    // A 60 x 60 map; entry and exit at (59, 30) unless the map sets them.
    PlayScene();
    // The same map with its scenario settings changed before it is saved.
    explicit PlayScene(void (*scenario)(ScenarioSettings& map_settings));
    ~PlayScene();
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;
};

// The types of the recorded notices from the given one on, in posting order.
std::vector<int32_t> play_notice_types(size_t from = 0);
// The types of the notices the step posts, in posting order.
std::vector<int32_t> play_notices_posted_by(void (*step)());
// How many recorded notices are of the type.
int32_t play_notice_count(int32_t type);

// One monthly step at the calendar's month; the calendar moves on a month.
void play_month_step(void (*monthly)());

// Places one building (or a drag of roads, aqueducts, walls) with the
// construction tool; the id of the building whose footprint starts at (x1, y1).
int32_t play_place(int32_t tool, int32_t x1, int32_t y1, int32_t x2 = -1, int32_t y2 = -1);
// Every building created this week counted as in use, as the tick-40 clean-up does.
void play_settle_buildings();
