#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/building.h"
#include "graphics/gfx_load.h"
#include "map/model.h"
#include "shell/log.h"
#include "test_dir.h"

namespace {

// n building rows of 8 values (row r: cost r, desirability -r) and m house
// rows of 20 values (level l, column c: 100 l + c).
std::string model_text(int building_rows, int house_rows) {
    std::string t = "Model file for tests.\nALL BUILDINGS\n";
    for (int r = 0; r < building_rows; r++) {
        t += "{ " + std::to_string(r) + ", " + std::to_string(-r);
        for (int c = 2; c < 8; c++) t += ", " + std::to_string(c);
        t += ", }  // row\n";
    }
    t += "ALL HOUSES\n";
    for (int l = 0; l < house_rows; l++) {
        t += "{";
        for (int c = 0; c < 20; c++) t.append(" ").append(std::to_string(100 * l + c)).append(",");
        t += " }\n";
    }
    return t;
}

struct ModelTest : ::testing::Test {
    TestDir dir;
    std::vector<uint8_t> scratch = std::vector<uint8_t>(640 * 480 * 2);
    void SetUp() override {
        image_scratch = scratch.data();
        image_scratch_bytes = static_cast<int32_t>(scratch.size());
        building_model[5].cost = 12345;  // a marker that only a successful load replaces
        log_line("OK :model test", nullptr, 0);  // the run's first line is the date line
    }
    void TearDown() override {
        image_scratch = nullptr;
        image_scratch_bytes = 0;
    }
    static bool log_has(const std::string& s) { return test_read_file("status.txt").find(s) != std::string::npos; }
};

TEST_F(ModelTest, TheKitFileLoads) {
    test_copy_kit();
    ASSERT_EQ(model_load(), 1);
    EXPECT_TRUE(log_has(" OK: model loaded"));
    EXPECT_EQ(building_model[BUILDING_ROAD].cost, 4);
    EXPECT_GT(house_model[19].max_people, 0);
}

TEST_F(ModelTest, ReadsRowsByTheGrammar) {
    std::string t = model_text(130, 20);
    ASSERT_EQ(model_parse(t.data(), t.size()), 1);
    EXPECT_EQ(building_model[129].cost, 129);
    EXPECT_EQ(building_model[7].desirability_value, -7);
    EXPECT_EQ(building_model[3].unused7, 7);
    EXPECT_EQ(house_model[0].devolve_desirability, 0);
    // Read as written where a column takes any value; brought to the top of
    // its range where the column has one.
    EXPECT_EQ(house_model[19].unused16, 1916);
    EXPECT_EQ(house_model[4].unused15, 415);
    EXPECT_EQ(house_model[19].tax_multiplier, 100);
    EXPECT_EQ(house_model[4].food_types, 100);
}

TEST_F(ModelTest, BrokenFilesGiveTheirResults) {
    std::string good = model_text(130, 20);
    std::string no_comma = good;
    no_comma.replace(no_comma.find("{ 1, -1, 2,"), 11, "{ 1, -1 2,");  // row 1 loses its comma
    std::string comment = good;
    comment.replace(comment.find("{ 1, -1,"), 8, "{ 1, /* 77 */ -1,");
    std::string suffix = good;
    suffix.replace(suffix.find("{ 2, -2,"), 8, "{ 2x9, -2,");
    std::string no_houses_word = good;
    no_houses_word.replace(no_houses_word.find("ALL HOUSES"), 10, "SOME HOMES");
    struct Case {
        const char* what;
        std::string text;
        int result;
        const char* log;
    };
    const Case cases[] = {
        {"149 rows", model_text(130, 19), 0, "ERR:model has incorrect no of lines 149"},
        {"151 rows", model_text(131, 20), 0, "ERR:model has incorrect no of lines 151"},
        {"garbage", std::string("\x01\xff\x7f garbage 12, 13 -", 20), 0, "lines 0"},
        {"braces past the count cap", std::string("ALL BUILDINGS") + std::string(500, '{'), 0, "lines 199"},
        {"empty", std::string(), 0, "lines 0"},
        {"a value without its comma", no_comma, 1, nullptr},
        {"digits in a comment", comment, 1, nullptr},
        {"letters after digits", suffix, 1, nullptr},
        {"no ALL HOUSES word", no_houses_word, 1, nullptr},
    };
    for (const Case& c : cases) {
        building_model[5].cost = 12345;
        EXPECT_EQ(model_parse(c.text.data(), c.text.size()), c.result) << c.what;
        if (c.log) {
            EXPECT_TRUE(log_has(c.log)) << c.what << "\n" << test_read_file("status.txt");
        }
        if (c.result == 0) {
            EXPECT_EQ(building_model[5].cost, 12345) << c.what;  // kept
        }
    }
}

TEST_F(ModelTest, ValuesShiftWhereTheGrammarSaysSo) {
    std::string t = model_text(130, 20);
    t.replace(t.find("{ 1, -1, 2,"), 11, "{ 1, -1 2,");
    ASSERT_EQ(model_parse(t.data(), t.size()), 1);
    // The 2 is passed over with the missing comma; the row takes the first
    // value of the next row, whose brace is then behind, so the next row
    // starts at the brace after it and every later row moves up by one.
    EXPECT_EQ(building_model[1].desirability_value, -1);
    EXPECT_EQ(building_model[1].desirability_step, 3);
    EXPECT_EQ(building_model[1].unused7, 2);
    EXPECT_EQ(building_model[2].cost, 3);
    EXPECT_EQ(building_model[129].cost, 0);  // the first house row

    t = model_text(130, 20);
    t.replace(t.find("{ 1, -1,"), 8, "{ 1, /* 77 */ -1,");
    ASSERT_EQ(model_parse(t.data(), t.size()), 1);
    EXPECT_EQ(building_model[1].desirability_value, 77);

    t = model_text(130, 20);
    t.replace(t.find("{ 2, -2,"), 8, "{ 2x9, -2,");
    ASSERT_EQ(model_parse(t.data(), t.size()), 1);
    EXPECT_EQ(building_model[2].cost, 2);
    EXPECT_EQ(building_model[2].desirability_value, -2);

    t = model_text(130, 20);
    t.replace(t.find("ALL HOUSES"), 10, "SOME HOMES");
    ASSERT_EQ(model_parse(t.data(), t.size()), 1);
    EXPECT_EQ(house_model[0].devolve_desirability, 0);  // read from the first building row
    EXPECT_EQ(house_model[0].evolve_desirability, 0);
    EXPECT_EQ(house_model[0].entertainment, 2);
}

TEST_F(ModelTest, AnyBytesAreReadWithinTheirLength) {
    // Texts that end inside a number, a minus or a row, digit runs too long
    // for 32 bits, and pseudo-random bytes: each is parsed without reading
    // past its end (the buffers are exactly their length under ASan).
    std::string long_digits = "ALL BUILDINGS" + std::string(150, '{') + std::string(5000, '9');
    std::string minus_end = "ALL BUILDINGS" + std::string(150, '{') + "1, -";
    const std::string fixed[] = {long_digits, minus_end, model_text(130, 20).substr(0, 3000)};
    for (const std::string& t : fixed) {
        std::vector<char> exact(t.begin(), t.end());
        model_parse(exact.data(), exact.size());
    }
    EXPECT_EQ(model_parse(long_digits.data(), long_digits.size()), 1);
    // Saturated at the top of 32 bits, then brought to the top of the prices.
    EXPECT_EQ(building_model[0].cost, 10000);
    uint32_t seed = 12345;
    for (int n = 0; n < 200; n++) {
        std::vector<char> bytes(static_cast<size_t>(n * 37 % 4000));
        for (char& b : bytes) {
            seed = seed * 1103515245u + 12345u;
            b = "{},-0123456789 x\n"[(seed >> 16) % 17];
        }
        model_parse(bytes.data(), bytes.size());
    }
}

TEST_F(ModelTest, LoadFailuresAreLogged) {
    struct Case {
        const char* what;
        bool scratch;
        std::string file;
        bool write;
        const char* log;
    };
    const Case cases[] = {
        {"no scratch buffer", false, "", false, "ERR:no spare screen for model"},
        {"no file", true, "", false, "ERR:no zv_model.txt file"},
        {"larger than the buffer", true, std::string(700000, ' '), true, "ERR:zv_model.txt larger than the model buffer"},
    };
    for (const Case& c : cases) {
        image_scratch = c.scratch ? scratch.data() : nullptr;
        if (c.write) test_write_file("zv_model.txt", c.file);
        EXPECT_EQ(model_load(), 0) << c.what;
        EXPECT_TRUE(log_has(c.log)) << c.what;
    }
}

}  // namespace
