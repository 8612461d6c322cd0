// The saved game's rows in their published order: for every row its storage
// (raw or chunk), its size and, where the row holds one named value, that
// value's block. Two rows of the same size swapped (the tick and the week, the
// two random states, two counters) put a value in the other's place in every
// file already written, which no round trip can see.
#include <gtest/gtest.h>

#include <set>

#include "app/savegame.h"
#include "app/savegame_holder.h"
#include "city/building_count.h"
#include "city/city_message.h"
#include "city/citysound.h"
#include "city/coverage.h"
#include "city/figure_spawn.h"
#include "city/map_events.h"
#include "city/risk.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "city/victory.h"
#include "city/water_supply.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/route.h"
#include "map/building.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "scenario/empire.h"
#include "scenario/invasion.h"
#include "scenario/trade.h"
#include "shell/random.h"
#include "shell/settings.h"

namespace {

// Holds a written-out copy of the first 229 rows of savegame_blocks and checks the program's table
// against it. The first test looks up each copied row by its index and compares storage, length
// and, where one is given, the address of the block. The second walks the whole table without the
// copy and checks what single rows cannot show: which rows share a block, and how the table ends.
// Both only read the table's entries, never the game values behind them, so no city has to be
// loaded and the tests can run in either order.
struct Row {
    // Subscript into savegame_blocks, written out so that a failure names the row and a line lost
    // from the list does not shift the ones after it. It must stay within that table, since the
    // test uses it unchecked.
    int index;
    // 1 for a row stored as a chunk, 0 for a raw one. It does not follow from the size: the
    // 26244-byte grid in row 10 is raw, while its neighbours of the same size, rows 9 and 11, are
    // chunks.
    int32_t compressed;
    // Size of the value in bytes before any compression. It is a literal and not a sizeof, so a
    // type that grows or shrinks shows up as a difference here and does not silently change the
    // expected size too.
    int32_t length;
    // Compared as a bare address. For an array, &name and the address of its first element are the
    // same once turned into const void*, so either spelling in the program's table matches.
    const void* block;  // nullptr: a row the table names by what it holds, not by a value
};

// The grid rows come from a map of 162 by 162 tiles: 26244 bytes at one byte a tile, 52488 at two.
// Values that belong together are not always adjacent. Rows 40 to 61 put each building's total
// directly before its working count, but the temple totals in rows 62 to 71 have their working
// counts far away in rows 198 to 207. The figure name counters take one row per element, 84 to 104
// for elements 0 to 20. When a row changes on purpose, change it here by hand as well.
const Row published_rows[] = {
    {0, 0, 4, &scenario_mission_index},
    {1, 0, 4, &savegame_version},
    {2, 1, 52488, &map_images},
    {3, 1, 26244, &map_footprint_pos},
    {4, 1, 52488, &map_building_ids},
    {5, 1, 52488, &map_terrain},
    {6, 1, 26244, &map_aqueduct_shape},
    {7, 1, 52488, &map_figure_ids},
    {8, 1, 26244, &map_tile_bits},
    {9, 1, 26244, &map_bridge},
    {10, 0, 26244, &map_random},
    {11, 1, 26244, &map_desirability},
    {12, 1, 26244, &map_elevation},
    {13, 1, 26244, &map_tile_damage},
    {14, 1, 26244, nullptr},
    {15, 1, 26244, nullptr},
    {16, 1, 128000, &figure_records},
    {17, 1, 1200, &figure_route_owner},
    {18, 1, 300000, &figure_route_dirs},
    {19, 1, 6400, &formations},
    {20, 0, 4, &formation_highest_id},
    {21, 0, 4, &formation_legion_last_id},
    {22, 0, 4, &formation_legion_count},
    {23, 1, 36136, &city_records},
    {24, 0, 2, nullptr},
    {25, 0, 64, nullptr},
    {26, 0, 4, &city_current},
    {27, 1, 256000, &building_records},
    {28, 0, 4, &cityview_orientation},
    {29, 0, 4, &tick},
    {30, 0, 4, &week},
    {31, 0, 4, &month},
    {32, 0, 4, &year},
    {33, 0, 4, &weeks_elapsed},
    {34, 0, 4, &ever},
    {35, 0, 4, nullptr},
    {36, 0, 4, &rand_state_a},
    {37, 0, 4, &rand_state_b},
    {38, 0, 4, &map_geometry.camera_x},
    {39, 0, 4, &map_geometry.camera_y},
    {40, 0, 4, &building_count_theatre},
    {41, 0, 4, &building_count_theatre_working},
    {42, 0, 4, &building_count_amphitheatre},
    {43, 0, 4, &building_count_amphitheatre_working},
    {44, 0, 4, &building_count_colosseum},
    {45, 0, 4, &building_count_colosseum_working},
    {46, 0, 4, &building_count_hippodrome},
    {47, 0, 4, &building_count_hippodrome_working},
    {48, 0, 4, &building_count_school},
    {49, 0, 4, &building_count_school_working},
    {50, 0, 4, &building_count_library},
    {51, 0, 4, &building_count_library_working},
    {52, 0, 4, &building_count_academy},
    {53, 0, 4, &building_count_academy_working},
    {54, 0, 4, &building_count_barber},
    {55, 0, 4, &building_count_barber_working},
    {56, 0, 4, &building_count_baths},
    {57, 0, 4, &building_count_baths_working},
    {58, 0, 4, &building_count_clinic},
    {59, 0, 4, &building_count_clinic_working},
    {60, 0, 4, &building_count_hospital},
    {61, 0, 4, &building_count_hospital_working},
    {62, 0, 4, &building_count_small_temple_farm},
    {63, 0, 4, &building_count_small_temple_ship},
    {64, 0, 4, &building_count_small_temple_commerce},
    {65, 0, 4, &building_count_small_temple_war},
    {66, 0, 4, &building_count_small_temple_love},
    {67, 0, 4, &building_count_large_temple_farm},
    {68, 0, 4, &building_count_large_temple_ship},
    {69, 0, 4, &building_count_large_temple_commerce},
    {70, 0, 4, &building_count_large_temple_war},
    {71, 0, 4, &building_count_large_temple_love},
    {72, 0, 4, &building_count_oracle},
    {73, 0, 4, &savegame_held.population_graph_layout},
    {74, 0, 4, nullptr},
    {75, 0, 4, &dated_message_year},
    {76, 0, 4, &dated_message_month},
    {77, 0, 4, &empire_scroll_x},
    {78, 0, 4, &empire_scroll_y},
    {79, 0, 4, &empire_selected_object},
    {80, 1, 2706, &trade_cities},
    {81, 0, 64, &building_count_industry},
    {82, 0, 64, &building_count_industry_working},
    {83, 0, 128, &trade_prices},
    {84, 0, 4, &figure_name_counters[0]},
    {85, 0, 4, &figure_name_counters[1]},
    {86, 0, 4, &figure_name_counters[2]},
    {87, 0, 4, &figure_name_counters[3]},
    {88, 0, 4, &figure_name_counters[4]},
    {89, 0, 4, &figure_name_counters[5]},
    {90, 0, 4, &figure_name_counters[6]},
    {91, 0, 4, &figure_name_counters[7]},
    {92, 0, 4, &figure_name_counters[8]},
    {93, 0, 4, &figure_name_counters[9]},
    {94, 0, 4, &figure_name_counters[10]},
    {95, 0, 4, &figure_name_counters[11]},
    {96, 0, 4, &figure_name_counters[12]},
    {97, 0, 4, &figure_name_counters[13]},
    {98, 0, 4, &figure_name_counters[14]},
    {99, 0, 4, &figure_name_counters[15]},
    {100, 0, 4, &figure_name_counters[16]},
    {101, 0, 4, &figure_name_counters[17]},
    {102, 0, 4, &figure_name_counters[18]},
    {103, 0, 4, &figure_name_counters[19]},
    {104, 0, 4, &figure_name_counters[20]},
    {105, 0, 4, &coverage_theatre},
    {106, 0, 4, &coverage_amphitheatre},
    {107, 0, 4, &coverage_colosseum},
    {108, 0, 4, &coverage_hospital},
    {109, 0, 4, &coverage_hippodrome},
    {110, 0, 4, &coverage_religion[0]},
    {111, 0, 4, &coverage_religion[1]},
    {112, 0, 4, &coverage_religion[2]},
    {113, 0, 4, &coverage_religion[3]},
    {114, 0, 4, &coverage_religion[4]},
    {115, 0, 4, &coverage_oracle},
    {116, 0, 4, &coverage_school},
    {117, 0, 4, &coverage_library},
    {118, 0, 4, &coverage_academy},
    {119, 0, 4, &coverage_hospital},
    {120, 0, 1720, &scenario_settings},
    {121, 0, 4, &scenario_end_year},
    {122, 0, 4, &earthquake_year},
    {123, 0, 4, &earthquake_month},
    {124, 0, 4, &earthquake_state},
    {125, 0, 4, &earthquake_steps},
    {126, 0, 4, &earthquake_max_steps},
    {127, 0, 4, &earthquake_interval},
    {128, 0, 4, &earthquake_ticks},
    {129, 0, 32, &earthquake_heads},
    {130, 0, 4, &dated_message_done},
    {131, 1, 16000, &city_messages},
    {132, 0, 4, &city_message_sequence},
    {133, 0, 4, &city_message_count},
    {134, 0, 4, &city_message_last},
    {135, 0, 10, &city_message_milestones},
    {136, 0, 80, &city_message_counts},
    {137, 0, 80, &city_message_cooldowns},
    {138, 0, 4, &burning_ruins},
    {139, 0, 4, nullptr},
    {140, 0, 4, &figure_serial_counter},
    {141, 0, 4, &scenario_start_favour},
    {142, 0, 4, &scenario_start_savings},
    {143, 0, 4, &scenario_rank},
    {144, 1, 3232, &invasion_warnings},
    {145, 0, 4, &scenario_game_type},
    {146, 0, 8960, &city_sound_channels},
    {147, 0, 4, &last_building},
    {148, 0, 4800, &trade_traders},
    {149, 0, 4, &trade_trader_cursor},
    {150, 1, 1000, &risk_burning_ruin_list},
    {151, 1, 1000, &water_well_list},
    {152, 1, 4000, nullptr},
    {153, 0, 4, &tutorial_fire_done},
    {154, 0, 4, &tutorial_riot_done},
    {155, 0, 4, &tutorial_collapse_done},
    {156, 0, 4, &tutorial_granary_done},
    {157, 0, 4, &tutorial_population_250_done},
    {158, 0, 4, &tutorial_population_goal_done},
    {159, 0, 4, &tutorial_population_450_done},
    {160, 0, 4, &tutorial_pottery_done},
    {161, 0, 4, &building_count_military_academy},
    {162, 0, 4, &building_count_military_academy_working},
    {163, 0, 4, &building_count_barracks},
    {164, 0, 4, &building_count_barracks_working},
    {165, 0, 4, &figure_enemy_count},
    {166, 0, 4, &formation_enemy_soldier_count},
    {167, 0, 4, &formation_legions_with_soldiers},
    {168, 0, 4, &formation_legion_strength},
    {169, 0, 4, &army_pass_counter},
    {170, 0, 6400, &storage_settings},
    {171, 0, 4, &building_count_actor_pit},
    {172, 0, 4, &building_count_actor_pit_working},
    {173, 0, 4, &building_count_gladiator_pit},
    {174, 0, 4, &building_count_gladiator_pit_working},
    {175, 0, 4, &building_count_lion_pit},
    {176, 0, 4, &building_count_lion_pit_working},
    {177, 0, 4, &building_count_chariot_pit},
    {178, 0, 4, &building_count_chariot_pit_working},
    {179, 0, 4, &building_count_market},
    {180, 0, 4, &building_count_market_working},
    {181, 0, 4, &building_count_reservoir},
    {182, 0, 4, &building_count_reservoir_with_water},
    {183, 0, 4, &building_count_fountain},
    {184, 0, 4, &building_count_fountain_with_water},
    {185, 0, 4, &tutorial_pottery_year},
    {186, 0, 4, &revolt_year},
    {187, 0, 4, &revolt_month},
    {188, 0, 4, &revolt_end_month},
    {189, 0, 4, &revolt_state},
    {190, 1, 1280, &trade_route_limits},
    {191, 1, 1280, &trade_route_traded},
    {192, 0, 4, &sentry_request_weeks},
    {193, 0, 4, &building_created_count},
    {194, 0, 4, nullptr},
    {195, 0, 4, &savegame_held.barb},
    {196, 0, 4, &savegame_held.routings},
    {197, 0, 4, nullptr},
    {198, 0, 4, &building_count_small_temple_farm_working},
    {199, 0, 4, &building_count_small_temple_ship_working},
    {200, 0, 4, &building_count_small_temple_commerce_working},
    {201, 0, 4, &building_count_small_temple_war_working},
    {202, 0, 4, &building_count_small_temple_love_working},
    {203, 0, 4, &building_count_large_temple_farm_working},
    {204, 0, 4, &building_count_large_temple_ship_working},
    {205, 0, 4, &building_count_large_temple_commerce_working},
    {206, 0, 4, &building_count_large_temple_war_working},
    {207, 0, 4, &building_count_large_temple_love_working},
    {208, 0, 100, &army_lead_formation},
    {209, 0, 100, &army_lead_x},
    {210, 0, 100, &army_lead_y},
    {211, 0, 100, &army_lead_layout},
    {212, 0, 100, &army_destination_x},
    {213, 0, 100, &army_destination_y},
    {214, 0, 100, &army_target_building},
    {215, 0, 100, &army_formation_counter},
    {216, 0, 100, &army_ignore_legions},
    {217, 0, 4, nullptr},
    {218, 0, 4, nullptr},
    {219, 0, 4, nullptr},
    {220, 0, 4, nullptr},
    {221, 0, 2, &invasion_last_id},
    {222, 0, 4, nullptr},
    {223, 0, 4, nullptr},
    {224, 0, 65, &savegame_held.file_current_name},
    {225, 0, 32, &camera_bookmarks},
    {226, 0, 4, &tutorial_outbreak_done},
    {227, 0, 4, nullptr},
    {228, 0, 4, nullptr},
};

}  // namespace

// Goes through the copied list and not through the program's table, so rows from 229 on are left
// to the next test. The checks do not stop at the first difference: a row inserted in the middle
// of the table shows as a long series of failures, and the lowest failing index is the place to
// look first.
TEST(SaveGameRows, EachRowHoldsWhatThePublishedTableSays) {
    for (const Row& r : published_rows) {
        // Adds the row's index to every failure message below, which would otherwise show only the
        // two differing values.
        SCOPED_TRACE(r.index);
        const SaveBlockEntry& e = savegame_blocks[r.index];
        EXPECT_EQ(e.compressed, r.compressed);
        EXPECT_EQ(e.length, r.length);
        // For a null block only storage and length are compared here. The next test still requires
        // such a row to have a block of its own, different from the spare word and from the other
        // rows below 229.
        if (r.block) {
            // The one check that sees two rows of equal shape trade places. Rows 29 and 30, tick
            // and week, are both raw and 4 bytes long, so after a swap the two checks above still
            // pass and only the addresses differ.
            EXPECT_EQ(e.block, r.block);
        }
    }
}

// Splits the table at row 229. Below it each row needs its own block, with row 119 as the one
// exception; from it on all rows must point to the same spare word.
TEST(SaveGameRows, TheLast70RowsShareOneWordAndNoOtherRowRepeats) {
    // The shared address is taken from row 229 itself, as the word has no name here. If row 229 is
    // given a value of its own, the comparison therefore fails from row 230 on and not at 229.
    // Putting a spare row to use means moving the limit 229 in this test and adding the row to the
    // published list.
    const void* spare = savegame_blocks[229].block;
    // Start addresses of the blocks met so far in rows below 229.
    std::set<const void*> seen;
    for (int i = 0; i < SAVEGAME_ROWS; i++) {
        const SaveBlockEntry& e = savegame_blocks[i];
        // A spare row must also keep its 4 raw bytes: another length or storage would change the
        // room it takes in the file and so move whatever is stored after it.
        if (i >= 229) {
            EXPECT_EQ(e.block, spare) << i;
            EXPECT_EQ(e.length, 4) << i;
            EXPECT_EQ(e.compressed, 0) << i;
            continue;
        }
        // Stands before the exception for row 119, so that row too is kept off the spare word.
        EXPECT_NE(e.block, spare) << i;
        // Without the skip the insert below would fail, since row 108 has already put this address
        // in the set. That row 119 really holds coverage_hospital is checked by the test above.
        if (i == 119) continue;  // the table stores coverage_hospital a second time here (row 108)
        // insert gives false in second when the address is already in the set, so the failure
        // names the later row of the two. This catches a row copied for a new value whose block
        // was left unchanged, also among the rows the published list leaves unnamed.
        EXPECT_TRUE(seen.insert(e.block).second) << "row " << i << " repeats an earlier block";
    }
    // The table has one entry more than SAVEGAME_ROWS, with length 0, a length that none of the
    // rows checked above has, so it can be told apart from a real row. New rows have to go in
    // before it.
    EXPECT_EQ(savegame_blocks[SAVEGAME_ROWS].length, 0);
}
