// House footprints: merged blocks, growth over neighbours, splits, vacant
// plots, the pictures by level and the ruins of collapsed buildings.
#include <gtest/gtest.h>

#include "map/city_record.h"
#include "city/house.h"
#include "city/house_evolve.h"
#include "city/house_image.h"
#include "city/house_merge.h"
#include "city/population.h"
#include "city/ruins.h"
#include "city/sim_tick.h"
#include "house_scene.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/model.h"

namespace {

// Like the weekly tests, these start from a fresh house_scene(). They mostly call the merge, split
// and collapse functions directly and then compare three things that must agree: the building
// records, the map tiles pointing at them, and the number of people.
struct HouseMerge : ::testing::Test {
    void SetUp() override {
        house_scene();
        week = 3;
    }
};

// Puts all the people into one age slot and recounts, which sets the city total. Placing a house
// does not add to that total, so a test that checks how many people the city loses has to call
// this with a matching number.
void give_people_to_city(int32_t people) {
    city_current_record().population_at_age[30] = static_cast<int16_t>(people);
    population_recount(CITY_PLAYER);
}

// Two levels share a group of pictures. Up to level 13 each level has two variants chosen by the
// lowest random bit: level 9 with random 1 is 3000 + 2 + 1. From level 14 there is one picture per
// level and the random value is ignored, so level 14 gives 3300 and level 15 gives 3301.
TEST_F(HouseMerge, PicturesByLevel) {
    struct Case {
        int32_t level, random, expected;
    };
    const Case cases[] = {
        {0, 0, 2600}, {0, 1, 2601}, {1, 0, 2602}, {1, 3, 2603}, {9, 1, 3003},
        {13, 1, 3203}, {14, 1, 3300}, {15, 0, 3301}, {19, 1, 3501},
    };
    for (const Case& c : cases) {
        map_random[100] = static_cast<uint8_t>(c.random);
        EXPECT_EQ(house_image_id(c.level, 100), c.expected) << c.level;
    }
    // The merged pictures follow the four single ones in the group, at offset 4 for the even level
    // and 5 for the odd one.
    EXPECT_EQ(house_merged_image_id(2), 2704);
    EXPECT_EQ(house_merged_image_id(3), 2705);
    EXPECT_EQ(house_vacant_image_id(), 3600);
}

// The house the merge is called on keeps its record and takes over the people, food and goods of
// the other three, here 4 + 5 + 6 + 7 = 22. Their records are marked collapsed, and their tiles
// must point to the survivor.
TEST_F(HouseMerge, FourEqualHousesJoinIntoABlock) {
    int32_t a = house_place(BUILDING_HOUSE_L3, 5, 5, 4);
    int32_t b = house_place(BUILDING_HOUSE_L3, 6, 5, 5);
    int32_t c = house_place(BUILDING_HOUSE_L3, 5, 6, 6);
    int32_t d = house_place(BUILDING_HOUSE_L3, 6, 6, 7);
    building_records[c].house_food[0] = 10;
    building_records[d].house_goods[3] = 2;
    ASSERT_EQ(house_merge_lowest(a), 1);
    const BuildingRecord& m = building_records[a];
    EXPECT_EQ(m.house_is_merged, 1);
    EXPECT_EQ(m.size, 2);
    EXPECT_EQ(m.house_population, 22);
    EXPECT_EQ(m.house_food[0], 10);
    EXPECT_EQ(m.house_goods[3], 2);
    for (int32_t id : {b, c, d}) EXPECT_EQ(building_records[id].state, BUILDING_STATE_COLLAPSED);
    for (int32_t o : {map_grid_offset(5, 5), map_grid_offset(6, 6)}) {
        EXPECT_EQ(map_building_ids[o], a);
        EXPECT_EQ(map_images[o], 2705);  // level 3's group, the merged picture of the odd level
    }
    // A merged block has the capacity of four single houses, 16 people for each tile.
    EXPECT_EQ(house_capacity(m), 4 * 16);
}

// One obstacle per row is enough to leave the first house single. The random value is read from
// the tile of the house the merge starts from.
TEST_F(HouseMerge, SquaresThatDoNotMerge) {
    struct Case {
        const char* what;
        int32_t random, other_type, merged_neighbour;
    };
    const Case cases[] = {
        {"random bits say no", 5, BUILDING_HOUSE_L3, 0},
        {"another level", 0, BUILDING_HOUSE_L4, 0},
        {"a merged block", 0, BUILDING_HOUSE_L3, 1},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t a = house_place(BUILDING_HOUSE_L3, 5, 5, 4);
        map_random[building_records[a].grid_offset] = static_cast<uint8_t>(c.random);
        house_place(BUILDING_HOUSE_L3, 6, 5, 4);
        house_place(c.other_type, 5, 6, 4);
        // The block covers (6,6) to (7,7). Its corner fills the last tile of the square with the
        // right level, but a block that is already merged cannot be taken in again.
        if (c.merged_neighbour) house_place_merged(BUILDING_HOUSE_L3, 6, 6, 4);
        else house_place(BUILDING_HOUSE_L3, 6, 6, 4);
        EXPECT_EQ(house_merge_lowest(a), 0) << c.what;
        EXPECT_EQ(building_records[a].size, 1) << c.what;
    }
}

TEST_F(HouseMerge, RoomSearchPassesAndOrigins) {
    // A level-9 house at (10, 10). The four squares are tried at (10,10),
    // (9,9), (9,10), (10,9) in each pass.
    struct Case {
        const char* what;
        void (*set)();
        int found, x, y;
    };
    // In the second row the tree rules out the squares at (10,10) and (10,9), while the one at
    // (9,9) is filled with levels 2, 2 and 8, all below 9. In the third, the garden holds back
    // (10,10) until the last pass, so the free square at (9,10) wins. In the last, the two level
    // 10 houses are 2x2 and, with the road, touch all four squares.
    const Case cases[] = {
        {"free land at the first origin", [] {}, 1, 10, 10},
        {"houses of lower level beat free land",
         [] {
             map_terrain[map_grid_offset(11, 10)] = TERRAIN_TREE;
             house_place(BUILDING_HOUSE_L2, 9, 9, 1);
             house_place(BUILDING_HOUSE_L2, 10, 9, 1);
             house_place(BUILDING_HOUSE_L8, 9, 10, 1);
         },
         1, 9, 9},
        {"free land beats a garden",
         [] {
             map_terrain[map_grid_offset(11, 10)] = TERRAIN_GARDEN;
             map_terrain[map_grid_offset(9, 9)] = TERRAIN_TREE;
         },
         1, 9, 10},
        {"a garden when nothing else",
         [] {
             map_terrain[map_grid_offset(11, 10)] = TERRAIN_GARDEN;
             map_terrain[map_grid_offset(9, 10)] = TERRAIN_ROAD;
             map_terrain[map_grid_offset(9, 9)] = TERRAIN_ROAD;
             map_terrain[map_grid_offset(11, 9)] = TERRAIN_ROAD;
         },
         1, 10, 10},
        {"a higher house blocks",
         [] {
             house_place(BUILDING_HOUSE_L10, 11, 10, 1);
             house_place(BUILDING_HOUSE_L10, 9, 8, 1);
             map_terrain[map_grid_offset(9, 11)] = TERRAIN_ROAD;
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = house_place(BUILDING_HOUSE_L9, 10, 10, 5);
        c.set();
        // The search reports its square through these globals, so they are cleared before each
        // row. The 4 passed below is the number of tiles wanted.
        house_merge_origin_x = house_merge_origin_y = 0;
        EXPECT_EQ(house_find_room(id, 4), c.found) << c.what;
        // The flag is written on success as well as on failure. The status check reads it to
        // report a house that has no room to grow.
        EXPECT_EQ(building_records[id].house_no_space_to_expand, c.found ? 0 : 1) << c.what;
        if (c.found) {
            EXPECT_EQ(house_merge_origin_x, c.x) << c.what;
            EXPECT_EQ(house_merge_origin_y, c.y) << c.what;
        }
    }
}

// Going from level 9 to 10 takes the house from one tile to 2x2, and whatever stands on the square
// is absorbed. A merged block that is only partly inside is first split into quarters, so that
// people outside the square keep their homes.
TEST_F(HouseMerge, GrowthAbsorbsTheSquare) {
    house_model[9].evolve_desirability = 0;
    int32_t id = house_place(BUILDING_HOUSE_L9, 10, 10, 8);
    int32_t small = house_place(BUILDING_HOUSE_L2, 11, 10, 3);
    building_records[small].house_goods[2] = 4;
    // The block covers (10,11) to (11,12), so its upper row lies in the new square and its lower
    // row does not.
    int32_t block = house_place_merged(BUILDING_HOUSE_L1, 10, 11, 8);  // half of it inside the square
    map_random[building_records[id].grid_offset] = 0x11;  // variant 1, never merges
    building_records[id].desirability = 20;
    // 19 is 8 + 3 + 8, the people of all three houses. The same number must still be housed at the
    // end.
    give_people_to_city(19);
    house_evolve_all();
    const BuildingRecord& b = building_records[id];
    EXPECT_EQ(b.type, BUILDING_HOUSE_L10);
    EXPECT_EQ(b.sub_type, 10);
    EXPECT_EQ(b.size, 2);
    EXPECT_EQ(b.house_size, 2);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.y, 10);
    // 8 own + 3 + the two quarters of the block that stood inside (8 / 4 each)
    EXPECT_EQ(b.house_population, 8 + 3 + 2 + 2);
    EXPECT_EQ(b.house_goods[2], 4);
    EXPECT_EQ(map_images[map_grid_offset(11, 11)], 3100 + 1);
    EXPECT_EQ(building_records[small].state, BUILDING_STATE_COLLAPSED);
    // The block's quarters outside the square live on as level-1 houses.
    int32_t right = map_building_ids[map_grid_offset(11, 12)];
    EXPECT_NE(right, 0);
    // The quarter at (11,12) got a record of its own in the split; the block's old record does not
    // stand there.
    EXPECT_NE(right, block);
    EXPECT_EQ(building_records[right].type, BUILDING_HOUSE_L1);
    EXPECT_EQ(building_records[right].house_population, 2);
    EXPECT_EQ(people_in_houses(), 19);
}

// Each split divides the people evenly and leaves the remainder with the old record. A 3x3 house
// of 20 makes nine parts: 20 / 9 is 2, and the first keeps 2 + 2 = 4. A devolving 3x3 house of 25
// stays as a 2x2 of level 13 plus five single houses: 25 / 6 is 4, and the old record keeps 4 + 1
// = 5.
TEST_F(HouseMerge, SplitsShareThePeople) {
    struct Case {
        const char* what;
        int32_t type;
        int merged;
        void (*split)(int32_t);
        int32_t people, self_people, part_people, parts, self_type, self_size, part_type;
    };
    const Case cases[] = {
        {"3x3 split of 20", BUILDING_HOUSE_L14, 0, house_split_3x3, 20, 4, 2, 8, BUILDING_HOUSE_L9, 1, BUILDING_HOUSE_L9},
        {"2x2 split", BUILDING_HOUSE_L10, 0, house_split_2x2, 10, 4, 2, 3, BUILDING_HOUSE_L9, 1, BUILDING_HOUSE_L9},
        {"merged block", BUILDING_HOUSE_L5, 1, house_split_merged_block, 7, 4, 1, 3, BUILDING_HOUSE_L5, 1, BUILDING_HOUSE_L5},
        {"3x3 devolve", BUILDING_HOUSE_L14, 0, house_devolve_3x3, 25, 5, 4, 5, BUILDING_HOUSE_L13, 2, BUILDING_HOUSE_L9},
        {"4x4 devolve", BUILDING_HOUSE_L18, 0, house_devolve_4x4, 30, 9, 3, 7, BUILDING_HOUSE_L17, 3, BUILDING_HOUSE_L9},
    };
    for (const Case& c : cases) {
        house_scene();
        int32_t id = c.merged ? house_place_merged(c.type, 10, 10, c.people) : house_place(c.type, 10, 10, c.people);
        building_records[id].house_food[1] = -7;  // remainders keep the value's sign
        c.split(id);
        const BuildingRecord& b = building_records[id];
        EXPECT_EQ(b.house_population, c.self_people) << c.what;
        EXPECT_EQ(b.type, c.self_type) << c.what;
        EXPECT_EQ(b.size, c.self_size) << c.what;
        EXPECT_EQ(b.house_is_merged, 0) << c.what;
        int32_t n = c.parts + 1;
        // Division in C++ rounds toward zero and the remainder takes the sign of the value. In
        // four parts -7 gives -1 + -3 = -4, in nine parts 0 + -7 = -7.
        EXPECT_EQ(b.house_food[1], -7 / n + -7 % n) << c.what;
        int32_t parts = 0;
        for (int32_t other = 1; other < BUILDING_CAPACITY; other++) {
            const BuildingRecord& p = building_records[other];
            // The split house is the only one placed in a fresh scene, so any other record in the
            // created state is a part made by the split.
            if (other == id || p.state != BUILDING_STATE_CREATED) continue;
            parts++;
            EXPECT_EQ(p.type, c.part_type) << c.what;
            EXPECT_EQ(p.house_population, c.part_people) << c.what;
            EXPECT_EQ(p.distance_from_entry, 0) << c.what;
            EXPECT_EQ(map_building_ids[p.grid_offset], other) << c.what;
        }
        EXPECT_EQ(parts, c.parts) << c.what;
        // Whatever the rounding, nobody may be lost or added by a split.
        EXPECT_EQ(people_in_houses(), c.people) << c.what;
    }
}

// When the records run out, a part cannot be made and its people leave the city total too, so that
// the total still matches the people in houses.
TEST_F(HouseMerge, APartWithoutARecordTakesItsPeopleOutOfTheCity) {
    int32_t id = house_place(BUILDING_HOUSE_L10, 10, 10, 12);
    give_people_to_city(12);
    // Fills all free records but the last two. The placed house is not free and so stays
    // untouched.
    for (int32_t i = 1; i < BUILDING_CAPACITY - 2; i++)
        if (building_records[i].state == BUILDING_STATE_FREE) building_records[i].state = BUILDING_STATE_IN_USE;
    house_split_2x2(id);  // two free records for three parts of 3 people each
    // 12 people in four parts make 3 each with no remainder. Two parts get a record, and the third
    // takes its 3 people out, leaving 9.
    EXPECT_EQ(building_records[id].house_population, 3);
    EXPECT_EQ(city_current_record().population, 12 - 3);
    EXPECT_EQ(people_in_houses(), 9);
}

// An empty house goes back to a level 0 plot with the vacant picture. A merged block also has to
// be broken up, so that each of its four tiles ends with a live record of its own.
TEST_F(HouseMerge, VacantPlots) {
    int32_t single = house_place(BUILDING_HOUSE_L4, 5, 5, 0);
    house_make_vacant(single);
    EXPECT_EQ(building_records[single].type, BUILDING_HOUSE_L0);
    EXPECT_EQ(map_images[map_grid_offset(5, 5)], 3600);
    int32_t block = house_place_merged(BUILDING_HOUSE_L2, 10, 10, 0);
    house_make_vacant(block);
    EXPECT_EQ(building_records[block].size, 1);
    EXPECT_EQ(building_records[block].house_is_merged, 0);
    for (int32_t o : {map_grid_offset(10, 10), map_grid_offset(11, 10), map_grid_offset(10, 11), map_grid_offset(11, 11)}) {
        const BuildingRecord* b = building_get(map_building_ids[o]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->type, BUILDING_HOUSE_L0);
        EXPECT_EQ(map_images[o], 3600);
    }
}

// The house's own record becomes the ruin on its first tile, and each further tile gets a new one.
// The return value counts the tiles of the footprint, and the second argument ends up in
// ruin_plague.
TEST_F(HouseMerge, CollapseLeavesARuinOnEveryDryTile) {
    give_people_to_city(30);
    int32_t id = house_place(BUILDING_HOUSE_L14, 10, 10, 30);
    map_random[map_grid_offset(12, 11)] = 2;
    EXPECT_EQ(building_collapse(id, 1), 9);
    EXPECT_EQ(city_current_record().population, 0);
    EXPECT_EQ(city_current_record().people_lost_with_houses, 30);
    const BuildingRecord& b = building_records[id];
    EXPECT_EQ(b.type, BUILDING_RUINS);
    EXPECT_EQ(b.house_size, 0);
    EXPECT_EQ(b.fire_proof, 1);
    EXPECT_EQ(b.ruin_plague, 1);
    // The low three bits of the random value give 0 to 7, so a fire lasts from 1 to 8 and never 0.
    EXPECT_EQ(b.fire_duration, (b.house_random & 7) + 1);
    // The further ruins are made in the order (1,0), (1,1), (0,1), (2,0), (2,1), ...
    const int8_t order[8][2] = {{1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}};
    int32_t previous = id;
    // New records are handed out in rising order, so comparing each id with the one before shows
    // the order in which the ruins were made.
    for (const auto& t : order) {
        int32_t ruin = map_building_ids[map_grid_offset(10 + t[0], 10 + t[1])];
        EXPECT_GT(ruin, previous);
        previous = ruin;
        EXPECT_EQ(building_records[ruin].type, BUILDING_RUINS);
    }
    // The random value 2 on this tile moves the ruin picture by 18, nine for each step, while the
    // corner with random 0 keeps the first picture.
    EXPECT_EQ(map_images[map_grid_offset(12, 11)], 12000 + 18);
    EXPECT_EQ(map_images[map_grid_offset(10, 10)], 12000);

    house_scene();
    int32_t hut = house_place(BUILDING_HOUSE_L1, 5, 5, 0);
    building_collapse(hut, 0);
    EXPECT_EQ(map_images[map_grid_offset(5, 5)], 11900);  // small houses leave their own ruin

    house_scene();
    int32_t dock = building_create(CITY_PLAYER, BUILDING_DOCK, 20, 20);
    building_records[dock].state = BUILDING_STATE_IN_USE;
    // Only the column x = 22 is dry, so the dock's first tile is water too. Its record therefore
    // cannot become a ruin and is marked collapsed instead.
    for (int32_t y = 20; y < 23; y++)
        for (int32_t x = 20; x < 23; x++) map_terrain[map_grid_offset(x, y)] = x == 22 ? 0 : TERRAIN_WATER;
    // Still 9, since wet tiles belong to the footprint even though no ruin is left on them.
    EXPECT_EQ(building_collapse(dock, 0), 9);
    EXPECT_EQ(building_records[dock].state, BUILDING_STATE_COLLAPSED);
    int32_t ruins = 0;
    for (const BuildingRecord& r : building_records) ruins += r.state != BUILDING_STATE_FREE && r.type == BUILDING_RUINS;
    EXPECT_EQ(ruins, 3);  // the dry column only
}

}  // namespace
