/*
 * Turns the scenario's invasion schedule into warnings on the empire map and, when an entry falls
 * due, into enemy formations on the city map. The set-up needs scenario_settings and
 * empire_objects filled beforehand, since it pairs schedule entries with landing points. The
 * monthly step counts the warnings down, announces them and lands the army through invasion_spawn,
 * which uprisings and the curse also use. The spawner picks a tile, clears it, splits the head
 * count by figure type and then by formation. Callers read invasion_last_id straight after a spawn
 * to name that invasion in their message.
 */
#include "scenario/invasion.h"

#include "city/city_message.h"
#include "city/destruction.h"
#include "city/sim_tick.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "scenario/empire.h"
#include "shell/calc.h"
#include "shell/game_mode.h"
#include "shell/random.h"
#include "shell/settings.h"

std::array<InvasionWarning, INVASION_WARNING_COUNT> invasion_warnings;
// An implicit argument of invasion_landing_point, so the set-up must advance it only after an
// entry's warnings have been added.
int32_t invasion_landing_group;
uint8_t invasion_landing_group_max;
int16_t invasion_last_id;

namespace {
constexpr int32_t LAYOUT_BLOCK = 0;
constexpr int32_t LAYOUT_MOB = 8;
constexpr int32_t LAYOUT_BY_ORIENTATION = 10;
constexpr int32_t LAYOUT_OPEN_SQUARE = 11;
constexpr int32_t ACTION_WAITING_TO_MARCH = 151;
}  // namespace

// Indexed by invader kind. The first share is not read when soldiers are divided, because that
// type takes the remainder; a share of 0 yields no soldiers, so its figure type 0 is never
// created.
const std::array<InvasionComposition, INVASION_KIND_COUNT> invasion_compositions = {{
    {{100, 0, 0}, {FIGURE_ENEMY_49, 0, 0}, LAYOUT_MOB},
    {{40, 60, 0}, {FIGURE_ENEMY_49, FIGURE_ENEMY_51, 0}, LAYOUT_MOB},
    {{50, 50, 0}, {FIGURE_ENEMY_50, FIGURE_ENEMY_53, 0}, LAYOUT_MOB},
    {{80, 20, 0}, {FIGURE_ENEMY_50, FIGURE_ENEMY_48, 0}, LAYOUT_MOB},
    {{50, 50, 0}, {FIGURE_ENEMY_49, FIGURE_ENEMY_52, 0}, LAYOUT_MOB},
    {{30, 70, 0}, {FIGURE_ENEMY_44, FIGURE_ENEMY_43, 0}, LAYOUT_BLOCK},
    {{50, 50, 0}, {FIGURE_ENEMY_44, FIGURE_ENEMY_43, 0}, LAYOUT_BY_ORIENTATION},
    {{50, 50, 0}, {FIGURE_ENEMY_45, FIGURE_ENEMY_43, 0}, LAYOUT_BY_ORIENTATION},
    {{80, 20, 0}, {FIGURE_ENEMY_45, FIGURE_ENEMY_43, 0}, LAYOUT_BY_ORIENTATION},
    {{80, 20, 0}, {FIGURE_ENEMY_44, FIGURE_ENEMY_CAMEL, 0}, LAYOUT_OPEN_SQUARE},
    {{90, 10, 0}, {FIGURE_ENEMY_45, FIGURE_ENEMY_ELEPHANT, 0}, LAYOUT_OPEN_SQUARE},
    {{100, 0, 0}, {FIGURE_ENEMY_LEGION_HEAVY, 0, 0}, LAYOUT_BLOCK},
}};

// Maps the scenario's enemy_id to an invader kind. The values stay within 0..10; kind 11, the
// imperial army, is reached through the Caesar branch instead.
const std::array<int32_t, INVASION_ENEMY_COUNT> invasion_enemy_kinds = {0, 7, 7, 10, 8, 8, 9, 5, 6, 3,
                                                                        3, 3, 2, 2, 4, 4, 4, 6, 1, 6};

// Soldiers in the curse uprising by mission index, 0 meaning none: mission 5 gives 3, mission 9
// gives 6, mission 14 gives 9.
const std::array<int32_t, 20> invasion_curse_sizes = {0, 0, 0, 0, 0, 3, 3, 3, 0, 6,
                                                      6, 6, 6, 6, 9, 9, 9, 9, 9, 9};

namespace {

void post_popup(int32_t type, int32_t param1, int32_t param2) {
    city_message_popup_flag = 1;
    city_message_post(type, param1, param2);
}

// Schedule years are stored relative to the scenario's start year.
int32_t entry_year(int32_t entry) { return scenario_settings.start_year + scenario_settings.invasion_year[entry]; }

int entry_is_now(int32_t entry) {
    return year == entry_year(entry) && month == scenario_settings.invasion_month[entry];
}

// The search starts at 1 so that 0 can mean the table is full.
int32_t next_free_warning() {
    for (int32_t w = 1; w < INVASION_WARNING_COUNT; w++)
        if (!invasion_warnings[size_t(w)].in_use) return w;
    return 0;
}

void add_warnings(int32_t entry) {
    const ScenarioSettings& s = scenario_settings;
    for (int32_t n = 1; n <= INVASION_LANDING_POINTS; n++) {
        int32_t object = invasion_landing_point(n);
        // Landing numbers may have gaps, so a missing point is passed over and the farther ones
        // are still tried.
        if (!object) continue;
        int32_t slot = next_free_warning();
        if (!slot) return;
        const EmpireObject& o = empire_objects[size_t(object)];
        InvasionWarning& w = invasion_warnings[size_t(slot)];
        w = InvasionWarning{};
        w.in_use = 1;
        w.landing_group = o.landing_group;
        w.point_number = static_cast<uint8_t>(n);
        w.x = o.x;
        w.y = o.y;
        w.image_id = o.image_id;
        w.empire_object = static_cast<int16_t>(object);
        w.invasion_entry = static_cast<uint8_t>(entry);
        // Each point farther from the city shows a year earlier. An entry in year 3, month 4 is 40
        // months off, so points 1, 2 and 3 start at 28, 16 and 4; point 4 starts at -8 and shows
        // at the first monthly step.
        w.months_until_visible = 12 * s.invasion_year[entry] + s.invasion_month[entry] - 12 * n;
    }
}

// A point counts only when both its coordinates lie on the map.
int point_on_map(int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < scenario_settings.map_width && y < scenario_settings.map_height;
}

int invasion_point_set(int32_t p) {
    return point_on_map(scenario_settings.invasion_point_x[p], scenario_settings.invasion_point_y[p]);
}

struct Tile {
    int32_t x, y;
};

// Gives the tile an army lands on, or -1, -1 when there is none. The imperial army uses the entry
// point and ignores the requested one; an unusable choice of either sort falls back to the exit
// point.
Tile landing_tile(int32_t kind, int32_t point) {
    const ScenarioSettings& s = scenario_settings;
    Tile t{-1, -1};
    if (kind == INVASION_KIND_IMPERIAL) {
        t = {s.entry_x, s.entry_y};
    } else {
        if (point == INVASION_POINT_RANDOM) {
            int32_t set = 0;
            for (int32_t p = 0; p < INVASION_POINTS; p++) set += invasion_point_set(p);
            // The mask limits the random start to roughly the number of set points. With only
            // points 0 and 5 set it is 1, so the start is 0 or 1, and a start of 1 walks on to 5.
            int32_t mask = set <= 2 ? 1 : set <= 4 ? 3 : 7;
            point = rand_a_bits7 & mask;
            // The walk wraps round and stops after one full circle, so it also ends when no point
            // is set; the exit fallback then applies.
            for (int32_t step = 0; step < INVASION_POINTS && !invasion_point_set(point); step++)
                point = (point + 1) % INVASION_POINTS;
        }
        if (invasion_point_set(point)) t = {s.invasion_point_x[point], s.invasion_point_y[point]};
    }
    if (!point_on_map(t.x, t.y)) t = {s.exit_x, s.exit_y};
    if (!point_on_map(t.x, t.y)) t = {-1, -1};
    return t;
}

// The orientation follows from the map edge the tile lies on. The top and bottom edges are tested
// first, so they decide the corners; a tile away from the edges gets 4.
int32_t orientation_of(Tile t) {
    if (t.y == 0) return 4;
    if (t.y >= scenario_settings.map_height - 1) return 0;
    if (t.x == 0) return 2;
    if (t.x >= scenario_settings.map_width - 1) return 6;
    return 4;
}

// What all formations of one landing share. The tile has to be known before the orientation can be
// worked out.
struct Army {
    int32_t kind, attack_type, orientation, entry;
    Tile tile;
};

// The one place an army formation is made and marked as this invasion's.
int32_t create_army_formation(const Army& a, int32_t figure_type, int32_t layout) {
    int32_t id = formation_create(figure_type, layout, a.orientation, a.tile.x, a.tile.y);
    if (id > 0) formation_set_army(id, a.attack_type, a.orientation, a.kind, a.entry, invasion_last_id);
    return id;
}

void create_soldiers(const Army& a, int32_t formation, int32_t figure_type, int32_t count, int32_t formations_made) {
    for (int32_t m = 0; m < count; m++) {
        int32_t id = figure_create(0, figure_type, a.tile.x, a.tile.y, a.orientation);
        FigureRecord* f = figure_get(id);
        // When no further figure can be had, the formation keeps the soldiers it already has.
        if (!f) return;
        f->is_friendly = 0;
        f->action_state = ACTION_WAITING_TO_MARCH;
        // Staggers the departure: soldiers leave 10 ticks apart and formations start 200 apart. In
        // the first formation 16 soldiers wait 10 to 160 ticks, and the second formation begins at
        // 210.
        f->wait_ticks = static_cast<int16_t>(200 * formations_made + 10 * m + 10);
        f->formation_id = static_cast<int16_t>(formation);
        figure_assign_name(id);
        f->ghost = 1;
    }
}

}  // namespace

std::array<int32_t, 3> invasion_soldiers_per_type(int32_t kind, int32_t soldiers) {
    std::array<int32_t, 3> n{};
    if (kind < 0 || kind >= INVASION_KIND_COUNT) return n;
    const InvasionComposition& c = invasion_compositions[size_t(kind)];
    n[1] = calc_percent_of(soldiers, c.share[1]);
    n[2] = calc_percent_of(soldiers, c.share[2]);
    // The first type takes what is left, so rounding never changes the total. Ten soldiers of kind
    // 1 become 6 of the second type and 4 of the first.
    n[0] = soldiers - n[1] - n[2];
    return n;
}

// Splits into one, two or three formations, the first taking the remainder: 17 gives 9 and 8, 35
// gives 13, 11 and 11.
std::array<int32_t, 3> invasion_formation_sizes(int32_t soldiers) {
    if (soldiers <= 0) return {0, 0, 0};
    if (soldiers <= 16) return {soldiers, 0, 0};
    if (soldiers <= 32) return {soldiers - soldiers / 2, soldiers / 2, 0};
    return {soldiers - 2 * (soldiers / 3), soldiers / 3, soldiers / 3};
}

// Returns the lowest matching index in the current landing group. Since 0 stands for none, a
// landing point held in object 0 would count as missing.
int32_t invasion_landing_point(int32_t n) {
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
        const EmpireObject& o = empire_objects[size_t(i)];
        if (o.in_use && o.kind == EMPIRE_OBJECT_LANDING_POINT && o.landing_group == invasion_landing_group &&
            o.landing_number == n)
            return i;
    }
    return 0;
}

void invasion_setup() {
    invasion_warnings.fill(InvasionWarning{});
    invasion_landing_group = 1;
    invasion_landing_group_max = 0;
    if (editor_mode) return;
    for (const EmpireObject& o : empire_objects)
        if (o.in_use && o.kind == EMPIRE_OBJECT_LANDING_POINT && o.landing_group > invasion_landing_group_max)
            invasion_landing_group_max = o.landing_group;
    // Without a placed landing point the schedule keeps its stored months and no warnings are
    // made.
    if (!invasion_landing_group_max) return;
    ScenarioSettings& s = scenario_settings;
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        // Drawn before the type is looked at, so the set-up uses the same number of random draws
        // whatever the schedule holds.
        rand_next();
        int32_t type = s.invasion_type[i];
        if (type < INVASION_TYPE_UPRISING || type > INVASION_TYPE_DISTANT_BATTLE) continue;
        // Replaces the stored month with a random one from 2 to 9. Uprisings and distant battles
        // get one too, though they raise no warnings.
        s.invasion_month[i] = static_cast<uint8_t>((rand_a_bits7 & 7) + 2);
        if (type != INVASION_TYPE_ENEMY && type != INVASION_TYPE_CAESAR) continue;
        add_warnings(i);
        // Successive announced invasions take the landing groups in turn; with 3 groups the order
        // is 1, 2, 3, 1.
        invasion_landing_group = invasion_landing_group >= invasion_landing_group_max ? 1 : invasion_landing_group + 1;
    }
}

namespace {

void land_warned_army(int32_t entry) {
    const ScenarioSettings& s = scenario_settings;
    if (s.invasion_type[entry] == INVASION_TYPE_ENEMY) {
        if (s.enemy_id < 0 || s.enemy_id >= INVASION_ENEMY_COUNT) return;
        int32_t kind = invasion_enemy_kinds[size_t(s.enemy_id)];
        int32_t at = invasion_spawn(kind, s.invasion_amount[entry], s.invasion_from[entry],
                                    s.invasion_attack_type[entry], entry);
        // Kinds 0 to 4 and kinds 5 and up are announced by different messages; a failed landing is
        // not announced.
        if (at > 0) post_popup(kind <= 4 ? MESSAGE_ENEMY_INVASION : MESSAGE_ENEMY_INVASION_FOREIGN, invasion_last_id, at);
    } else if (s.invasion_type[entry] == INVASION_TYPE_CAESAR) {
        int32_t at = invasion_spawn(INVASION_KIND_IMPERIAL, s.invasion_amount[entry], s.invasion_from[entry],
                                    s.invasion_attack_type[entry], entry);
        if (at > 0) post_popup(MESSAGE_EMPEROR_ARMY, invasion_last_id, at);
    }
}

}  // namespace

void invasion_monthly() {
    const ScenarioSettings& s = scenario_settings;
    for (InvasionWarning& w : invasion_warnings) {
        if (!w.in_use) continue;
        w.months_until_visible -= 1;
        // The count keeps falling after the warning shows, so the visible flag is what stops a
        // second announcement.
        if (w.months_until_visible <= 0 && !w.visible) {
            w.visible = 1;
            w.month_shown = static_cast<int16_t>(month);
            w.year_shown = static_cast<int16_t>(year);
            int32_t type = w.point_number <= 1   ? MESSAGE_INVASION_WARNING_CLASS1
                           : w.point_number == 2 ? MESSAGE_INVASION_WARNING_CLASS2
                                                 : MESSAGE_INVASION_WARNING_CLASS3;
            city_message_post(type, 0, 0);
        }
        // A warning from a saved game naming no schedule entry announces nothing.
        if (w.invasion_entry >= SCENARIO_SCHEDULE_COUNT) {
            w.in_use = 0;
            continue;
        }
        if (year >= entry_year(w.invasion_entry) && month >= s.invasion_month[w.invasion_entry]) {
            w.in_use = 0;
            // All points of an entry retire when it falls due, but only point 1 lands the army;
            // otherwise it would arrive once for each warning.
            if (w.point_number <= 1) land_warned_army(w.invasion_entry);
        }
    }
    // Uprisings have no warnings to carry them, so they are matched straight from the schedule, on
    // the exact year and month so that each comes once.
    for (int32_t i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        if (s.invasion_type[i] != INVASION_TYPE_UPRISING || !entry_is_now(i)) continue;
        int32_t at = invasion_spawn(0, s.invasion_amount[i], s.invasion_from[i], s.invasion_attack_type[i], i);
        if (at > 0) post_popup(MESSAGE_UPRISING, invasion_last_id, at);
    }
}

int invasion_warning_active() {
    if (editor_mode) return 0;
    for (const InvasionWarning& w : invasion_warnings)
        if (w.in_use && w.visible) return 1;
    return 0;
}

int32_t invasion_spawn(int32_t kind, int32_t soldiers, int32_t point, int32_t attack_type, int32_t entry) {
    if (soldiers <= 0 || kind < 0 || kind >= INVASION_KIND_COUNT) return -1;
    if (point < 0 || point > INVASION_POINT_RANDOM) return -1;
    if (soldiers > INVASION_SOLDIERS_MAX) soldiers = INVASION_SOLDIERS_MAX;
    // Advanced before the tile is chosen, so a landing that fails on its tile still uses up an id.
    // After 32000 it restarts at 1.
    invasion_last_id = static_cast<int16_t>(invasion_last_id >= INVASION_LAST_ID_MAX ? 1 : invasion_last_id + 1);

    Army a{kind, attack_type, 0, entry, landing_tile(kind, point)};
    if (a.tile.x < 0) return -1;
    a.orientation = orientation_of(a.tile);
    int32_t offset = map_grid_offset(a.tile.x, a.tile.y);
    uint16_t terrain = map_terrain[offset];
    // Trees, rock and cliffs refuse the landing, as does water unless the tile also carries a
    // road. Buildings, aqueducts, walls and gatehouses are destroyed instead to make room.
    if (terrain & (TERRAIN_TREE | TERRAIN_ROCK | TERRAIN_CLIFF)) return -1;
    if ((terrain & TERRAIN_WATER) && !(terrain & TERRAIN_ROAD)) return -1;
    if (terrain & (TERRAIN_BUILDING | TERRAIN_AQUEDUCT | TERRAIN_WALL | TERRAIN_GATEHOUSE))
        building_destroy_at_tile(a.tile.x, a.tile.y, offset);

    const InvasionComposition& c = invasion_compositions[size_t(kind)];
    std::array<int32_t, 3> per_type = invasion_soldiers_per_type(kind, soldiers);
    int32_t made = 0;
    for (size_t t = 0; t < per_type.size(); t++) {
        for (int32_t size : invasion_formation_sizes(per_type[t])) {
            if (size <= 0) continue;
            int32_t formation = create_army_formation(a, c.figure_type[t], c.layout);
            if (formation <= 0) continue;
            create_soldiers(a, formation, c.figure_type[t], size, made);
            // Counts only formations really created, so one that could not be made leaves no
            // 200-tick gap in the departures.
            made++;
        }
    }
    return offset;
}

int invasion_spawn_curse() {
    int32_t mission = scenario_mission_index;
    if (mission < 0 || mission >= int32_t(invasion_curse_sizes.size())) return 0;
    int32_t size = invasion_curse_sizes[size_t(mission)];
    if (!size) return 0;
    int32_t at = invasion_spawn(0, size, INVASION_POINT_RANDOM, 0, INVASION_ENTRY_CURSE);
    if (at > 0) post_popup(MESSAGE_CURSE_UPRISING, invasion_last_id, at);
    return 1;
}
