// What each walker type gives the house it passes, and what it books on its
// home: one row per figure type (and per home or venue that changes it), each
// passing one inhabited house with every service of the house at 0.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "city/city_update.h"
#include "figures/figure.h"
#include "figures/route.h"
#include "figures/service_effect.h"
#include "map/building.h"
#include "map/grid.h"
#include "test_dir.h"

namespace {

// The house's access fields the walkers set, by their offsets in the record.
constexpr size_t access_offsets[] = {
    0x5a, 0x5b, 0x5c, 0x5d, 0x5e, 0x5f, 0x60, 0x61, 0x62,
    0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b,
};
// Offset 0 is not in access_offsets, so a row with NO_FIELD matches nothing in the check loop and
// expects every access byte it leaves unnamed to stay 0.
constexpr size_t NO_FIELD = 0;
constexpr size_t THEATRE = 0x5a, AMPH_1 = 0x5b, AMPH_2 = 0x5c, COLO_1 = 0x5d, COLO_2 = 0x5e,
                 HIPPODROME = 0x5f, SCHOOL = 0x60, LIBRARY = 0x61, ACADEMY = 0x62, BARBER = 0x63,
                 CLINIC = 0x64, BATHS = 0x65, HOSPITAL = 0x66, GOD_0 = 0x67, GOD_1 = 0x68,
                 GOD_2 = 0x69, GOD_3 = 0x6a, GOD_4 = 0x6b;

// home_type and action_state say where the walker belongs and what it is doing; venue_type is used
// by performer rows, whose effect can come from the building they walk to. Each row runs on a
// fresh house, so no row builds on the one before it.
struct PassRow {
    int32_t figure_type;
    int32_t home_type;
    int32_t action_state;
    int32_t venue_type;  // destination_building's type; 0 = none
    // Written at 0x65 and 0x66 of the venue if the row has one, else of the home. On a house the
    // same two offsets are the baths and hospital access, so these values must go on the other
    // building.
    int32_t venue_byte_65, venue_byte_66;
    size_t field1, field2;  // set to 96 on the house; every other stays 0
    int32_t booked;         // added to the home's houses_covered
};

// In the performer rows the second field hangs on one venue byte, and which one depends on type
// and venue: type 15 at the amphitheatre and type 16 at the colosseum go by 0x65, type 16 at the
// amphitheatre and type 17 at the colosseum by 0x66. Each of these pairs also has a row with only
// the other byte at 5, which expects the first field alone, so swapping the bytes fails there.
const PassRow pass_rows[] = {
    {5, BUILDING_PREFECTURE, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 1},
    {7, BUILDING_FORUM, 42, 0, 0, 0, NO_FIELD, NO_FIELD, 1},
    {8, BUILDING_ENGINEER_POST, 62, 0, 0, 0, NO_FIELD, NO_FIELD, 1},
    {10, BUILDING_PREFECTURE, 72, 0, 0, 0, NO_FIELD, NO_FIELD, 1},
    {26, BUILDING_MARKET, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 1},
    {39, BUILDING_MARKET, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 1},
    {27, 60, 125, 0, 0, 0, GOD_0, NO_FIELD, 1},
    {27, 65, 125, 0, 0, 0, GOD_0, NO_FIELD, 1},
    {27, 61, 125, 0, 0, 0, GOD_1, NO_FIELD, 1},
    {27, 66, 125, 0, 0, 0, GOD_1, NO_FIELD, 1},
    {27, 62, 125, 0, 0, 0, GOD_2, NO_FIELD, 1},
    {27, 67, 125, 0, 0, 0, GOD_2, NO_FIELD, 1},
    {27, 63, 125, 0, 0, 0, GOD_3, NO_FIELD, 1},
    {27, 68, 125, 0, 0, 0, GOD_3, NO_FIELD, 1},
    {27, 64, 125, 0, 0, 0, GOD_4, NO_FIELD, 1},
    {27, 69, 125, 0, 0, 0, GOD_4, NO_FIELD, 1},
    {27, BUILDING_SCHOOL, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {27, 59, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {27, 70, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {28, BUILDING_SCHOOL, 125, 0, 0, 0, SCHOOL, NO_FIELD, 1},
    {29, BUILDING_ACADEMY, 125, 0, 0, 0, ACADEMY, NO_FIELD, 1},
    {30, BUILDING_LIBRARY, 125, 0, 0, 0, LIBRARY, NO_FIELD, 1},
    {31, BUILDING_BARBER, 125, 0, 0, 0, BARBER, NO_FIELD, 1},
    {32, BUILDING_BATHS, 125, 0, 0, 0, BATHS, NO_FIELD, 1},
    {33, BUILDING_CLINIC, 125, 0, 0, 0, CLINIC, NO_FIELD, 1},
    {34, BUILDING_HOSPITAL, 125, 0, 0, 0, HOSPITAL, NO_FIELD, 1},
    {64, BUILDING_MISSION_POST, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 1},
    {18, BUILDING_CHARIOT_PIT, 92, 0, 0, 0, HIPPODROME, NO_FIELD, 1},
    // Performers roaming from their own venue (94, 95) serve it; on the way
    // from their school they serve the venue they walk to.
    {15, BUILDING_THEATRE, 94, 0, 0, 0, THEATRE, NO_FIELD, 1},
    {15, BUILDING_THEATRE, 95, 0, 0, 0, THEATRE, NO_FIELD, 1},
    {15, BUILDING_ACTOR_PIT, 92, BUILDING_THEATRE, 0, 0, THEATRE, NO_FIELD, 1},
    {15, BUILDING_THEATRE, 92, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {15, BUILDING_AMPHITHEATRE, 94, 0, 0, 0, AMPH_1, NO_FIELD, 1},
    {15, BUILDING_AMPHITHEATRE, 94, 0, 5, 0, AMPH_1, AMPH_2, 1},
    {15, BUILDING_AMPHITHEATRE, 94, 0, 0, 5, AMPH_1, NO_FIELD, 1},
    {15, BUILDING_ACTOR_PIT, 92, BUILDING_AMPHITHEATRE, 5, 0, AMPH_1, AMPH_2, 1},
    {15, BUILDING_ACTOR_PIT, 92, BUILDING_COLOSSEUM, 5, 5, NO_FIELD, NO_FIELD, 0},
    {16, BUILDING_AMPHITHEATRE, 94, 0, 0, 0, AMPH_1, NO_FIELD, 1},
    {16, BUILDING_AMPHITHEATRE, 95, 0, 0, 5, AMPH_1, AMPH_2, 1},
    {16, BUILDING_AMPHITHEATRE, 94, 0, 5, 0, AMPH_1, NO_FIELD, 1},
    {16, BUILDING_COLOSSEUM, 94, 0, 0, 0, COLO_1, NO_FIELD, 1},
    {16, BUILDING_COLOSSEUM, 94, 0, 5, 0, COLO_1, COLO_2, 1},
    {16, BUILDING_COLOSSEUM, 94, 0, 0, 5, COLO_1, NO_FIELD, 1},
    {16, BUILDING_GLADIATOR_PIT, 92, BUILDING_COLOSSEUM, 5, 0, COLO_1, COLO_2, 1},
    {16, BUILDING_GLADIATOR_PIT, 92, BUILDING_THEATRE, 5, 5, NO_FIELD, NO_FIELD, 0},
    {17, BUILDING_COLOSSEUM, 94, 0, 0, 0, COLO_1, NO_FIELD, 1},
    {17, BUILDING_COLOSSEUM, 94, 0, 0, 5, COLO_1, COLO_2, 1},
    {17, BUILDING_COLOSSEUM, 94, 0, 5, 0, COLO_1, NO_FIELD, 1},
    {17, BUILDING_LION_PIT, 92, BUILDING_COLOSSEUM, 0, 5, COLO_1, COLO_2, 1},
    // Serving nothing, they still book their count of 0; a patrician books nothing.
    {1, BUILDING_DOCK, 1, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {4, BUILDING_WHEAT_FARM, 20, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {9, BUILDING_WAREHOUSE, 50, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {35, BUILDING_BARBER, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {38, BUILDING_DOCK, 132, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
    {40, BUILDING_HOUSE_L10, 125, 0, 0, 0, NO_FIELD, NO_FIELD, 0},
};

// Access through uint8_t may alias any object, so a byte can be read or written whatever field the
// record declares there. The offset is not checked and must lie inside BuildingRecord.
uint8_t& byte_at(BuildingRecord& b, size_t offset) { return reinterpret_cast<uint8_t*>(&b)[offset]; }

// Each row puts a walker beside one house, runs a single figure_serve_tile and checks three
// things: the returned 0, all 18 access bytes, and the count booked on the home.
TEST(ServicePassTable, EachWalkerTypeServesItsOwnAccessAndBooksItsCount) {
    TestDir dir;
    map_geometry_set_size(40, 40);
    map_figure_ids.fill(0);
    map_building_ids.fill(0);
    city_records_reset();
    for (const PassRow& r : pass_rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.figure_type << " home " << r.home_type << " state "
                                        << r.action_state << " venue " << r.venue_type);
        // Records and routes are cleared at the start of each row, so neither a 96 on a house nor
        // a booked count carries over to the next.
        building_clear_all();
        figure_clear_all();
        figure_route_pool_clear();
        int32_t house = building_create(CITY_PLAYER, BUILDING_HOUSE_L0, 10, 11);
        BuildingRecord& h = building_records[house];
        h.house_size = 1;
        h.house_population = 5;
        // This grid entry is what ties the square to the house: when the second test sets it to 0,
        // the prefect no longer sees the house's sentiment.
        map_building_ids[map_grid_offset(10, 11)] = static_cast<int16_t>(house);
        // The homes and venues lie off the walker's square.
        int32_t home = building_create(CITY_PLAYER, r.home_type, 30, 30);
        int32_t venue = r.venue_type ? building_create(CITY_PLAYER, r.venue_type, 30, 20) : 0;
        // Example: the type 15 row from the actor pit to the amphitheatre with 5, 0 puts the 5 on
        // the amphitheatre, not on the pit, and so can expect AMPH_2.
        int32_t with_bytes = venue ? venue : home;
        byte_at(building_records[with_bytes], 0x65) = static_cast<uint8_t>(r.venue_byte_65);
        byte_at(building_records[with_bytes], 0x66) = static_cast<uint8_t>(r.venue_byte_66);
        // Starting from 10 tells adding from overwriting: a booked 1 must give 11, where a plain
        // store would leave 1.
        building_records[home].houses_covered = 10;
        int32_t id = figure_create(CITY_PLAYER, r.figure_type, 10, 10, 0);
        FigureRecord& f = figure_records[id];
        f.agent_for = static_cast<int16_t>(home);
        f.destination_building = static_cast<int16_t>(venue);
        f.action_state = static_cast<uint8_t>(r.action_state);
        // The result is not the number of houses served: it is 0 in the rows that book 1 as well
        // as in those that book 0.
        EXPECT_EQ(figure_serve_tile(id), 0);
        // The whole list is read, not just the row's own fields, so a walker that also sets a
        // neighbouring byte fails.
        for (size_t o : access_offsets) {
            int32_t expected = (o == r.field1 || o == r.field2) ? 96 : 0;
            EXPECT_EQ(byte_at(h, o), expected) << "field 0x" << std::hex << o;
        }
        EXPECT_EQ(building_records[home].houses_covered, 10 + r.booked);
        // The grid is filled with 0 only once, before the loop, so the entry is taken out by hand
        // before the next row clears the building it names.
        map_building_ids[map_grid_offset(10, 11)] = 0;
    }
    building_clear_all();
    figure_clear_all();
}

// The house-wide effects of the civic walkers: the tax value, the risks
// reset, the lowest sentiment kept; a missionary calms the native buildings
// of its 9 x 9 square and counts 1 whatever it reaches.
TEST(ServicePassTable, TheCivicWalkersEffects) {
    TestDir dir;
    map_geometry_set_size(40, 40);
    map_figure_ids.fill(0);
    map_building_ids.fill(0);
    city_records_reset();
    building_clear_all();
    figure_clear_all();
    int32_t house = building_create(CITY_PLAYER, BUILDING_HOUSE_L0, 10, 11);
    BuildingRecord& h = building_records[house];
    h.house_size = 1;
    h.house_population = 5;
    map_building_ids[map_grid_offset(10, 11)] = static_cast<int16_t>(house);
    // Four tiles off on both axes, this hut is on the corner of the 9 x 9 square round (10, 10),
    // which runs from 6 to 14. The far hut at x 15 is the first tile outside.
    int32_t hut = building_create(CITY_PLAYER, BUILDING_NATIVE_HUT, 14, 14);
    int32_t far_hut = building_create(CITY_PLAYER, BUILDING_NATIVE_HUT, 15, 10);
    map_building_ids[map_grid_offset(14, 14)] = static_cast<int16_t>(hut);
    map_building_ids[map_grid_offset(15, 10)] = static_cast<int16_t>(far_hut);
    building_records[hut].sentiment = 40;
    building_records[far_hut].sentiment = 40;
    // The tax collector, the engineer and the prefect share this home; their checks look at the
    // house, the hut and the figures, not at the post's count.
    int32_t post = building_create(CITY_PLAYER, BUILDING_PREFECTURE, 30, 30);

    int32_t tax = figure_create(CITY_PLAYER, FIGURE_TAX_COLLECTOR, 10, 10, 0);
    figure_records[tax].agent_for = static_cast<int16_t>(post);
    figure_serve_tile(tax);
    EXPECT_EQ(h.house_tax_coverage, 50);

    // Three different values, so a 33 or a 30 read back below can only have come from the field
    // that is meant.
    h.damage_risk = 33;
    h.fire_risk = 70;
    h.sentiment = 30;
    building_records[hut].damage_risk = 12;
    int32_t eng = figure_create(CITY_PLAYER, FIGURE_ENGINEER, 10, 10, 0);
    figure_records[eng].agent_for = static_cast<int16_t>(post);
    figure_serve_tile(eng);
    // The engineer notes the risk as it stood before the reset: 33 seen, 0 left.
    EXPECT_EQ(figure_records[eng].service_value_seen, 33);
    EXPECT_EQ(h.damage_risk, 0);
    EXPECT_EQ(building_records[hut].damage_risk, 12);  // (14, 14) is off the 5 x 5 square
    EXPECT_EQ(h.fire_risk, 70);

    int32_t pre = figure_create(CITY_PLAYER, FIGURE_PREFECT, 10, 10, 0);
    figure_records[pre].agent_for = static_cast<int16_t>(post);
    figure_serve_tile(pre);
    EXPECT_EQ(h.fire_risk, 0);
    EXPECT_EQ(figure_records[pre].service_value_seen, 30);
    // With no building of a lower sentiment in the square, 100.
    map_building_ids[map_grid_offset(10, 11)] = 0;
    // Both huts still have sentiment 40, so a result of 100 also shows that the hut at (14, 14)
    // does not count for the prefect. The 30 of the pass before is not kept either.
    figure_serve_tile(pre);
    EXPECT_EQ(figure_records[pre].service_value_seen, 100);
    map_building_ids[map_grid_offset(10, 11)] = static_cast<int16_t>(house);

    // The missionary gets a home of its own, so the 1 checked below is not mixed with what the
    // earlier walkers booked on the prefecture.
    int32_t mission = building_create(CITY_PLAYER, BUILDING_MISSION_POST, 30, 20);
    int32_t m = figure_create(CITY_PLAYER, FIGURE_MISSIONARY, 10, 10, 0);
    figure_records[m].agent_for = static_cast<int16_t>(mission);
    figure_serve_tile(m);
    EXPECT_EQ(building_records[hut].sentiment, 0);
    EXPECT_EQ(building_records[far_hut].sentiment, 40);  // five tiles east
    EXPECT_EQ(building_records[mission].houses_covered, 1);
    map_building_ids.fill(0);
    // The record tables are global, so they are emptied for whichever test runs next in the same
    // process.
    building_clear_all();
    figure_clear_all();
}

}  // namespace
