/*
 * Drives the empire object table through shared globals: a test fills slots of empire_objects,
 * calls the empire functions and reads the same slots back. A slot counts as a finished object
 * when in_use is 2, and empire_current picks which of the 40 empires a load or save works on.
 * Tests that touch files create a TestDir first, then write the working file by hand and read it
 * with empire_load(1), or copy the kit and use empire_load(0). The globals outlive each test, so
 * tests that move empire_current, an image group start or a timer set it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "cityview/animation.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "map/scenario_settings.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "test_dir.h"

namespace {

// Clears the whole table, then fills slots 0 to n - 1 with finished cities. Each name id equals
// its slot index, so after a move the id tells where an object came from: id 4 found in slot 3 has
// moved up by one. n is not checked and must not exceed EMPIRE_OBJECT_COUNT.
void place_cities(int n) {
    empire_objects.fill(EmpireObject{});
    for (int i = 0; i < n; i++) {
        empire_objects[i].kind = EMPIRE_OBJECT_CITY;
        empire_objects[i].in_use = 2;
        empire_objects[i].city_name_id = uint8_t(i);
    }
}

TEST(Empire, DeleteMovesTheFollowingObjectsUp) {
    place_cities(10);
    empire_delete_object(3);
    // Slots 0 to 2 lie before the gap and keep their ids; slots 3 to 8 now hold ids 4 to 9. Slot 9
    // has to be freed as well, or the last city would stand in the table twice.
    for (int i = 0; i < 9; i++) EXPECT_EQ(empire_objects[i].city_name_id, i < 3 ? i : i + 1);
    EXPECT_EQ(empire_objects[9].in_use, 0);
    empire_count_objects();
    EXPECT_EQ(empire_object_count, 9);
}

TEST(Empire, DeleteWithEverySlotInUseStaysInTheTable) {
    place_cities(EMPIRE_OBJECT_COUNT);
    // Deleting slot 0 of a full table is the longest move, 199 objects. Slot 199 has no successor
    // to copy from, so it must end up free.
    empire_delete_object(0);
    EXPECT_EQ(empire_objects[0].city_name_id, 1);
    EXPECT_EQ(empire_objects[198].city_name_id, 199);
    EXPECT_EQ(empire_objects[199].in_use, 0);
    place_cities(EMPIRE_OBJECT_COUNT);
    // Nothing follows the last slot, so no object moves: slot 199 is freed and slot 198 stays in
    // use.
    empire_delete_object(199);
    EXPECT_EQ(empire_objects[199].in_use, 0);
    EXPECT_EQ(empire_objects[198].in_use, 2);
    // The indices just past either end of the table. No check follows these calls; they exercise
    // the range test on the index.
    empire_delete_object(200);
    empire_delete_object(-1);
}

TEST(Empire, MarkersAreNumberedWheneverAnEmpireLoads) {
    TestDir dir;
    std::string file(EMPIRE_FILE_BYTES, '\0');
    const uint8_t kinds[] = {EMPIRE_OBJECT_LEGION_MARKER, EMPIRE_OBJECT_CITY, EMPIRE_OBJECT_ENEMY_MARKER,
                             EMPIRE_OBJECT_LEGION_MARKER, EMPIRE_OBJECT_LEGION_MARKER};
    for (size_t i = 0; i < sizeof kinds; i++) {
        EmpireObject o{};
        o.kind = kinds[i];
        o.in_use = 2;
        o.marker_number = 9;  // stale numbers from the file
        // Objects sit 64 bytes apart. Block 2 starts after the header and blocks 0 and 1, and it
        // is the one that empire_current = 2 selects for the load.
        std::memcpy(&file[EMPIRE_HEADER_BYTES + 2 * EMPIRE_BLOCK_BYTES + 64 * i], &o, sizeof o);
    }
    test_write_file(EMPIRE_WORKING_FILE, file);
    // Starting values that the load must tell apart: the legion count has to rise from 0 to 3,
    // while the 7 lies in a separate settings struct that the marker count must not reach.
    scenario_settings.legion_marker_count = 0;
    scenario_map_settings.enemy_marker_count = 7;
    empire_current = 2;
    empire_load(1);
    // Numbers start at 1 and run in slot order, separately for each kind: the legion markers in
    // slots 0, 3 and 4 get 1, 2 and 3, and the lone enemy marker in slot 2 gets 1. The city in
    // slot 1 uses up no number.
    EXPECT_EQ(empire_objects[0].marker_number, 1);
    EXPECT_EQ(empire_objects[3].marker_number, 2);
    EXPECT_EQ(empire_objects[4].marker_number, 3);
    EXPECT_EQ(empire_objects[2].marker_number, 1);
    EXPECT_EQ(scenario_settings.legion_marker_count, 3);
    EXPECT_EQ(scenario_settings.enemy_marker_count, 1);
    EXPECT_EQ(scenario_map_settings.enemy_marker_count, 7);  // the map file's own
    empire_current = 0;
}

// The count is the index of the first slot whose in_use is not 2, not a total of the slots in use.
// With slot 4 still at 1 it is 4, although slots 5 to 9 hold finished cities.
TEST(Empire, CountStopsAtAnObjectBeingPlaced) {
    place_cities(10);
    empire_objects[4].in_use = 1;
    empire_count_objects();
    EXPECT_EQ(empire_object_count, 4);
    // A full table has no slot to stop at; the count then ends at 199, the last index, and not at
    // 200.
    place_cities(200);
    empire_count_objects();
    EXPECT_EQ(empire_object_count, 199);
}

TEST(Empire, TradeListsSortAscendingWithoutRepeats) {
    struct Case {
        std::vector<uint8_t> sells, sells_sorted, buys, buys_sorted;
    };
    // A 0 in a list is an empty place, not a good. The rows cover a gap with a repeat (5, 0, 3, 3,
    // 9 becomes 3, 5, 9), a full sell list in reverse order, and lists whose one good sits in the
    // very last place.
    std::vector<Case> cases = {
        {{5, 0, 3, 3, 9}, {3, 5, 9}, {}, {}},
        {{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {2, 2, 2, 1}, {1, 2}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, {4}, {0, 0, 0, 0, 0, 0, 0, 7}, {7}},
    };
    for (const Case& c : cases) {
        // Clearing the table for each case also zeroes the places that a short case does not copy
        // over, such as the last five of the first sell list.
        place_cities(1);
        std::memset(empire_objects[1].sell_list, 11, EMPIRE_SELL_SLOTS);  // a neighbour stays
        std::copy(c.sells.begin(), c.sells.end(), empire_objects[0].sell_list);
        std::copy(c.buys.begin(), c.buys.end(), empire_objects[0].buy_list);
        empire_objects[0].route_city = 77;  // byte between the lists
        empire_object_sort_trade_lists(0);
        // The expected lists are padded with zeros to full length, so the comparison also demands
        // that places after the sorted goods are emptied: the first case must leave 3, 5, 9 and
        // seven zeros.
        std::vector<uint8_t> sells(EMPIRE_SELL_SLOTS, 0), buys(EMPIRE_BUY_SLOTS, 0);
        std::copy(c.sells_sorted.begin(), c.sells_sorted.end(), sells.begin());
        std::copy(c.buys_sorted.begin(), c.buys_sorted.end(), buys.begin());
        EXPECT_EQ(std::vector<uint8_t>(empire_objects[0].sell_list, empire_objects[0].sell_list + 10), sells);
        EXPECT_EQ(std::vector<uint8_t>(empire_objects[0].buy_list, empire_objects[0].buy_list + 8), buys);
        EXPECT_EQ(empire_objects[0].route_city, 77);
        EXPECT_EQ(empire_objects[1].sell_list[0], 11);
        // The lookups must still work on a sorted list: the lowest good is found, and 16, which is
        // in none of the lists, is not.
        EXPECT_EQ(empire_city_sells(0, c.sells_sorted[0]), 1);
        EXPECT_EQ(empire_city_buys(0, 16), 0);
    }
}

TEST(Empire, OnlyTheHomeCityEditedLastKeepsItsRole) {
    place_cities(3);
    empire_objects[0].city_type = EMPIRE_CITY_HOME;
    empire_objects[0].sell_list[0] = 4;
    for (int k = 0; k < 12; k++) empire_keep_one_home_city();  // the old marker has run out
    empire_objects[2].city_type = EMPIRE_CITY_HOME;
    // Each check takes one off an edit_marker. With two home cities present, one whose marker has
    // run out loses the role: slot 0 becomes Roman and its goods are cleared, while slot 2 still
    // has 9 left and stays.
    empire_objects[2].edit_marker = 10;
    empire_keep_one_home_city();
    EXPECT_EQ(empire_objects[0].city_type, EMPIRE_CITY_ROMAN);
    EXPECT_EQ(empire_objects[0].sell_list[0], 0);
    EXPECT_EQ(empire_objects[2].city_type, EMPIRE_CITY_HOME);
    // Taking the role away changes the empire, and the current empire's header must say so.
    EXPECT_EQ(empire_file_header[empire_current].edited, 1);

    // Two edited within the same checks both stay until their markers run out together.
    empire_objects[0].city_type = EMPIRE_CITY_HOME;
    empire_objects[0].edit_marker = 10;
    empire_objects[2].edit_marker = 10;
    // Nine checks bring both markers from 10 to 1, so neither city gives way. The tenth brings
    // both to 0 in the same call and both lose the role, which leaves this table without a home
    // city.
    for (int k = 0; k < 9; k++) empire_keep_one_home_city();
    EXPECT_EQ(empire_objects[0].city_type, EMPIRE_CITY_HOME);
    EXPECT_EQ(empire_objects[2].city_type, EMPIRE_CITY_HOME);
    empire_keep_one_home_city();
    EXPECT_EQ(empire_objects[0].city_type, EMPIRE_CITY_ROMAN);
    EXPECT_EQ(empire_objects[2].city_type, EMPIRE_CITY_ROMAN);
}

TEST(Empire, ImagesFollowAMovedHomeCityGroup) {
    // Group starts are global, so the value is kept here and put back after the last check.
    int16_t saved = image_group_start[IMAGE_GROUP_EMPIRE_HOME_CITY];
    image_group_start[IMAGE_GROUP_EMPIRE_HOME_CITY] = 520;
    place_cities(3);
    empire_objects[1].city_type = EMPIRE_CITY_HOME;
    // The home city supplies the shift for the whole table: its group starts at 520 and its image
    // is 500, so 20 is added to non-zero ids. That takes 501 to 521, and 600 on another city to
    // 620.
    empire_objects[1].image_id = 500;
    empire_objects[1].second_image_id = 501;
    empire_objects[2].image_id = 600;
    empire_rebase_images();
    EXPECT_EQ(empire_objects[1].image_id, 520);
    EXPECT_EQ(empire_objects[1].second_image_id, 521);
    EXPECT_EQ(empire_objects[2].image_id, 620);
    EXPECT_EQ(empire_objects[0].image_id, 0);  // zero ids stay zero
    image_group_start[IMAGE_GROUP_EMPIRE_HOME_CITY] = saved;
}

TEST(Empire, AnimatedImagesStepOnlyWhenTheirTimerIsDue) {
    // The two records differ in anim_reverses alone: 900 starts over after its last frame, 901
    // swings back. Their anim_speed of 4 is also the index of the timer that paces them, hence
    // anim_timer_due[4] below.
    ImageRecord& plain = image_records[900];
    plain.anim_frames = 3;
    plain.anim_speed = 4;
    plain.anim_reverses = 0;
    ImageRecord& swing = image_records[901];
    swing = plain;
    swing.anim_reverses = 1;
    anim_timer_due[4] = 0;
    // While the timer is not due a frame is held, except that 0 is raised to 1, the first frame.
    EXPECT_EQ(empire_image_next_frame(0, 900, 0), 1);
    EXPECT_EQ(empire_image_next_frame(0, 900, 2), 2);
    anim_timer_due[4] = 1;
    struct Case {
        // With 1 the swing turns back at once: frame 3 goes straight to 0x82 without passing 0x83,
        // and frame 1, which cannot go lower, stays 1.
        int reverse;
        int32_t image, frame, next;
    };
    // Bit 7 marks a frame on its way down and the low bits hold its number, so 0x82 is frame 2
    // going down. The plain image wraps from 3 to 1 and never sets the bit here.
    for (Case c : {Case{0, 900, 1, 2}, Case{0, 900, 3, 1}, Case{0, 901, 2, 3}, Case{0, 901, 3, 0x83},
                   Case{0, 901, 0x83, 0x82}, Case{0, 901, 0x82, 0x81}, Case{0, 901, 0x81, 1},
                   Case{1, 901, 3, 0x82}, Case{1, 901, 1, 1}}) {
        EXPECT_EQ(empire_image_next_frame(c.reverse, c.image, c.frame), c.next) << c.frame;
    }
    // A whole swing of three frames, worked by hand from the rule: up 1, 2, 3; past
    // the count 3 with bit 7; down by one keeping bit 7 to 1 with bit 7; then 1 again.
    const int32_t swing_frames[] = {1, 2, 3, 0x83, 0x82, 0x81, 1, 2, 3, 0x83};
    int32_t frame = swing_frames[0];
    // Each result is fed back as the next input, so the function has to accept its own output, bit
    // 7 included. A swing takes six steps; the list runs on to show that it starts again.
    for (size_t i = 1; i < std::size(swing_frames); i++) {
        frame = empire_image_next_frame(0, 901, frame);
        EXPECT_EQ(frame, swing_frames[i]) << "step " << i;
    }
    anim_timer_due[4] = 0;
}

TEST(Empire, RoutePiecesTakeTheirCity) {
    place_cities(4);
    // Route id 3 is what joins the city in slot 1 to the sea route piece in slot 3. Linking stores
    // the city's slot index in the piece's route_city and copies its name id over the 3 that
    // place_cities gave.
    empire_objects[1].route_id = 3;
    empire_objects[1].route_open = 1;
    empire_objects[1].city_name_id = 42;
    empire_objects[3].kind = EMPIRE_OBJECT_SEA_ROUTE;
    empire_objects[3].route_id = 3;
    empire_route_link_city(3);
    EXPECT_EQ(empire_objects[3].route_city, 1);
    EXPECT_EQ(empire_objects[3].city_name_id, 42);
    empire_route_pieces_sync_open();
    EXPECT_EQ(empire_objects[3].route_open, 1);
}

TEST(Empire, SaveWritesOnlyTheCurrentBlockAndLoadReadsItBack) {
    TestDir dir;
    std::string other(EMPIRE_FILE_BYTES, '\0');
    for (size_t i = 0; i < other.size(); i++) other[i] = char(i % 7 == 0 ? 0 : 2);
    // Keep every object of the file valid: kind bytes 0, the rest small.
    test_write_file(EMPIRE_WORKING_FILE, std::string(EMPIRE_FILE_BYTES, '\1'));
    // The file holds bytes of 1 throughout and only empire 5 is saved, so the 1s at the start of
    // blocks 4 and 6 mark the limits the write must keep to.
    empire_current = 5;
    place_cities(7);
    empire_objects[6].sell_list[2] = 9;
    empire_file_header[5].scroll_x = 321;
    ASSERT_EQ(empire_save(), 1);
    std::string file = test_read_file(EMPIRE_WORKING_FILE);
    ASSERT_EQ(file.size(), EMPIRE_FILE_BYTES);
    EXPECT_EQ(file[EMPIRE_HEADER_BYTES + 4 * EMPIRE_BLOCK_BYTES], '\1');  // block 4 untouched
    EXPECT_EQ(file[EMPIRE_HEADER_BYTES + 6 * EMPIRE_BLOCK_BYTES], '\1');

    auto kept = empire_objects;
    // Emptying the table makes the load supply the data. The block can be compared byte for byte
    // because the values placed above are within the accepted ranges, so the load resets none of
    // them.
    empire_objects.fill(EmpireObject{});
    empire_load(1);
    EXPECT_EQ(0, std::memcmp(kept.data(), empire_objects.data(), EMPIRE_BLOCK_BYTES));
    EXPECT_EQ(empire_file_header[5].scroll_x, 321);

    // Copying empire 4 (all bytes 1) into 5 refuses a number out of range first.
    EXPECT_EQ(empire_copy_from(40), 0);
    EXPECT_EQ(empire_copy_from(-1), 0);
    // The source is block 4 of the working file, still all 1s, and not anything in memory.
    // empire_current stays 5, so a save after the copy would go to block 5.
    EXPECT_EQ(empire_copy_from(4), 1);
    EXPECT_EQ(empire_current, 5);
    EXPECT_EQ(empire_objects[0].kind, 1);
    EXPECT_EQ(empire_objects[0].sell_list[0], 1);
    empire_current = 0;
}

TEST(Empire, MissingOrHostileFilesGiveSafeObjects) {
    TestDir dir;
    empire_current = 0;
    // Left over from an earlier empire: with no file to read, the load must still empty the table,
    // but it keeps the header as it was.
    place_cities(3);
    empire_file_header[0].scroll_y = 77;
    empire_load(1);  // no working file
    EXPECT_EQ(empire_objects[0].in_use, 0);
    EXPECT_EQ(empire_file_header[0].scroll_y, 77);

    std::string file(EMPIRE_FILE_BYTES, '\0');
    EmpireObject bad{};
    bad.kind = EMPIRE_OBJECT_CITY;
    bad.in_use = 2;
    // From here on the values lie outside their ranges, and the load resets such a field to 0. A
    // route_city of 250, for one, would index past the 200 slots.
    bad.city_type = 9;
    bad.route_id = 20;
    bad.route_city = 250;
    bad.sell_list[0] = 16;
    bad.buy_list[7] = 200;
    std::memcpy(&file[EMPIRE_HEADER_BYTES], &bad, sizeof bad);
    bad.kind = 8;
    std::memcpy(&file[EMPIRE_HEADER_BYTES + 64], &bad, sizeof bad);
    // The cut leaves the 64 bytes of the first object and 36 of the second, so the file also ends
    // in the middle of an object.
    test_write_file(EMPIRE_WORKING_FILE, file.substr(0, EMPIRE_HEADER_BYTES + 100));  // short too
    empire_load(1);
    const EmpireObject& o = empire_objects[0];
    EXPECT_EQ(o.city_type, 0);
    EXPECT_EQ(o.route_id, 0);
    EXPECT_EQ(o.route_city, 0);
    EXPECT_EQ(o.sell_list[0], 0);
    EXPECT_EQ(empire_objects[1].in_use, 0);  // unknown kind: slot freed
    EXPECT_NE(test_read_file("status.txt").find("ERR:Empire objects out of range"), std::string::npos);
}

TEST(Empire, KitEmpireFileHoldsFortyPlayableEmpires) {
    TestDir dir;
    test_copy_kit();
    std::string file = test_read_file(EMPIRE_FILE);
    ASSERT_EQ(file.size(), EMPIRE_FILE_BYTES);
    for (int n = 0; n < EMPIRE_COUNT; n++) {
        SCOPED_TRACE(n);
        // The number has to be set before the load, which takes its block from empire_current.
        empire_current = n;
        empire_load(0);
        int homes = 0, trade = 0, pieces = 0, landing = 0, legion = 0, enemy = 0;
        for (const EmpireObject& o : empire_objects) {
            if (o.in_use != 2) continue;
            EXPECT_GE(o.x, 0);
            EXPECT_LT(o.x, EMPIRE_WIDTH);
            EXPECT_GE(o.y, 0);
            EXPECT_LT(o.y, EMPIRE_HEIGHT);
            if (o.kind == EMPIRE_OBJECT_CITY && o.city_type == EMPIRE_CITY_HOME) homes++;
            if (o.kind == EMPIRE_OBJECT_CITY && o.city_type == EMPIRE_CITY_TRADE) {
                trade++;
                EXPECT_GT(o.route_id, 0);
                // Sorted lists are filled from the front, so a non-zero first entry is enough to
                // show that the city sells something; the same goes for what it buys.
                EXPECT_GT(o.sell_list[0], 0);
                EXPECT_GT(o.buy_list[0], 0);
            }
            if (o.kind == EMPIRE_OBJECT_LAND_ROUTE || o.kind == EMPIRE_OBJECT_SEA_ROUTE) {
                pieces++;
                // route_city is a slot index, and the city found there must carry the piece's own
                // route id.
                EXPECT_EQ(empire_objects[o.route_city].route_id, o.route_id);
            }
            landing += o.kind == EMPIRE_OBJECT_LANDING_POINT;
            legion += o.kind == EMPIRE_OBJECT_LEGION_MARKER;
            enemy += o.kind == EMPIRE_OBJECT_ENEMY_MARKER;
        }
        EXPECT_EQ(homes, 1);
        EXPECT_GE(trade, 2);
        // One piece for each trading city would make the two equal, so some route must have
        // several.
        EXPECT_GT(pieces, trade);
        EXPECT_EQ(landing, 14);
        EXPECT_GT(legion, 0);
        EXPECT_GT(enemy, 0);
        empire_count_objects();
        // Less than 199 means that the count met a free slot before the last one.
        EXPECT_LT(empire_object_count, 199);
    }
    empire_current = 0;
}

// The trade rules look in the home city's list for the raw materials the
// province's land yields (a farm, pit or mine is offered only for those), so
// a workshop good there would offer nothing: the kit lists its raw material
// instead. The merchant port's site sells olives and pottery; as a home city
// it lists olives and clay, and its potters have a clay pit.
TEST(Empire, KitHomeCitiesListTheRawMaterialsTheirLandYields) {
    TestDir dir;
    test_copy_kit();
    for (int n = 0; n < EMPIRE_COUNT; n++) {
        SCOPED_TRACE(n);
        empire_current = n;
        empire_load(0);
        for (const EmpireObject& o : empire_objects) {
            if (o.in_use != 2 || o.kind != EMPIRE_OBJECT_CITY || o.city_type != EMPIRE_CITY_HOME) continue;
            for (uint8_t r : o.sell_list) {
                if (!r) continue;
                // A raw material maps to itself, while a workshop good maps to what it is made
                // from and fails. The cast prints a number where a uint8_t would print as a
                // character.
                EXPECT_EQ(trade_raw_material_of(r), r) << int(r);
            }
            if (n != 9) continue;
            EXPECT_EQ(o.sell_list[0], RESOURCE_OLIVES);
            EXPECT_EQ(o.sell_list[1], RESOURCE_CLAY);
            // A 0 in the third place closes the list, so the two goods above are the whole of it.
            EXPECT_EQ(o.sell_list[2], 0);
        }
    }
    empire_current = 0;
}

// The text between `before` and the next ". ", or "" when `before` is missing.
std::string sentence_after(const std::string& text, const std::string& before) {
    size_t at = text.find(before);
    if (at == std::string::npos) return "";
    at += before.size();
    // The cut is at the first full stop after the prefix, so a name in the sentence must not
    // contain one. With no full stop the length is larger than what is left, and substr returns
    // the rest of the text.
    return text.substr(at, text.find('.', at) - at);
}

std::string city_name(const EmpireObject& o) {
    text_select(TEXT_GROUP_CITY_NAMES, o.city_name_id);
    // A std::string cannot be built from a null pointer, so a missing text becomes an empty name.
    return text_current ? text_current : "";
}

// A city trading with itself, or two cities at one place, would show in the
// empire window as one city listed twice; the description names what the
// window shows.
TEST(Empire, KitEmpiresListEachCityOnceAndTheirDescriptionsSaySo) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    for (int n = 0; n < EMPIRE_COUNT; n++) {
        SCOPED_TRACE(n);
        empire_current = n;
        empire_load(0);
        std::string home, threatened;
        std::vector<std::string> partners;
        std::set<std::string> names;
        std::set<std::pair<int, int>> places;
        int cities = 0;
        for (const EmpireObject& o : empire_objects) {
            if (o.in_use != 2 || o.kind != EMPIRE_OBJECT_CITY) continue;
            cities++;
            names.insert(city_name(o));
            // Centres are compared and not corners, so pictures of different sizes still clash: x
            // 100 with width 40 and x 110 with width 20 both give 120.
            places.insert({o.x + o.width / 2, o.y + o.height / 2});
            if (o.city_type == EMPIRE_CITY_HOME) home = city_name(o);
            if (o.city_type == EMPIRE_CITY_TRADE) partners.push_back(city_name(o));
            if (o.city_type == EMPIRE_CITY_THREATENED) threatened = city_name(o);
        }
        // A set drops repeats, so its size equals the number of cities only when no name, or below
        // no place, occurs twice.
        EXPECT_EQ(int(names.size()), cities);
        EXPECT_EQ(int(places.size()), cities);
        for (const std::string& p : partners) EXPECT_NE(p, home);

        text_select(TEXT_GROUP_EMPIRE_DESCRIPTIONS, n);
        ASSERT_TRUE(text_current);
        std::string text = text_current;
        EXPECT_EQ(sentence_after(text, "Home: "), home);
        std::string list = sentence_after(text, "Trade: ");
        std::vector<std::string> named;
        // Splits a list such as "A, B and C" at the nearer of the two separators, skipping 2
        // characters for ", " and 5 for " and ". npos is the largest size_t, so min picks the
        // separator that exists; when neither does, the last name runs to the end and from = npos
        // ends the loop.
        for (size_t from = 0; from < list.size();) {
            size_t comma = list.find(", ", from), last = list.find(" and ", from);
            size_t end = std::min(comma, last);
            named.push_back(list.substr(from, end - from));
            from = end == std::string::npos ? end : end + (end == comma ? 2 : 5);
        }
        // Vectors compare in order, so the description must name the partners in the order of
        // their slots.
        EXPECT_EQ(named, partners);
        // With an empty name the search below would match the tail of the sentence for whichever
        // city it names.
        ASSERT_FALSE(threatened.empty());
        EXPECT_NE(text.find(threatened + " may call on Rome."), std::string::npos);
    }
    empire_current = 0;
}

}  // namespace
