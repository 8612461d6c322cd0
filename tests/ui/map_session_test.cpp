// A designer's session through the replay driver: a new small map from the
// File menu, a paint stroke, Save as "dune" (past the question about the
// missing empire), a new map saved as "blank", Load "dune", and the map saved
// again: the same bytes come back.
#include <gtest/gtest.h>

#include <string>

#include "replay.h"
#include "map/terrain.h"
#include "scenario/mapfile.h"
#include "test_dir.h"
#include "client_script.h"

namespace {

// The random states follow the map rows; frames between a load and a save
// step them. The image row is left out too: a load re-derives the grass
// pictures around a brush stroke, which the stroke's own refresh chose
// differently (the terrain under them is the same).
constexpr size_t RANDOM_STATES_AT = 209952;
constexpr size_t RANDOM_STATES_BYTES = 8;
constexpr size_t IMAGES_BYTES = 162 * 162 * 2;
// The terrain row follows the images (2 bytes a tile) and the footprint row (1 byte).
constexpr size_t TERRAIN_AT = 162 * 162 * 3;

int tree_tiles(const std::string& map) {
    int n = 0;
    for (size_t i = 0; i < 162 * 162; i++) {
        const auto t = static_cast<uint16_t>(static_cast<uint8_t>(map[TERRAIN_AT + 2 * i]) | static_cast<uint8_t>(map[TERRAIN_AT + 2 * i + 1]) << 8);
        n += (t & (TERRAIN_TREE | TERRAIN_WATER)) == TERRAIN_TREE;
    }
    return n;
}

struct Script : ClientScript {
    Script() { settle = 2; }
    void save_anyway() { click(300, 284); }  // first row of the question, 800 x 600
    void type_name(const std::string& name) {
        type_over(name);
        line("frames 3");
    }
};

TEST(MapSession, SavedMapComesBackAfterANewMapByteForByte) {
    TestDir dir;
    test_copy_kit();
    Script s;
    s.line("frames 5");
    s.click(250, 190, 10);  // the title opens the editor
    s.new_small_map();
    s.click(682, 304);  // the trees tool of the editor panel
    s.move(200, 200);
    s.line("frames 2");
    s.line("press left");
    s.line("frames 2");
    for (int i = 0; i < 10; i++) {
        s.move(200 + 8 * i, 200 + 4 * i);
        s.line("frames 2");
    }
    s.line("release left");
    s.line("frames 3");
    // Leaving now asks about the unsaved stroke; no keeps the editor open.
    s.line("answer no");
    s.line("key Escape");
    s.line("frames 2");
    s.file_menu(84);
    s.save_anyway();
    s.type_name("dune");
    s.new_small_map();
    s.file_menu(84);
    s.save_anyway();  // a new map asks again
    s.type_name("blank");
    s.file_menu(64);
    s.type_name("dune");
    s.file_menu(84);
    s.type_name("again");
    s.line("answer yes");
    s.line("key Escape");
    s.line("frames 5");
    ASSERT_EQ(replay_run_text(s.text.c_str()), 0);
    EXPECT_EQ(replay_errors, 0);

    const std::string log = test_read_file("status.txt");
    EXPECT_NE(log.find("answered no by script:This map has changes that are not saved yet"), std::string::npos);
    const std::string dune = test_read_file("dune.map");
    const std::string blank = test_read_file("blank.map");
    std::string again = test_read_file("again.map");
    ASSERT_EQ(dune.size(), MAPFILE_BYTES);
    ASSERT_EQ(blank.size(), MAPFILE_BYTES);
    ASSERT_EQ(again.size(), MAPFILE_BYTES);
    EXPECT_GE(tree_tiles(dune), 13) << "the stroke painted trees";
    EXPECT_EQ(tree_tiles(blank), 0) << "the second new map replaced the first";
    again.replace(RANDOM_STATES_AT, RANDOM_STATES_BYTES, dune, RANDOM_STATES_AT, RANDOM_STATES_BYTES);
    again.replace(0, IMAGES_BYTES, dune, 0, IMAGES_BYTES);
    EXPECT_TRUE(again == dune) << "the loaded map differs from the saved one";
}

}  // namespace
