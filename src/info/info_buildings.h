// The building windows of the information window: one row per building type
// (its drawing, text group, help message and sound) and the windows of the
// service, civic and military buildings with the rules that choose their
// sentences. Drawn by the information window's dispatch.
#pragma once
#include <cstdint>

struct BuildingRecord;
struct InfoBuildingWindow;
using InfoBuildingDraw = void (*)(const InfoBuildingWindow& row);

struct InfoBuildingWindow {
    InfoBuildingDraw draw;  // nullptr: the type has no window
    int32_t group;          // the window's text group
    int32_t help;           // message of the help button
    const char* sound;      // played once, on the speech channel
};
// The row of a type; the empty row for types without a window or out of range.
const InfoBuildingWindow& info_building_window(int32_t type);
// The window of the building shown, after the city view.
void info_draw_building_window(int32_t type);

// Sentence choices (item of the window's own group; 25 of the shared group
// is returned as INFO_NO_ROAD). Each reads the building and the context.
inline constexpr int32_t INFO_NO_ROAD = -25;
int32_t info_venue_sentence(const BuildingRecord& b, int32_t road_access);
int32_t info_pit_sentence(const BuildingRecord& b, int32_t road_access, int32_t worker_percentage);
int32_t info_service_sentence(const BuildingRecord& b, int32_t road_access);
int32_t info_patrol_sentence_2(int32_t worker_percentage);
int32_t info_barracks_sentence(const BuildingRecord& b, int32_t road_access, int32_t demand,
                               int32_t worker_percentage);
int32_t info_government_sentence(const BuildingRecord& b, int32_t road_access, int32_t worker_percentage);
int32_t info_fountain_sentence(const BuildingRecord& b, int32_t reservoir_range);
int32_t info_well_sentence(int32_t watered_result);

// The windows (row: the type's row of the table).
void info_draw_venue(const InfoBuildingWindow& row);
void info_draw_pit(const InfoBuildingWindow& row);
void info_draw_service(const InfoBuildingWindow& row);
void info_draw_governor(const InfoBuildingWindow& row);
void info_draw_military_academy(const InfoBuildingWindow& row);
void info_draw_tower(const InfoBuildingWindow& row);
void info_draw_patrol(const InfoBuildingWindow& row);
void info_draw_barracks(const InfoBuildingWindow& row);
void info_draw_fort(const InfoBuildingWindow& row);
void info_draw_fixed_text(const InfoBuildingWindow& row);
void info_draw_statue(const InfoBuildingWindow& row);
void info_draw_arch(const InfoBuildingWindow& row);
void info_draw_temple(const InfoBuildingWindow& row);
void info_draw_oracle(const InfoBuildingWindow& row);
void info_draw_government(const InfoBuildingWindow& row);
void info_draw_reservoir(const InfoBuildingWindow& row);
void info_draw_fountain(const InfoBuildingWindow& row);
void info_draw_well(const InfoBuildingWindow& row);
void info_draw_mission(const InfoBuildingWindow& row);
void info_draw_native(const InfoBuildingWindow& row);
void info_draw_ruins(const InfoBuildingWindow& row);
