// The kit's texts hold what the program shows: every named text group has
// its strings, the build menu names every building type it can list, every
// city message type the city posts has a record with a title and a body,
// and every help page the windows open exists.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>

#include "shell/text.h"
#include "shell/text_groups.h"
#include "test_dir.h"

namespace {

struct KitTexts : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    }
    static bool has(int32_t group, int32_t item) {
        text_select(group, item);
        return text_current && text_current[0] != '\0';
    }
    static bool record_written(int32_t record) {
        const MessageTextEntry& e = msgwin_entries[record];
        return msgwin_string(e.title)[0] != '\0' && msgwin_string(e.body)[0] != '\0';
    }
};

TEST_F(KitTexts, EveryNamedGroupHasItsTexts) {
    const int32_t groups[] = {
        TEXT_GROUP_GAME_FILE_MENU, TEXT_GROUP_OPTIONS_MENU, TEXT_GROUP_HELP_MENU, TEXT_GROUP_ADVISORS_MENU,
        TEXT_GROUP_EDITOR_FILE_MENU, TEXT_GROUP_POINTS_MENU, TEXT_GROUP_EMPIRE_MENU, TEXT_GROUP_CONFIRM,
        TEXT_GROUP_TOP_BAR, TEXT_GROUP_DEFAULT_NAMES, TEXT_GROUP_TITLE, TEXT_GROUP_OVERLAYS, TEXT_GROUP_ORIENTATIONS,
        TEXT_GROUP_ANSWERS, TEXT_GROUP_WARNINGS, TEXT_GROUP_ERAS, TEXT_GROUP_MONTHS, TEXT_GROUP_MESSAGE_WINDOW,
        TEXT_GROUP_PLACE_LABELS, TEXT_GROUP_MESSAGE_LIST, TEXT_GROUP_START_MENU, TEXT_GROUP_PLAYER_NAME,
        TEXT_GROUP_MISSIONS, TEXT_GROUP_MISSION_CHOICE, TEXT_GROUP_OPEN_PLAY, TEXT_GROUP_MISSION_WON,
        TEXT_GROUP_MISSION_VALUES, TEXT_GROUP_BUILDING_NAMES, TEXT_GROUP_MAP_SIZES, TEXT_GROUP_DISPLAY_OPTIONS,
        TEXT_GROUP_FILES, TEXT_GROUP_SCENARIO, TEXT_GROUP_SPEED_OPTIONS, TEXT_GROUP_SOUND_OPTIONS,
        TEXT_GROUP_EDITOR_TOOLS, TEXT_GROUP_FIGURE_NAMES, TEXT_GROUP_FIGURE_SPEECH, TEXT_GROUP_TILE_PHRASES,
        TEXT_GROUP_HELP, TEXT_GROUP_CURRENCY, TEXT_GROUP_CITY_NAMES, TEXT_GROUP_EMPIRE, TEXT_GROUP_ROUTE_OPENED,
        TEXT_GROUP_EMPIRE_TITLES, TEXT_GROUP_EMPIRE_DESCRIPTIONS, TEXT_GROUP_EDITOR_TOOL_NAMES, TEXT_GROUP_QUESTIONS,
        TEXT_GROUP_RESOURCES, TEXT_GROUP_RANKS, TEXT_GROUP_INVASION_KINDS, TEXT_GROUP_INVASION_POINTS,
        TEXT_GROUP_INVASION_TARGETS, TEXT_GROUP_ENEMIES, TEXT_GROUP_SPECIAL_EVENTS, TEXT_GROUP_EARTHQUAKES,
        TEXT_GROUP_ALLOWED_BUILDINGS, TEXT_GROUP_SCHEDULE_NOTES, TEXT_GROUP_FIGURE_TYPES, TEXT_GROUP_INFO_COMMON,
        TEXT_GROUP_INFO_TERRAIN, TEXT_GROUP_INFO_HOUSE, TEXT_GROUP_INFO_EMPTY_HOUSE, TEXT_GROUP_INFO_TRADER,
        TEXT_GROUP_INFO_LEGION, TEXT_GROUP_INFO_HOUSE_LEVELS, TEXT_GROUP_ADVISOR_PAGES, TEXT_GROUP_LABOUR_ADVISOR,
        TEXT_GROUP_MILITARY_ADVISOR, TEXT_GROUP_IMPERIAL_ADVISOR, TEXT_GROUP_RATINGS_ADVISOR, TEXT_GROUP_TRADE_ADVISOR,
        TEXT_GROUP_POPULATION_ADVISOR, TEXT_GROUP_HEALTH_ADVISOR, TEXT_GROUP_EDUCATION_ADVISOR,
        TEXT_GROUP_ENTERTAINMENT_ADVISOR, TEXT_GROUP_RELIGION_ADVISOR, TEXT_GROUP_FINANCE_ADVISOR,
        TEXT_GROUP_CHIEF_ADVISOR, TEXT_GROUP_DEBUG_VIEWS,
    };
    for (int32_t g : groups) {
        bool any = false;
        for (int32_t item = 0; item < 12 && !any; item++) any = has(g, item);
        EXPECT_TRUE(any) << "group " << g;
    }
    // Each building family's window: the title (item 0) of groups 71..141.
    for (int32_t g = TEXT_GROUP_INFO_AMPHITHEATRE; g <= TEXT_GROUP_INFO_AQUEDUCT; g++) {
        if (g == TEXT_GROUP_INFO_HOUSE || g == TEXT_GROUP_FIGURE_SPEECH) continue;
        EXPECT_TRUE(has(g, 0)) << "group " << g;
    }
}

TEST_F(KitTexts, TheBuildMenuNamesEveryBuildingType) {
    for (int32_t type = 2; type <= 114; type++) {
        if (type == 50) continue;  // no building has this number
        EXPECT_TRUE(has(TEXT_GROUP_BUILDING_NAMES, type)) << type;
    }
}

TEST_F(KitTexts, EveryCityMessageThePostersSendHasARecord) {
    // Records 100..149 hold the types 1..50, records 250 on the types above.
    const int32_t types[] = {
        2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
        28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 52, 53, 54, 55, 56, 57,
        58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 84,
        85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108,
        109, 110, 111, 112, 114, 115, 116, 117, 118, 119, 121,
    };
    for (int32_t type : types) {
        int32_t record = type <= 50 ? type + 99 : type + 199;
        EXPECT_TRUE(record_written(record)) << "type " << type << ", record " << record;
    }
}

TEST_F(KitTexts, EveryHelpPageTheWindowsOpenIsWritten) {
    // The side panel, top bar, message list, advisors and information windows.
    const int32_t pages[] = {10, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 37,
                             42, 46, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73,
                             74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93,
                             94, 95, 96, 97, 98, 99, 330, 331, 332};
    for (int32_t page : pages) EXPECT_TRUE(record_written(page)) << page;
}

// A city message is addressed with (63, 5) and the player's name after it; the
// kit's default name, (9, 5), must not make the line say a word twice.
TEST_F(KitTexts, AMessageToTheDefaultPlayerNamesNoWordTwice) {
    ASSERT_TRUE(has(TEXT_GROUP_MESSAGE_LIST, 5));
    std::string line = text_current;
    ASSERT_TRUE(has(TEXT_GROUP_DEFAULT_NAMES, 5));
    line += std::string(" ") + text_current;
    for (char& c : line) c = char(std::tolower(static_cast<unsigned char>(c)));
    std::istringstream words(line);
    std::string previous, word;
    while (words >> word) {
        EXPECT_NE(word, previous) << line;
        previous = word;
    }
}

}  // namespace
