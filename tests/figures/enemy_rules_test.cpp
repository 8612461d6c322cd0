// The invaders' rules by their numbers: the buildings each kind of attack
// goes for, in the order of its list, and the general list behind them; the
// natives' target; the lead army's choice between the legions and a
// building; the phases of advance, attack and pause for every lead layout;
// what holds, pursues or advances an army; and the soldiers' own steps:
// waiting out the landing, shooting by reload, arrows or javelins, the
// citizens shot at while the legions are few, their speeds and the figures
// each search finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "city/city_message.h"
#include "figures/action_enemy.h"
#include "figures/action_prefect.h"
#include "figures/figure.h"
#include "figures/figure_action.h"
#include "figures/figure_search.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"
#include "map/tile_query.h"
#include "open_land.h"
#include "shell/sound.h"
#include "sound_ear.h"
#include "shell/random.h"

namespace {

// The type is a bare number, as the target lists hold it. The state is set by hand to in use. The
// id returned matters as much as the place, because several tests build in a chosen order so that
// one building has a lower id than another.
int32_t building(int32_t type, int32_t x, int32_t y) {
    int32_t id = building_create(CITY_PLAYER, type, x, y);
    building_records[id].state = BUILDING_STATE_IN_USE;
    return id;
}

// An army of n soldiers of one type standing at (x, y), listed.
int32_t army(int32_t type, int32_t n, int32_t x, int32_t y, int32_t layout = FORMATION_LAYOUT_MOB, int32_t kind = 0) {
    // The army is made in two steps: formation_create gives the slot its type, layout and place,
    // then formation_set_army makes it an army of the given kind. Everything else goes into
    // invasion 0, so the tests read army_lead_formation[0], army_destination_x[0] and the like.
    const int32_t a = formation_create(type, layout, 0, x, y);
    formation_set_army(a, 1, 0, kind, 0, 1);
    for (int32_t k = 0; k < n; k++) {
        const int32_t id = figure_create(CITY_PLAYER, type, x, y, 0);
        figure_records[id].formation_id = static_cast<int16_t>(a);
        // State 152 is only a neutral start. Tests about a soldier's own steps overwrite it with
        // 151, 153, 154 or 148 before the first tick.
        figure_records[id].action_state = 152;
        figure_records[id].is_friendly = 0;
    }
    // The rebuild comes after each figure has its formation_id, since the member list figure_ids
    // is filled from the figures. Without it the tests that take formations[a].figure_ids[0] would
    // find no soldier there.
    formation_rebuild_members();
    formations[a].x = static_cast<uint8_t>(x);
    formations[a].y = static_cast<uint8_t>(y);
    return a;
}

// A javelin legion of n soldiers standing at (x, y) in slot 1 (or the next).
int32_t legion(int32_t type, int32_t n, int32_t x, int32_t y) {
    // Slots are tried from 1 upwards. On fresh land a legion made before the army therefore lands
    // in slot 1, and the row of the pursuing army counts on that when it names formation 1 as the
    // attacker.
    int32_t slot = 1;
    while (formations[slot].in_use) slot++;
    FormationRecord& m = formations[slot];
    // The record is filled field by field, not through formation_create. Only what the tests need
    // is set: the slot in use, marked as a legion, and its figure type.
    m.in_use = m.is_legion = 1;
    m.figure_type = static_cast<int16_t>(type);
    for (int32_t k = 0; k < n; k++) {
        const int32_t id = figure_create(CITY_PLAYER, type, x, y, 0);
        figure_records[id].formation_id = static_cast<int16_t>(slot);
        figure_records[id].action_state = 84;
    }
    // As for an army, the members are gathered once all soldiers point at the slot. The legion's
    // place is written afterwards, and it is where an army hit by its missiles is expected to go.
    formation_rebuild_members();
    m.x = static_cast<uint8_t>(x);
    m.y = static_cast<uint8_t>(y);
    return slot;
}

int32_t count_alive(int32_t type) {
    int32_t n = 0;
    // The whole condition gives 0 or 1, which is added to n. Figures of the type that are no
    // longer alive do not count, so a spent missile would drop out of the number.
    for (const FigureRecord& f : figure_records) n += f.state == FIGURE_STATE_ALIVE && f.type == type;
    return n;
}

// The lists of the four kinds of attack, and the general list.
const std::vector<int32_t> attack_lists[4] = {
    {71, 72, 70, 100, 101, 102, 103, 104, 105},
    {85, 84, 87, 86},
    {79, 78, 77, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10},
    {94, 55},
};
// Types 46 and 48 stand in this list twice, so its 82 entries hold 80 different types. A type's
// first place decides its rank, and the walk through the list drops the second one.
const std::vector<int32_t> general_list = {
    79, 78, 77, 29, 28, 27, 26, 25, 85, 84, 32, 33, 98, 65, 66, 67, 68, 69, 87, 86, 30,
    31, 47, 52, 46, 48, 53, 51, 24, 23, 22, 21, 20, 46, 48, 114, 113, 112, 111, 110, 71, 72,
    70, 74, 75, 76, 60, 61, 62, 63, 64, 34, 36, 37, 35, 94, 19, 18, 17, 16, 15, 49, 106,
    107, 109, 108, 90, 100, 101, 102, 103, 104, 105, 55, 81, 91, 92, 14, 13, 12, 11, 10};

int in(const std::vector<int32_t>& list, int32_t type) {
    for (int32_t t : list)
        if (t == type) return 1;
    return 0;
}

// Each entry is pitted against the one after it, with the preferred building far off and the other
// close to the army. If distance counted between entries, the near one would win. One pair per
// entry is enough to fix the whole order of a list.
TEST(EnemyRules, EachKindOfAttackGoesDownItsListWhateverTheDistance) {
    for (int32_t kind = 0; kind < 4; kind++) {
        const std::vector<int32_t>& list = attack_lists[kind];
        for (size_t j = 0; j < list.size(); j++) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " entry " << j);
            open_land_routed();
            const int32_t a = army(FIGURE_ENEMY_44, 1, 5, 5);
            formations[a].attack_type = static_cast<int16_t>(kind);
            // The entry far away, the next one (or a building of the general
            // list only) near the army.
            const int32_t far = building(list[j], 34, 34);
            // The last entry has no successor, so its rival is the first type of the general list
            // that the kind's own list lacks. For kind 0 that is 79. For kind 2, which holds 79
            // down to 25, it is 85. This shows that the own list is exhausted before the general
            // one is opened.
            int32_t next = 0;
            if (j + 1 < list.size()) next = list[j + 1];
            else
                for (int32_t t : general_list)
                    if (!in(list, t)) {
                        next = t;
                        break;
                    }
            building(next, 8, 5);
            formation_army_choose_target(a);
            // For type 72 the expected target is the record one id higher and one tile east. With
            // the building made at (34, 34) that is far + 1 at (35, 34). For the other types
            // warehouse is 0 and the building itself is expected.
            const int warehouse = list[j] == 72;
            EXPECT_EQ(formations[a].target_building_id, far + warehouse);
            EXPECT_EQ(formations[a].target_x, 34 + warehouse);
            EXPECT_EQ(formations[a].target_y, 34);
        }
    }
}

// Attack kind 1 goes down the list 85, 84, 87, 86. The three buildings of type 85 stand 11, 10 and
// again 10 tiles from the army at (20, 20), so the test sees distance decide first and the order
// of creation after it.
TEST(EnemyRules, OnOneEntryTheNearerThenTheFirstAndNeverAGuardedOne) {
    open_land_routed();
    const int32_t a = army(FIGURE_ENEMY_44, 1, 20, 20);
    formations[a].attack_type = 1;
    const int32_t farther = building(85, 31, 20);
    const int32_t nearer = building(85, 20, 30);
    formation_army_choose_target(a);
    EXPECT_EQ(formations[a].target_building_id, nearer);
    // The newcomer is just as near as the target already held but has a higher id. The search must
    // replace its best find only for a strictly smaller distance, or this building would take
    // over.
    const int32_t as_near = building(85, 10, 20);
    formation_army_choose_target(a);
    EXPECT_EQ(formations[a].target_building_id, nearer);  // 10 and 10: the first
    // A tile the legions stand near is passed over, for the rest of the list too.
    map_legion_presence[map_grid_offset(20, 30)] = 1;
    // With these lines each building of type 85 has legions by it. The search has to move on to
    // type 84, although that one stands 18 tiles away in both directions.
    map_legion_presence[map_grid_offset(10, 20)] = 1;
    map_legion_presence[map_grid_offset(31, 20)] = 1;
    const int32_t second = building(84, 2, 2);
    formation_army_choose_target(a);
    EXPECT_EQ(formations[a].target_building_id, second);
    (void)farther;
    (void)as_near;
    // Nothing left to go for: the target stays.
    map_legion_presence[map_grid_offset(2, 2)] = 1;
    // Now every building on the land is guarded. A search that finds nothing must leave the target
    // id and its coordinates from the last call untouched, not clear them to 0.
    formation_army_choose_target(a);
    EXPECT_EQ(formations[a].target_building_id, second);
    EXPECT_EQ(formations[a].target_x, 2);
}

// Attack type 4 is no list of its own but a draw between the four. One building of each list's
// first type is present, so the building chosen tells which list was drawn.
TEST(EnemyRules, ARandomKindTakesTheLowTwoBitsOfTheRandomByte) {
    const int32_t firsts[4] = {71, 85, 79, 94};
    // The bytes run past 3 to show that the higher bits do not matter: 5 & 3 is 1 and gives type
    // 85, 126 & 3 is 2 and gives type 79, 127 & 3 is 3 and gives type 94.
    for (int32_t byte : {0, 1, 2, 3, 4, 5, 6, 7, 126, 127}) {
        SCOPED_TRACE(byte);
        open_land_routed();
        const int32_t a = army(FIGURE_ENEMY_44, 1, 20, 20);
        formations[a].attack_type = 4;
        int32_t ids[4];
        for (int32_t k = 0; k < 4; k++) ids[k] = building(firsts[k], 5 + 5 * k, 5);
        // The random byte is a shared variable. It is set after the land, army and buildings are
        // made, so that nothing in the set-up can change it, and put back straight after the call.
        const int32_t saved = rand_a_bits7;
        rand_a_bits7 = byte;
        formation_army_choose_target(a);
        rand_a_bits7 = saved;
        EXPECT_EQ(formations[a].target_building_id, ids[byte & 3]);
    }
}

// Only neighbours in the list are compared, which makes 79 pairs for 80 types. If each type beats
// the one after it, the order of the whole list is fixed.
TEST(EnemyRules, TheGeneralListIsWalkedInItsOrder) {
    // Each type against the next one met for the first time, the later type
    // on the lower id; rioters and the army's fall-back read the same list.
    std::vector<int32_t> order;
    for (int32_t t : general_list)
        if (!in(order, t)) order.push_back(t);
    ASSERT_EQ(order.size(), 80u);
    for (size_t j = 0; j + 1 < order.size(); j++) {
        SCOPED_TRACE(testing::Message() << "types " << order[j] << " and " << order[j + 1]);
        open_land_routed();
        // The less wanted building is made first and stands near the army that comes later.
        // Neither a low id nor a short way may win over the place in the list, and the ASSERT_LT
        // below makes sure the ids really run that way.
        const int32_t later = building(order[j + 1], 5, 5);
        const int32_t earlier = building(order[j], 30, 30);
        ASSERT_LT(later, earlier);
        const int warehouse = order[j] == 72;
        // The search returns the building's id and leaves its tile in the shared map_result_x and
        // map_result_y, so these must be read before another search overwrites them.
        EXPECT_EQ(figure_find_target_building(), earlier + warehouse);
        EXPECT_EQ(map_result_x, 30 + warehouse);
        EXPECT_EQ(map_result_y, 30);
        // An army whose own list has none of the two takes the same.
        const int32_t a = army(FIGURE_ENEMY_44, 1, 6, 6);
        // The army needs an attack kind whose own list holds neither type of the pair, or that
        // list would decide before the general one. For the pair 79 and 78 kind 0 will do. For 72
        // and 70, both in list 0, it is kind 1.
        int32_t kind = 0;
        while (kind < 4 && (in(attack_lists[kind], order[j]) || in(attack_lists[kind], order[j + 1]))) kind++;
        if (kind == 4) continue;
        formations[a].attack_type = static_cast<int16_t>(kind);
        formation_army_choose_target(a);
        EXPECT_EQ(formations[a].target_building_id, earlier + warehouse);
    }
    // Two of one type: the lower id; a type of no list is never a target.
    open_land_routed();
    // Type 3 stands in none of the lists, so a city with nothing else yields 0, which means no
    // target.
    building(3, 5, 5);
    EXPECT_EQ(figure_find_target_building(), 0);
    // This search is given no position, so nearness cannot break a tie between two buildings of
    // one type. The first made wins, unlike in an army's own list, where the nearer one does.
    const int32_t one = building(84, 30, 30);
    building(84, 5, 6);
    EXPECT_EQ(figure_find_target_building(), one);
}

// In each round a building of an excluded type stands one tile from the natives' centre and an
// allowed one ten tiles away. The far one has to be taken.
TEST(EnemyRules, TheNativesGoForTheNearestBuildingButTheirOwnAndTheForts) {
    // The closing 0 is the counter-check: the near building is then of type 85 as well and must
    // win. This shows that in the other rounds it was passed over for its type and not for its
    // place.
    for (int32_t excluded : {80, 88, 89, 93, 72, 57, 0}) {
        SCOPED_TRACE(excluded);
        open_land_routed();
        CityRecord& c = city_current_record();
        c.native_centre_x = 10;
        c.native_centre_y = 10;
        const int32_t near = building(excluded ? excluded : 85, 11, 10);
        const int32_t far = building(85, 20, 10);
        // Formation 0 is wiped by hand before each search, so a target left from the round before
        // cannot pass for a fresh find.
        formations[0] = FormationRecord{};
        formation_natives_target_update(0);
        const int32_t want = excluded ? far : near;
        EXPECT_EQ(formations[0].target_building_id, want);
        EXPECT_EQ(formations[0].target_x, building_records[want].x);
    }
    // On land without a building the search has nothing to offer. The target 7 planted here names
    // no real building, so finding it again proves that the field was not written.
    open_land_routed();
    formations[0] = FormationRecord{};
    formations[0].target_building_id = 7;
    formation_natives_target_update(0);
    EXPECT_EQ(formations[0].target_building_id, 7);  // no building: unchanged
}

// One army pass as the formation pass ends it, with the member counts fresh.
void army_pass() {
    // The member counts must be renewed before the armies are updated. The tests call this once
    // for each pass and change figures in between, and a pass on old counts would judge strength
    // and fights wrongly.
    formation_rebuild_members();
    formation_update_enemy_armies();
}

// Two ranges are at work. Up to 16 tiles the lead makes the legions its destination, and up to 32
// they still count as near, which lengthens the pause from 1 to 2. At 17 and at 32 tiles the army
// therefore goes for the building yet keeps the long pause.
TEST(EnemyRules, TheLeadGoesForLegionsWithinSixteenElseABuilding) {
    // A legion presence tile d tiles east of the army along a causeway
    // through a lake, which the lead's flood of 300 tiles runs the length
    // of; a building to attack.
    struct Row {
        int32_t d;
        int to_legion;  // the destination is the presence tile
        int32_t pause;  // the lead layout 1's pause: 2 with legions near, 1 without
    } const rows[] = {{10, 1, 2}, {16, 1, 2}, {17, 0, 2}, {32, 0, 2}, {33, 0, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.d);
        open_land_routed();
        // Water on every row but y = 20 leaves a strip one tile wide. On open land the 300 tiles
        // of the flood would spread in all directions and give out before reaching a tile 32 or 33
        // steps away.
        for (int32_t y = 0; y < 40; y++)
            for (int32_t x = 0; x < 40; x++)
                if (y != 20) map_terrain[map_grid_offset(x, y)] |= TERRAIN_WATER;
        // The route grid is derived from the terrain, so it has to be built anew after the water
        // is laid. Otherwise the flood would still run over the open land.
        route_grid_build_noncitizen();
        legion(FIGURE_LEGION_JAVELIN, 1, 38, 38);  // strength 1: the army of one does not ignore it
        const int32_t target = building(85, 38, 20);
        const int32_t a = army(FIGURE_ENEMY_44, 1, 2, 20, FORMATION_LAYOUT_DOUBLE_LINE_X);
        // An army that landed lately only advances. Starting at 40 passes puts it beyond the limit
        // of 32, so its choice of target and its phases show from the first pass.
        formations[a].wait_ticks = 40;
        map_legion_presence[map_grid_offset(2 + r.d, 20)] = 1;
        army_pass_counter = 0;  // no rebuild of the presence this pass
        army_pass();
        EXPECT_EQ(army_ignore_legions[0], 0);
        EXPECT_EQ(army_lead_formation[0], a);
        if (r.to_legion) {
            EXPECT_EQ(army_destination_x[0], 2 + r.d);
            EXPECT_EQ(army_destination_y[0], 20);
            // A destination taken from the legions' presence carries no building, so the target
            // building has to read 0 and not keep an older id.
            EXPECT_EQ(army_target_building[0], 0);
        } else {
            EXPECT_EQ(army_target_building[0], target);
        }
        EXPECT_EQ(formations[a].pause_phase_passes, r.pause);
    }
}

// The rows come in pairs on either side of the limit. Two heavy soldiers count 3, so 6 invaders
// still respect them and 7 do not. Four count 6, with the limit at 12. Two javelin men count 2,
// with the limit at 4.
TEST(EnemyRules, ArmiesIgnoreTheLegionsWhenMoreThanTwiceTheirStrength) {
    // Strength: legion soldiers, heavy ones counting one and a half.
    struct Row {
        int32_t legion_type, soldiers, invaders, ignore;
    } const rows[] = {
        {FIGURE_LEGION_JAVELIN, 2, 4, 0}, {FIGURE_LEGION_JAVELIN, 2, 5, 1},
        {FIGURE_LEGION_HEAVY, 2, 6, 0},   {FIGURE_LEGION_HEAVY, 2, 7, 1},
        {FIGURE_LEGION_HEAVY, 4, 12, 0},  {FIGURE_LEGION_HEAVY, 4, 13, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.soldiers << " of " << r.legion_type << " against " << r.invaders);
        open_land_routed();
        legion(r.legion_type, r.soldiers, 38, 38);
        building(85, 30, 2);
        // All invaders stand in one army of invasion 0, so r.invaders is the whole strength set
        // against the legion, and flag 0 is the one to read.
        const int32_t a = army(FIGURE_ENEMY_44, r.invaders, 2, 20, FORMATION_LAYOUT_DOUBLE_LINE_X);
        formations[a].wait_ticks = 40;
        army_pass();
        EXPECT_EQ(army_ignore_legions[0], r.ignore);
        // Ignoring them, it attacks straight away: no pause is counted.
        EXPECT_EQ(formations[a].pause_phase_passes, r.ignore ? 0 : 1);
    }
    // With every army gone the flags clear.
    army_ignore_legions[3] = 1;
    // No army of invasion 3 exists, and its flag was raised by hand just above. With the count of
    // enemies at 0 the update itself has to lower it, or the flag would still stand when a later
    // invasion comes.
    figure_enemy_count = 0;
    formation_update_enemy_armies();
    EXPECT_EQ(army_ignore_legions[3], 0);
}

// Each row lands six armies in one invasion and notes the length of the first pause, advance and
// attack of each. A length is read off as the value its counter starts with.
TEST(EnemyRules, ThePhasesOfEachLeadLayoutAndPlace) {
    struct Phases {
        int32_t advance, attack, pause;
    };
    // For the mob and layout 12, attack and pause grow by one with every second army: with legions
    // near, armies 0 and 1 have 4 and 2, armies 2 and 3 have 5 and 3, armies 4 and 5 have 6 and 4.
    // In the other layouts all six armies share one set of lengths.
    struct Row {
        const char* what;
        int32_t layout;
        int legions_near;
        std::array<Phases, 6> by_index;  // armies 0..5 of the invasion
    } const rows[] = {
        {"mob, legions near", 8, 1, {{{2, 4, 2}, {2, 4, 2}, {2, 5, 3}, {2, 5, 3}, {2, 6, 4}, {2, 6, 4}}}},
        {"mob, no legions", 8, 0, {{{1, 10, 1}, {1, 10, 1}, {1, 11, 2}, {1, 11, 2}, {1, 12, 3}, {1, 12, 3}}}},
        {"square 12, legions near", 12, 1, {{{2, 4, 2}, {2, 4, 2}, {2, 5, 3}, {2, 5, 3}, {2, 6, 4}, {2, 6, 4}}}},
        {"square 12, no legions", 12, 0, {{{1, 10, 1}, {1, 10, 1}, {1, 11, 2}, {1, 11, 2}, {1, 12, 3}, {1, 12, 3}}}},
        {"double line, legions near", 1, 1, {{{6, 4, 2}, {6, 4, 2}, {6, 4, 2}, {6, 4, 2}, {6, 4, 2}, {6, 4, 2}}}},
        {"double line, no legions", 1, 0, {{{1, 12, 1}, {1, 12, 1}, {1, 12, 1}, {1, 12, 1}, {1, 12, 1}, {1, 12, 1}}}},
        {"open square, no legions", 11, 0, {{{1, 12, 1}, {1, 12, 1}, {1, 12, 1}, {1, 12, 1}, {1, 12, 1}, {1, 12, 1}}}},
        {"block, legions near", 0, 1, {{{6, 4, 2}, {6, 4, 2}, {6, 4, 2}, {6, 4, 2}, {6, 4, 2}, {6, 4, 2}}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        // Sixteen javelin men against six invaders keep the armies from ignoring the legions. An
        // army that ignores them counts no pause, and there would be nothing to measure.
        legion(FIGURE_LEGION_JAVELIN, 16, 38, 38);
        building(85, 30, 2);
        int32_t armies[6];
        for (int32_t i = 0; i < 6; i++) {
            // The armies are made in the order of their index and stand five tiles apart, from x =
            // 2 to x = 27. The ASSERT_EQ inside the loop holds each to the index its numbers are
            // listed under.
            armies[i] = army(FIGURE_ENEMY_44, 1, 2 + 5 * i, 25, r.layout);
            formations[armies[i]].wait_ticks = 40;
        }
        if (r.legions_near) map_legion_presence[map_grid_offset(5, 30)] = 1;
        // First pass: no phase yet, it attacks for no pass and pauses.
        Phases seen[6] = {};
        // These flags mark a length as taken. The counters run down from pass to pass, so only the
        // first value above 0 is the full length, and later ones must not overwrite it.
        int advance_seen[6] = {}, attack_seen[6] = {};
        // Forty passes are ample: the longest way to an attack in the table is a pause of 4 or an
        // advance of 6 before it.
        for (int32_t pass = 0; pass < 40; pass++) {
            // The counter is put back before each pass so that the presence planted by hand is
            // never rebuilt from the real legion, which stands at (38, 38).
            army_pass_counter = 0;
            army_pass();
            for (int32_t i = 0; i < 6; i++) {
                const FormationRecord& m = formations[armies[i]];
                ASSERT_EQ(m.army_formation_index, i);
                if (pass == 0) seen[i].pause = m.pause_phase_passes;
                if (!advance_seen[i] && m.advance_phase_passes) {
                    advance_seen[i] = 1;
                    seen[i].advance = m.advance_phase_passes;
                }
                // The attack's length is taken only once the advance has been seen, so that it
                // belongs to the attack that follows that advance.
                if (advance_seen[i] && !attack_seen[i] && m.attack_phase_passes) {
                    attack_seen[i] = 1;
                    seen[i].attack = m.attack_phase_passes;
                }
            }
        }
        for (int32_t i = 0; i < 6; i++) {
            EXPECT_EQ(seen[i].advance, r.by_index[i].advance) << "army " << i;
            EXPECT_EQ(seen[i].attack, r.by_index[i].attack) << "army " << i;
            EXPECT_EQ(seen[i].pause, r.by_index[i].pause) << "army " << i;
        }
    }
}

// The table above gives only the lengths. This test follows one army pass by pass and shows that
// just one of the three counters is above 0 at a time, and that the next phase begins in the very
// pass in which the last one runs out.
TEST(EnemyRules, APhaseRunsItsPassesThenTheNextBegins) {
    // The lead layout 1 without legions near: advance 1, attack 12, pause 1.
    open_land_routed();
    legion(FIGURE_LEGION_JAVELIN, 16, 38, 38);
    building(85, 30, 2);
    const int32_t a = army(FIGURE_ENEMY_44, 1, 2, 25, FORMATION_LAYOUT_DOUBLE_LINE_X);
    FormationRecord& m = formations[a];
    m.wait_ticks = 40;
    std::vector<std::array<int32_t, 3>> counters;
    // Seventeen passes cover one full round and the start of the next: a pause, an advance, twelve
    // passes of attack from 12 down to 1, then pause, advance and a fresh 12.
    for (int32_t pass = 0; pass < 17; pass++) {
        army_pass_counter = 0;
        army_pass();
        counters.push_back({m.advance_phase_passes, m.attack_phase_passes, m.pause_phase_passes});
    }
    const std::vector<std::array<int32_t, 3>> expected = {
        {0, 0, 1},                                                        // attacked for none: pause
        {1, 0, 0},                                                        // paused one: advance
        {0, 12, 0},                                                       // advanced one: attack
        {0, 11, 0}, {0, 10, 0}, {0, 9, 0}, {0, 8, 0}, {0, 7, 0}, {0, 6, 0}, {0, 5, 0},
        {0, 4, 0},  {0, 3, 0},  {0, 2, 0}, {0, 1, 0},
        {0, 0, 1},                                                        // twelve attacks: pause
        {1, 0, 0}, {0, 12, 0},
    };
    EXPECT_EQ(counters, expected);
}

// Four answers are told apart by the target alone. An army that holds or still advances beside the
// lead keeps its own tile (2, 25), a pursuing one gets the attacker's place, and an attacking one
// gets the destination's.
TEST(EnemyRules, WhatHoldsPursuesOrAdvancesAnArmy) {
    struct Row {
        const char* what;
        // In target_x a -2 means the army attacks, so its target must be away from its own tile.
        // In attack_passes a -2 leaves the counter unchecked. A pick of 2 still holds the army for
        // this pass, while a pick of 1 no longer does.
        int32_t pick, cooldown, attacker, wait_ticks, soldiers_ticking;
        int32_t target_x, target_y;  // -1: the invasion's destination
        int32_t attack_passes;
    } const rows[] = {
        {"a missile launched: hold", 2, 0, 0, 40, 1, 2, 25, -2},
        {"the launch counted out", 1, 0, 0, 40, 1, -2, -2, 0},
        {"no legion soldier about: no hold", 2, 0, 0, 40, 0, -2, -2, 0},
        {"hit by the legion's missiles: pursue", 0, 2, 1, 40, 1, 30, 30, -2},
        {"hit, no attacker known", 0, 2, 0, 40, 1, -1, -1, -2},
        {"hit by a formation gone", 0, 2, 2, 40, 1, -1, -1, -2},
        {"landed lately: advance beside the lead", 0, 0, 0, 30, 1, 2, 25, 4},
        {"the 32nd pass: no more advance", 0, 0, 0, 31, 1, -2, -2, 0},
    };
    // The invaders outnumber the legions: past the advance they attack the
    // destination without pauses, which tells attacking from holding.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        // The legion is made first and takes slot 1, so an attacker of 1 in the rows means this
        // legion, and pursuing it leads to (30, 30).
        legion(FIGURE_LEGION_JAVELIN, 8, 30, 30);
        building(85, 30, 2);
        const int32_t a = army(FIGURE_ENEMY_44, 1, 2, 25, FORMATION_LAYOUT_DOUBLE_LINE_X);
        FormationRecord& m = formations[a];
        // The pass counts wait_ticks up before judging it. From 30 it becomes 31 and the army
        // still advances. From 31 it becomes 32 and the advance is over. The last check of the
        // loop confirms the one step per pass.
        m.wait_ticks = static_cast<int16_t>(r.wait_ticks);
        m.enemy_target_pick = static_cast<int16_t>(r.pick);
        m.missile_cooldown = static_cast<int16_t>(r.cooldown);
        m.missile_attacker_formation = static_cast<int16_t>(r.attacker);
        // Holding after a missile also needs legion soldiers about. The first and third rows
        // differ only in this number, and with 0 the army attacks although the pick is the same.
        city_current_record().figures_soldiers_this_tick = r.soldiers_ticking;
        // The flag is raised by hand. One invader against eight legion soldiers is far from twice
        // their strength, so the numbers alone would not give it.
        army_ignore_legions[0] = 1;
        army_pass_counter = 0;
        army_pass();
        if (r.target_x == -1) {
            EXPECT_EQ(m.target_x, army_destination_x[0]);
            EXPECT_EQ(m.target_y, army_destination_y[0]);
        } else if (r.target_x >= 0) {
            EXPECT_EQ(m.target_x, r.target_x);
            EXPECT_EQ(m.target_y, r.target_y);
        } else {
            // Attacking: a free place by the destination, away from its own tile.
            EXPECT_FALSE(m.target_x == 2 && m.target_y == 25);
            EXPECT_EQ(m.target_x, army_destination_x[0]);
        }
        if (r.attack_passes >= 0) {
            EXPECT_EQ(m.attack_phase_passes, r.attack_passes);
        }
        EXPECT_EQ(m.wait_ticks, r.wait_ticks + 1);
    }
}

// The army has three soldiers. With 2 kills pending two fall, and with 5 all three do. An army one
// pass too young leaves the kills pending for a later pass.
TEST(EnemyRules, TheWarGodStrikesOnlyPastTheThirtySecondPass) {
    struct Row {
        int32_t wait_ticks, pending, fallen;
    } const rows[] = {{31, 2, 0}, {32, 2, 2}, {32, 5, 3}, {32, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wait_ticks);
        open_land_routed();
        legion(FIGURE_LEGION_JAVELIN, 8, 30, 30);
        const int32_t a = army(FIGURE_ENEMY_44, 3, 2, 25, FORMATION_LAYOUT_DOUBLE_LINE_X);
        formations[a].wait_ticks = static_cast<int16_t>(r.wait_ticks);
        CityRecord& c = city_current_record();
        c.enemy_kills_pending = r.pending;
        army_pass_counter = 0;
        army_pass();
        int32_t fallen = 0;
        // A struck soldier is still an alive figure for now, only its action is dying, so both are
        // asked for. Counting figures that are gone would give 0.
        for (const FigureRecord& f : figure_records)
            fallen += f.state == FIGURE_STATE_ALIVE && f.type == FIGURE_ENEMY_44 && f.action_state == FIGURE_ACTION_DYING;
        EXPECT_EQ(fallen, r.fallen);
        // A strike uses up the whole pending number, even what found no victim: 5 pending against
        // three soldiers ends at 0, not 2. Only in the first row, where no strike came, does the 2
        // stay.
        EXPECT_EQ(c.enemy_kills_pending, r.fallen || !r.pending ? 0 : r.pending);
    }
}

// The strike's news: message 105 as a pop-up, naming the tile of the first
// soldier struck in figure order, 0 when none was there to fall.
TEST(EnemyRules, TheWarGodsStrikeTellsWhereTheFirstSoldierFell) {
    struct Posted {
        int32_t type, param2, popup;
    };
    // The hook is a plain function pointer, so the lambda may not capture anything. A static
    // vector is the way to get the messages out of it, and it must be cleared before each row.
    static std::vector<Posted> posted;
    // The hook is shared by the whole program. It is kept here and put back at the end, so that
    // later tests do not call into this one.
    void (*const program_hook)(int32_t, int) = city_message_posted_hook;
    city_message_posted_hook = [](int32_t entry, int) {
        const CityMessage& m = city_messages[entry];
        posted.push_back({m.type, m.param2, city_message_popup_flag});
    };
    struct Row {
        // The struck marks tell who is dying after the strike, not whom it felled. In the row of
        // the soldier who falls once, the first was dying beforehand and uses up none of the
        // single kill. The second takes it, and the message names his tile (7, 6).
        const char* what;
        int32_t pending;
        std::vector<int32_t> types;  // figures made in id order, at (4 + 3k, 6)
        int32_t first_dying;         // that many of the first are dying already
        std::vector<int> struck;     // which of them the strike fells
        int32_t tile_of;             // the figure whose tile the message names, -1: 0
    } const rows[] = {
        {"one soldier", 10, {FIGURE_ENEMY_44}, 0, {1}, 0},
        {"types 43 to 53 and 55 to 57", 10,
         {FIGURE_REBEL_GLADIATOR, FIGURE_ENEMY_43, FIGURE_ENEMY_53, FIGURE_NATIVE_TRADER, FIGURE_ENEMY_LEGION_JAVELIN,
          FIGURE_ENEMY_LEGION_HEAVY, FIGURE_TOWER_SENTRY},
         0, {0, 1, 1, 0, 1, 1, 0}, 1},
        {"no more than pending", 2, {FIGURE_ENEMY_45, FIGURE_ENEMY_50, FIGURE_ENEMY_51}, 0, {1, 1, 0}, 0},
        {"a falling soldier falls once", 1, {FIGURE_ENEMY_44, FIGURE_ENEMY_44}, 1, {1, 1}, 1},
        {"no one to strike", 10, {FIGURE_PREFECT}, 0, {0}, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        city_messages_reset();
        posted.clear();
        std::vector<int32_t> ids;
        for (size_t k = 0; k < r.types.size(); k++) {
            const int32_t id = figure_create(CITY_PLAYER, r.types[k], 4 + 3 * static_cast<int32_t>(k), 6, 0);
            // The figures below first_dying start out dying and the rest in state 152. The strike
            // has to look past the former, or the one pending kill would be spent on a soldier
            // already falling.
            figure_records[id].action_state = static_cast<int32_t>(k) < r.first_dying ? FIGURE_ACTION_DYING : 152;
            ids.push_back(id);
        }
        city_current_record().enemy_kills_pending = r.pending;
        formation_enemy_blessing_strike();
        for (size_t k = 0; k < ids.size(); k++)
            EXPECT_EQ(figure_records[ids[k]].action_state == FIGURE_ACTION_DYING, r.struck[k] == 1) << k;
        // The number is cleared in each row, even with 10 pending and one soldier there, or no one
        // at all. Kills left over do not wait for the next invaders.
        EXPECT_EQ(city_current_record().enemy_kills_pending, 0);
        // Exactly one message is posted however many fall. It comes even when nobody was struck,
        // and then it carries tile 0.
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].type, 105);
        EXPECT_EQ(posted[0].popup, 1);
        EXPECT_EQ(posted[0].param2, r.tile_of < 0 ? 0 : map_grid_offset(4 + 3 * r.tile_of, 6));
    }
    // Nothing pending: no strike and no word of one.
    open_land_routed();
    // The last part checks the opposite case. With 0 pending the call must leave the soldier's
    // state and the message list alone, so the message depends on the pending number and not on
    // the call.
    posted.clear();
    const int32_t soldier = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 4, 6, 0);
    figure_records[soldier].action_state = 152;
    city_current_record().enemy_kills_pending = 0;
    formation_enemy_blessing_strike();
    EXPECT_EQ(figure_records[soldier].action_state, 152);
    EXPECT_TRUE(posted.empty());
    city_message_posted_hook = program_hook;
    city_messages_reset();
}

// One army goes through three passes while its first soldier stays in the fighting state
// throughout. Only the opponent and the wavering change, so each result can be put down to that
// one change.
TEST(EnemyRules, AnArmyFightingTheLegionsOrBrokenByThem) {
    open_land_routed();
    const int32_t l = legion(FIGURE_LEGION_JAVELIN, 1, 30, 30);
    const int32_t a = army(FIGURE_ENEMY_44, 3, 2, 25, FORMATION_LAYOUT_DOUBLE_LINE_X);
    FormationRecord& m = formations[a];
    // The ids are taken before the first pass. Each pass rebuilds the member list, so the test
    // does not rely on the places staying as they are.
    const int32_t first = m.figure_ids[0], second = m.figure_ids[1], third = m.figure_ids[2];
    city_current_record().figures_soldiers_this_tick = 1;
    // Fighting a prefect is no fight with the legions.
    const int32_t prefect = figure_create(CITY_PLAYER, FIGURE_PREFECT, 2, 25, 0);
    figure_records[first].action_state = FIGURE_ACTION_FIGHTING;
    figure_records[first].opponent_id = static_cast<int16_t>(prefect);
    army_pass();
    EXPECT_EQ(m.recent_fight, 0);
    // The same soldier now faces a member of the legion. A single such fight is enough to set
    // recent_fight to 6 for the whole army, which in turn sends its soldiers to engage.
    figure_records[first].opponent_id = formations[l].figure_ids[0];
    army_pass();
    EXPECT_EQ(m.recent_fight, 6);
    // Wavering, the members not fighting or dying flee to where they came from.
    figure_records[second].action_state = FIGURE_ACTION_DYING;
    // With the army wavering, three soldiers in three conditions show who flees. The fighting and
    // the dying one keep their states, and only the third goes over to 148.
    m.waver_count = 1;
    army_pass();
    EXPECT_EQ(figure_records[first].action_state, FIGURE_ACTION_FIGHTING);
    EXPECT_EQ(figure_records[second].action_state, FIGURE_ACTION_DYING);
    EXPECT_EQ(figure_records[third].action_state, 148);
    EXPECT_EQ(army_formation_counter[0], 0);  // a fleeing army takes no place
}

// A soldier of the army at its place, hidden, its stagger set.
int32_t waiting_soldier(int32_t a, int32_t index_wanted, int32_t wait) {
    // This may be called only after army(), which fills figure_ids. State 151 is the waiting one,
    // and wait is the number of ticks left in it: with 1 the stagger ends in the next tick, and
    // with 1000 it outlasts the test.
    const FormationRecord& m = formations[a];
    const int32_t id = m.figure_ids[index_wanted];
    FigureRecord& f = figure_records[id];
    f.action_state = 151;
    f.ghost = 1;
    f.wait_ticks = static_cast<int16_t>(wait);
    return id;
}

// A wait of 3 keeps the soldier hidden through two ticks and ends in the third. What he does then
// hangs on recent_fight: with 0 he marches to his place in state 153, and otherwise he engages in
// state 154.
TEST(EnemyRules, ASoldierWaitsOutItsStaggerThenMarchesOrEngages) {
    for (int recent : {0, 1}) {
        SCOPED_TRACE(recent);
        open_land_routed();
        const int32_t a = army(FIGURE_ENEMY_44, 2, 10, 10, FORMATION_LAYOUT_MOB);
        FormationRecord& m = formations[a];
        m.target_x = 20;
        m.target_y = 20;
        m.recent_fight = static_cast<int16_t>(recent);
        const int32_t id = waiting_soldier(a, 1, 3);
        tick_figure(id);
        tick_figure(id);
        EXPECT_EQ(figure_records[id].ghost, 1);
        EXPECT_EQ(figure_records[id].action_state, 151);
        tick_figure(id);
        EXPECT_EQ(figure_records[id].ghost, 0);
        if (recent) {
            EXPECT_EQ(figure_records[id].action_state, 154);
        } else {
            EXPECT_EQ(figure_records[id].action_state, 153);
            // The mob's place 1 is (1, -1) from the target.
            EXPECT_EQ(figure_records[id].destination_x, 21);
            EXPECT_EQ(figure_records[id].destination_y, 19);
        }
    }
    // Already on its place it stays.
    open_land_routed();
    // A lone soldier has place 0, which for the mob is the target tile itself. He stands on it
    // already, so he comes out of hiding but has no march to begin and stays in 151.
    const int32_t a = army(FIGURE_ENEMY_44, 1, 10, 10, FORMATION_LAYOUT_MOB);
    formations[a].target_x = 10;
    formations[a].target_y = 10;
    const int32_t id = waiting_soldier(a, 0, 1);
    tick_figure(id);
    EXPECT_EQ(figure_records[id].action_state, 151);
    EXPECT_EQ(figure_records[id].ghost, 0);
}

TEST(EnemyRules, TheArmysMarchSignalByItsLayout) {
    // The first place of a hidden army, its stagger over, sounds the signal
    // on the speech stream; any other place, or one already seen, does not.
    struct Case {
        int32_t layout, place, ghost;
        const char* stream;
    };
    const Case cases[] = {
        {FORMATION_LAYOUT_MOB, 0, 1, "wavs\\drums.wav"},  {12, 0, 1, "wavs\\horn2.wav"},
        {FORMATION_LAYOUT_SQUARE, 0, 1, "wavs\\horn1.wav"}, {FORMATION_LAYOUT_BLOCK, 0, 1, "wavs\\horn1.wav"},
        {13, 0, 1, "wavs\\horn1.wav"},                    {FORMATION_LAYOUT_MOB, 1, 1, ""},
        {FORMATION_LAYOUT_MOB, 0, 0, ""},
    };
    // The ear is set up once for all cases. What the cases compare is the name left on the speech
    // stream, not what the ear has heard.
    SoundEar ear;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " place " << c.place << " hidden " << c.ghost);
        open_land_routed();
        const int32_t a = army(FIGURE_ENEMY_44, 2, 10, 10, c.layout);
        // The target is away from the army's tile, so the soldier has a march to begin once his
        // wait of one tick is over.
        formations[a].target_x = 20;
        formations[a].target_y = 20;
        const int32_t id = waiting_soldier(a, c.place, 1);
        figure_records[id].ghost = static_cast<uint8_t>(c.ghost);
        // The stream is stopped and its name emptied before each tick. Otherwise the signal of the
        // case before would still be there, and the cases that expect silence would find its name.
        sound_stream_stop(SOUND_CHANNEL_SPEECH);
        sound_stream_names[SOUND_CHANNEL_SPEECH][0] = 0;
        tick_figure(id);
        EXPECT_STREQ(sound_stream_names[SOUND_CHANNEL_SPEECH], c.stream);
    }
    sound_stream_stop(SOUND_CHANNEL_SPEECH);
}

// The order to march is not followed tick by tick. A soldier copies the army's target only when
// his countdown runs out, so a target that moves is noticed up to fifty ticks late.
TEST(EnemyRules, AMarchingSoldierReaimsEveryFiftyTicks) {
    open_land_routed();
    const int32_t a = army(FIGURE_ENEMY_44, 1, 5, 20, FORMATION_LAYOUT_MOB);
    FormationRecord& m = formations[a];
    m.target_x = 30;
    m.target_y = 20;
    const int32_t aim = building(85, 34, 19);
    m.target_building_id = static_cast<int16_t>(aim);
    const int32_t id = m.figure_ids[0];
    FigureRecord& f = figure_records[id];
    f.action_state = 153;
    // One tick left makes the first tick a fresh aim: he takes over the army's target tile and
    // target building, and his countdown starts again at 50.
    f.wait_ticks = 1;
    tick_figure(id);
    EXPECT_EQ(f.wait_ticks, 50);
    EXPECT_EQ(f.destination_x, 30);
    EXPECT_EQ(f.destination_building, aim);
    EXPECT_EQ(f.action_state, 153);
    m.target_x = 32;
    // The target has moved to x = 32, but 49 ticks only bring the countdown from 50 to 1. The
    // fiftieth tick ends it, and the new tile is taken then.
    for (int32_t t = 0; t < 49; t++) tick_figure(id);
    EXPECT_EQ(f.destination_x, 30);  // the 49 ticks between keep the old aim
    tick_figure(id);
    EXPECT_EQ(f.destination_x, 32);
    EXPECT_EQ(f.wait_ticks, 50);
}

// The first missile comes one tick after the full reload: at tick 71 for a reload of 70 and at
// tick 101 for 100. Types that never shoot leave first at -1 through all 120 ticks.
TEST(EnemyRules, EachRangedTypeShootsByItsReload) {
    struct Row {
        int32_t type, reload;  // 0: never shoots
    } const rows[] = {{FIGURE_ENEMY_43, 70}, {FIGURE_ENEMY_CAMEL, 70}, {FIGURE_ENEMY_52, 70}, {FIGURE_ENEMY_51, 100},
                      {FIGURE_ENEMY_44, 0},  {FIGURE_ENEMY_45, 0},    {FIGURE_ENEMY_ELEPHANT, 0}, {FIGURE_ENEMY_48, 0},
                      {FIGURE_ENEMY_49, 0},  {FIGURE_ENEMY_50, 0},    {FIGURE_ENEMY_53, 0}, {FIGURE_ENEMY_LEGION_HEAVY, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        open_land_routed();
        legion(FIGURE_LEGION_HEAVY, 1, 15, 10);
        const int32_t a = army(r.type, 1, 10, 10, FORMATION_LAYOUT_MOB, 1);
        // The long wait keeps the soldier in his place for the whole run, so he neither marches
        // off nor leaves the state in which he shoots.
        const int32_t id = waiting_soldier(a, 0, 1000);
        auto missiles = [] { return count_alive(FIGURE_ENEMY_ARROW) + count_alive(FIGURE_ENEMY_JAVELIN); };
        int32_t first = -1;
        for (int32_t t = 1; t <= 120 && first < 0; t++) {
            // The number is set before every tick to 5. That is above the limit for shooting at
            // citizens, so the legion soldier five tiles east is the one sought.
            city_current_record().figures_soldiers_this_tick = 5;
            tick_figure(id);
            if (missiles()) first = t;
        }
        EXPECT_EQ(first, r.reload ? r.reload + 1 : -1);
        if (r.reload) {
            // A shot also marks the army: the pick of 6 is what makes it hold its ground in the
            // following army passes.
            EXPECT_EQ(formations[a].enemy_target_pick, 6);
        }
    }
}

// The figure type stays the same throughout and only the army's kind changes. So the kind, and not
// the soldier's type, picks the missile.
TEST(EnemyRules, ArrowsForFourKindsJavelinsForTheRest) {
    for (int32_t kind = 0; kind < 12; kind++) {
        SCOPED_TRACE(kind);
        open_land_routed();
        legion(FIGURE_LEGION_HEAVY, 1, 15, 10);
        const int32_t a = army(FIGURE_ENEMY_43, 1, 10, 10, FORMATION_LAYOUT_MOB, kind);
        const int32_t id = waiting_soldier(a, 0, 1000);
        // With the reload already at 70 the shot falls in the very next tick, which spares the
        // test the 70 ticks of waiting.
        figure_records[id].reload_ticks = 70;
        city_current_record().figures_soldiers_this_tick = 5;
        tick_figure(id);
        const int arrows = kind == 4 || kind == 5 || kind == 9 || kind == 10;
        EXPECT_EQ(count_alive(FIGURE_ENEMY_ARROW), arrows ? 1 : 0);
        EXPECT_EQ(count_alive(FIGURE_ENEMY_JAVELIN), arrows ? 0 : 1);
    }
}

// The countdown is one number for the city. From 2 the first arrow leaves 1, and the second runs
// it out, sounds and sets it to 10. The next nine bring it down to 1, and the twelfth arrow sounds
// again.
TEST(EnemyRules, TheArrowSoundCountsTenArrows) {
    open_land_routed();
    legion(FIGURE_LEGION_HEAVY, 1, 15, 10);
    const int32_t a = army(FIGURE_ENEMY_43, 1, 10, 10, FORMATION_LAYOUT_MOB, 4);
    const int32_t id = waiting_soldier(a, 0, 1000);
    CityRecord& c = city_current_record();
    c.enemy_arrow_sound_countdown = 2;
    SoundEar ear;
    std::vector<int32_t> seen, sounded;
    for (int32_t shot = 0; shot < 12; shot++) {
        // The reload and the attack timer are both put back before each tick, so every one of the
        // twelve ticks gives one arrow.
        figure_records[id].reload_ticks = 70;
        figure_records[id].attack_timer = 0;
        c.figures_soldiers_this_tick = 5;
        tick_figure(id);
        seen.push_back(c.enemy_arrow_sound_countdown);
        // The ear hands over what it heard since it was last asked, so it is read once after each
        // shot. An effect 10 found here belongs to this arrow.
        const std::vector<int32_t> heard = ear.heard();
        if (std::count(heard.begin(), heard.end(), 10)) sounded.push_back(shot);
    }
    const std::vector<int32_t> expected = {1, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 10};
    EXPECT_EQ(seen, expected);
    // The arrow sound (effect 10) at the arrows that ran the countdown out.
    EXPECT_EQ(sounded, (std::vector<int32_t>{1, 11}));
    EXPECT_EQ(count_alive(FIGURE_ENEMY_ARROW), 12);
}

// A citizen counts as five tiles farther than he is and must come out below 10. At 4 tiles he
// counts 9 and is shot at, at 5 he counts 10 and is spared. With four soldiers about, even one
// next to the archer is left alone.
TEST(EnemyRules, CitizensAreShotAtOnlyWhileTheLegionsAreFew) {
    struct Row {
        const char* what;
        int32_t soldiers_ticking, distance, friendly, shot;
    } const rows[] = {
        {"three soldiers, 4 away (+5 = 9)", 3, 4, 1, 1},
        {"three soldiers, 5 away (+5 = 10)", 3, 5, 1, 0},
        {"four soldiers", 4, 1, 1, 0},
        {"none, not of the city", 0, 1, 0, 0},
        {"none", 0, 1, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open_land_routed();
        const int32_t a = army(FIGURE_ENEMY_43, 1, 10, 10, FORMATION_LAYOUT_MOB, 1);
        const int32_t id = waiting_soldier(a, 0, 1000);
        const int32_t citizen = figure_create(CITY_PLAYER, FIGURE_PREFECT, 10 + r.distance, 10, 0);
        // The flag is set by hand. The same prefect one tile away is shot at with 1 and passed
        // over with 0, so it is his side and not his type that counts here.
        figure_records[citizen].is_friendly = static_cast<uint8_t>(r.friendly);
        figure_records[id].reload_ticks = 70;
        city_current_record().figures_soldiers_this_tick = r.soldiers_ticking;
        tick_figure(id);
        EXPECT_EQ(count_alive(FIGURE_ENEMY_JAVELIN), r.shot);
    }
}

TEST(EnemyRules, TheFiguresAnInvadersMissileMaySeek) {
    // Every type two tiles away and on the city's side: legion soldiers
    // always, the rest with citizens only, some never.
    const std::vector<int32_t> never = {0, 6, 14, 36, 37, 41, 58, 59, 60, 61, 62, 63, 65, 67, 68, 69, 70, 71};
    // Every figure type is tried on fresh land, so a type added later meets this test too. Where
    // no figure can be made of a type the id is 0, and the round is skipped.
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) {
        SCOPED_TRACE(t);
        open_land_routed();
        const int32_t shooter = figure_create(CITY_PLAYER, FIGURE_ENEMY_43, 10, 10, 0);
        figure_records[shooter].is_friendly = 0;
        const int32_t target = figure_create(CITY_PLAYER, t, 12, 10, 0);
        if (!target) continue;
        figure_records[target].is_friendly = 1;
        figure_records[target].action_state = 152;
        // The last argument of the search decides whether citizens are admitted. With 0 only types
        // 11 to 13 may be found. With 1 the others are too, except those in the list above.
        const int legion = t >= 11 && t <= 13;
        EXPECT_EQ(figure_find_enemy_missile_target(shooter, 10, 0), legion ? target : 0);
        EXPECT_EQ(figure_find_enemy_missile_target(shooter, 10, 1), in(never, t) ? 0 : target);
        if (legion) {
            // The distance left by the second search shows the order of preference. A legion
            // soldier two tiles off counts 2 and anyone else 2 + 5 = 7, so a legion soldier wins
            // unless he is more than five tiles farther away.
            EXPECT_EQ(figure_target_distance, 2);
        }
        if (!legion && !in(never, t)) {
            EXPECT_EQ(figure_target_distance, 7);
        }
    }
}

TEST(EnemyRules, TheEnemiesATowerOrJavelinSeeks) {
    // Strictly closer than the range: invaders, the imperial legion, wolves
    // and natives on the attack.
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) {
        // Only the native is tried in two states. In 152 he is left alone and in 159 he is a
        // target. For the other types the second round would repeat the first.
        for (int32_t native_state : {152, 159}) {
            if (native_state == 159 && t != FIGURE_NATIVE) continue;
            SCOPED_TRACE(testing::Message() << t << " in " << native_state);
            open_land_routed();
            const int32_t sentry = figure_create(CITY_PLAYER, FIGURE_TOWER_SENTRY, 10, 10, 0);
            const int32_t target = figure_create(CITY_PLAYER, t, 13, 10, 0);
            if (!target) continue;
            figure_records[target].action_state = static_cast<uint8_t>(native_state);
            const int hostile = (t >= 43 && t <= 57) || t == 69 || (t == 41 && native_state == 159);
            EXPECT_EQ(figure_find_enemy_in_range(sentry, 10), hostile ? target : 0);
            // Without a find the shared distance keeps the range it was given, here 10. A caller
            // must therefore go by the id returned and not take the distance as proof of a target.
            EXPECT_EQ(figure_target_distance, hostile ? 3 : 10);
        }
    }
}

// The soldiers stand 20, 4, 2, 1 and 2 tiles from (10, 10), in the order they are made. Marking
// them as targeted one after another uncovers each rule in turn.
TEST(EnemyRules, InvadersEngagingTakeTheNearestUntargetedSoldierElseTheFirst) {
    open_land_routed();
    EXPECT_EQ(figure_find_legion_soldier(10, 10), 0);
    const int32_t first = figure_create(CITY_PLAYER, FIGURE_LEGION_FAST, 30, 10, 0);
    const int32_t near = figure_create(CITY_PLAYER, FIGURE_LEGION_HEAVY, 14, 10, 0);
    const int32_t nearest = figure_create(CITY_PLAYER, FIGURE_LEGION_JAVELIN, 12, 10, 0);
    const int32_t dying = figure_create(CITY_PLAYER, FIGURE_LEGION_JAVELIN, 11, 10, 0);
    const int32_t tie = figure_create(CITY_PLAYER, FIGURE_LEGION_JAVELIN, 8, 10, 0);
    // The dying one is the closest of all at one tile, so the first find shows that he is left out
    // altogether and not just ranked behind the others.
    figure_records[dying].action_state = FIGURE_ACTION_DYING;
    EXPECT_EQ(figure_find_legion_soldier(10, 10), nearest);
    // The nearest now has a pursuer. His equal on the other side, also two tiles off, is taken
    // next, although his id is higher than that of the soldier at four tiles.
    figure_records[nearest].targeted_by_figure_id = 5;
    EXPECT_EQ(figure_find_legion_soldier(10, 10), tie);
    // With all the living ones targeted there is still an answer. The first in figure order is
    // taken, here the one 20 tiles away, so invaders double up rather than stand idle.
    for (int32_t id : {first, near, tie}) figure_records[id].targeted_by_figure_id = 5;
    EXPECT_EQ(figure_find_legion_soldier(10, 10), first);
}

TEST(EnemyRules, AnEngagingSoldierGoesForTheLegionsUntilTheFightIsOver) {
    open_land_routed();
    const int32_t l = legion(FIGURE_LEGION_HEAVY, 1, 20, 10);
    const int32_t a = army(FIGURE_ENEMY_44, 1, 10, 10, FORMATION_LAYOUT_MOB);
    // A recent fight is what keeps a soldier in state 154. The value is set by hand because no
    // army pass runs here to raise it.
    formations[a].recent_fight = 6;
    const int32_t id = formations[a].figure_ids[0];
    FigureRecord& f = figure_records[id];
    f.action_state = 154;
    tick_figure(id);
    const int32_t s = formations[l].figure_ids[0];
    EXPECT_EQ(f.target_figure_id, s);
    // The two are linked both ways: the invader holds the soldier's id and the soldier the
    // invader's. The second link is what the search reads when it prefers soldiers without a
    // pursuer.
    EXPECT_EQ(figure_records[s].targeted_by_figure_id, id);
    // The serial is noted beside the id, so the figure meant can be told from another that has the
    // same id later.
    EXPECT_EQ(f.target_creation_serial, figure_records[s].creation_serial);
    EXPECT_EQ(f.destination_x, 20);
    EXPECT_EQ(f.action_state, 154);
    // The soldier dead: none left, it waits fifty ticks at its place.
    figure_records[s].action_state = FIGURE_ACTION_DYING;
    tick_figure(id);
    EXPECT_EQ(f.action_state, 151);
    EXPECT_EQ(f.wait_ticks, 50);
    // The fight over: back to its place.
    f.action_state = 154;
    // This time the army's fight is over, which is a second way out of state 154, apart from
    // having no one left to go for.
    formations[a].recent_fight = 0;
    tick_figure(id);
    EXPECT_EQ(f.action_state, 151);
}

// Ten tiles are 150 steps of a fifteenth each. Speed 1 takes 150 ticks, speed 2 takes 75 and speed
// 3 takes 50, and one more tick sees the soldier arrived and marks him for removal: 151, 76 and
// 51.
TEST(EnemyRules, EachInvaderFleesAtItsSpeedAndVanishesWhereItCameFrom) {
    // Speeds in 1/15 tile a tick; ten tiles back to where it landed.
    struct Row {
        int32_t type, speed;
    } const rows[] = {{43, 1}, {44, 1}, {45, 1}, {46, 1}, {47, 1}, {48, 3}, {49, 2},
                      {50, 1}, {51, 2}, {52, 3}, {53, 1}, {57, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        open_land_routed();
        const int32_t a = army(r.type, 1, 20, 20, FORMATION_LAYOUT_MOB);
        const int32_t id = formations[a].figure_ids[0];
        FigureRecord& f = figure_records[id];
        f.action_state = 148;
        f.source_x = 30;
        f.source_y = 20;
        int32_t ticks = 0;
        // The limit of 400 ticks only ends the loop for a soldier who never arrives. The checks
        // after it would then fail instead of the test hanging.
        while (ticks < 400 && f.state == FIGURE_STATE_ALIVE) {
            ticks++;
            tick_figure(id);
        }
        EXPECT_EQ(f.state, FIGURE_STATE_REMOVE);
        EXPECT_EQ(f.x, 30);
        EXPECT_EQ(ticks, 150 / r.speed + 1);
    }
}

// The army's recent_fight is left as a new army has it, so the soldier in state 154 finds the
// fight over in his first tick. The change of state does not cut that tick short.
TEST(EnemyRules, TheFightOverAnEngagingSoldierStillTakesItsStepThatTick) {
    open_land_routed();
    const int32_t l = legion(FIGURE_LEGION_HEAVY, 1, 20, 10);
    const int32_t a = army(FIGURE_ENEMY_44, 1, 10, 10, FORMATION_LAYOUT_MOB);
    const int32_t id = formations[a].figure_ids[0];
    FigureRecord& f = figure_records[id];
    f.action_state = 154;
    f.wait_ticks = 30;
    CityRecord& c = city_current_record();
    c.enemy_cry_countdown_a = 5;
    tick_figure(id);
    // Back at its place from the next tick; this tick it still cries and
    // goes for a soldier, and its wait is not counted.
    EXPECT_EQ(f.action_state, 151);
    EXPECT_EQ(c.enemy_cry_countdown_a, 4);
    EXPECT_EQ(f.target_figure_id, formations[l].figure_ids[0]);
    // The wait belongs to state 151, which he has only just entered. It is still 30 after this
    // tick and falls to 29 in the next, when he starts out in that state.
    EXPECT_EQ(f.wait_ticks, 30);
    tick_figure(id);
    EXPECT_EQ(f.wait_ticks, 29);
}

TEST(EnemyRules, EachTypesBattleCryCountdown) {
    // Types 48 and 52 count the second countdown and cry with effect 23, the
    // camel and the elephant neither, the others the first with effect 27.
    // From 5 a step only counts; from 1 the countdown runs out, the cry is
    // heard and the countdown starts again far off.
    SoundEar ear;
    for (int32_t t : {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 57}) {
        for (int32_t start : {5, 1}) {
            const int8_t from = static_cast<int8_t>(start);
            SCOPED_TRACE(testing::Message() << t << " from " << int(from));
            open_land_routed();
            legion(FIGURE_LEGION_HEAVY, 1, 30, 10);
            const int32_t a = army(t, 1, 10, 10, FORMATION_LAYOUT_MOB);
            formations[a].recent_fight = 6;
            const int32_t id = formations[a].figure_ids[0];
            figure_records[id].action_state = 154;
            CityRecord& c = city_current_record();
            // Both countdowns start at the same value, so whichever has moved after the tick is
            // the one this type uses.
            c.enemy_cry_countdown_a = c.enemy_cry_countdown_b = from;
            // This call only empties the ear, so that sounds from the set-up or the round before
            // are not counted for this soldier.
            ear.heard();
            tick_figure(id);
            const int b = t == 48 || t == 52, none = t == 46 || t == 47;
            const std::vector<int32_t> heard = ear.heard();
            // A cry falls due only for a countdown at 1, which the tick brings to 0. From 5 it
            // goes to 4 and nothing is heard, and types 46 and 47 touch neither countdown.
            const int cried = from == 1 && !none;
            EXPECT_EQ(std::count(heard.begin(), heard.end(), 23), cried && b ? 1 : 0);
            EXPECT_EQ(std::count(heard.begin(), heard.end(), 27), cried && !b ? 1 : 0);
            const int8_t counted = static_cast<int8_t>(from - 1);
            if (cried) {
                // The new start is only bounded from below and not fixed to one number. The other
                // countdown must still read 1, so one type's cry does not put off the other's.
                EXPECT_GT(b ? c.enemy_cry_countdown_b : c.enemy_cry_countdown_a, 100);
                EXPECT_EQ(b ? c.enemy_cry_countdown_a : c.enemy_cry_countdown_b, from);
            } else {
                EXPECT_EQ(c.enemy_cry_countdown_a, b || none ? from : counted);
                EXPECT_EQ(c.enemy_cry_countdown_b, b ? counted : from);
            }
        }
    }
}

}  // namespace
