// Figure generation: once a week (tick 31) every building decides whether it
// sends out a figure (a roaming service walker, a cart, a buyer, a
// performer, a labour seeker, a docker, a boat, a native), with the spawn
// delays that follow its staffing and the checks that keep one walker of a
// kind per building. The figures' actions, once created, are theirs.
#pragma once
#include <cstdint>

// What the weekly run asks of the storage, the industry and the legions.
// Start-up points these at their modules' functions; left null (in tests of
// the generation alone, which put their own in) the building sends nothing
// of that kind.
struct FigureSpawnHooks {
    // -1 nothing, 0 fetch (*fetch_resource := what to fetch), else the
    // resource to carry out.
    int32_t (*warehouse_choose_task)(int32_t warehouse, int32_t* fetch_resource);
    int32_t (*granary_choose_task)(int32_t granary);
    // The supplier the market's buyer goes to (market_fetch_slot set), or 0.
    int32_t (*market_choose_supplier)(int32_t market);
    int (*industry_production_done)(int32_t building);
    void (*industry_start_new_cycle)(int32_t building);
    void (*formation_legion_update_need)(int32_t fort);
    // Both take the barracks' road tile from map_result_x / map_result_y.
    int (*figure_sentry_send)(int32_t barracks);
    int (*formation_legion_recruit)(int32_t barracks);
};
extern FigureSpawnHooks figure_spawn_hooks;

inline constexpr int32_t MESSAGE_HIPPODROME_OPENED = 109;
inline constexpr int32_t MESSAGE_COLOSSEUM_OPENED = 110;

extern int32_t patrician_sent_this_week;
// Weeks the barracks keeps sending sentries after a tower asked (saved).
extern int32_t sentry_request_weeks;

void building_generate_figures();
// 1 when figure_id names a live figure of type a or b whose home is the
// building; otherwise figure_id := 0 and 0.
int building_has_figure_of_type(int32_t building, int32_t type_a, int32_t type_b);
// The staffing bracket 0 (full) .. 4 (under a quarter), -1 with no staff.
int32_t building_staffing_bracket(int32_t building);
// A labour seeker from the road tile in map_result_x / map_result_y.
void building_spawn_labour_seeker(int32_t building);
void baths_update_water_and_image(int32_t building);
void market_update_image(int32_t building);
void senate_update_image(int32_t building);
// The venue of type a or b reached from the road, nearest by distance plus
// its days of show still running; 0 when none.
int32_t building_find_venue(int32_t x, int32_t y, int32_t type_a, int32_t type_b);
// A performer reached its venue (its destination_building).
void building_venue_add_show(int32_t figure);
