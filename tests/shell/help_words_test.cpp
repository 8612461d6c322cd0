// The help pages name what the windows show: each name a page quotes (a menu
// item, a tool, a scenario row or dialog, a button) is among the texts the
// window draws, and the editor's pages speak of no control the editor lacks.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "shell/text.h"
#include "test_dir.h"

namespace {

struct HelpWords : testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    }
};

// Lower case, a link's "_" read as the blank it shows, runs of blanks as one.
std::string plain(const char* s) {
    std::string out;
    for (; s && *s; s++) {
        char c = *s == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(*s)));
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    return out;
}

std::string page_words(int32_t record) {
    const MessageTextEntry& e = msgwin_entries[record];
    return plain(msgwin_string(e.title)) + " " + plain(msgwin_string(e.subtitle)) + " " + plain(msgwin_string(e.body));
}

std::string window_text(int32_t group, int32_t item) {
    text_select(group, item);
    return plain(text_current);
}

struct Quote {
    int32_t record;
    const char* phrase;
    int32_t group, item;  // the text the window shows
};

// Groups: 2 options menu, 6 top bar, 7 editor's File menu, 10 Points menu,
// 12 message window, 14 overlays, 33 map sizes, 38 special events, 42 display
// options, 43 file dialogs, 44 scenario page and dialogs, 45 speed options,
// 46 sound options, 48 tool lists, 49 status box, 63 message list, 149 Empire menu.
constexpr Quote quotes[] = {
    {332, "back button", 12, 0},
    {150, "new map", 7, 1},
    {150, "file menu", 7, 0},
    {150, "tiny map (40 x 40)", 33, 0},
    {150, "huge map (160 x 160)", 33, 5},
    {150, "cancel", 33, 6},
    {150, "no entry or exit point", 44, 60},
    {150, "load map", 7, 2},
    {151, "clear land", 49, 0},
    {151, "trees", 49, 1},
    {151, "water", 49, 2},
    {151, "shrub", 49, 4},
    {151, "rocks", 49, 5},
    {151, "meadow", 49, 6},
    {151, "single tile", 48, 0},
    {151, "very large brush", 48, 4},
    {152, "land height", 49, 7},
    {152, "raise land", 48, 7},
    {152, "lower land", 48, 8},
    {152, "access ramp", 48, 9},
    {153, "entry point", 48, 5},
    {153, "exit point", 48, 6},
    {153, "invasion point 1", 48, 10},
    {153, "river entry", 48, 18},
    {153, "river exit", 48, 19},
    {153, "fishing point 1", 48, 23},
    {153, "herd point 1", 48, 31},
    {153, "earthquake point", 49, 3},
    {153, "special events", 38, 0},
    {153, "points menu", 10, 0},
    {153, "clear herd points", 10, 1},
    {153, "clear fishing points", 10, 2},
    {153, "clear invasion points", 10, 3},
    {154, "road", 49, 10},
    {154, "native buildings", 49, 20},
    {154, "native hut", 48, 20},
    {154, "native centre", 48, 21},
    {154, "native crops", 48, 22},
    {155, "starting conditions", 44, 88},
    {155, "rank", 44, 108},
    {155, "start year", 44, 89},
    {155, "initial funds", 44, 39},
    {155, "rescue loan", 44, 68},
    {155, "rome supplies wheat", 44, 43},
    {155, "river drifters", 44, 80},
    {155, "milestone", 44, 91},
    {155, "climate", 44, 76},
    {155, "enemy", 44, 41},
    {155, "allowed buildings", 44, 44},
    {155, "win criteria", 44, 45},
    {155, "culture", 44, 50},
    {155, "time limit", 44, 54},
    {155, "population", 44, 56},
    {155, "requests from rome", 44, 14},
    {155, "invasions", 44, 15},
    {155, "price changes", 44, 95},
    {155, "special events", 38, 0},
    {155, "rome raises wages", 38, 6},
    {155, "clay pit floods", 38, 10},
    {156, "choose empire", 149, 1},
    {156, "empire menu", 149, 0},
    {156, "close", 44, 7},
    {157, "save map", 7, 3},
    {157, "load map", 7, 2},
    {157, "the file could not be read", 43, 8},
    {159, "options menu", 2, 0},
    {159, "display options", 2, 1},
    {159, "sound options", 2, 2},
    {159, "speed options", 2, 3},
    {159, "full screen", 42, 1},
    {159, "game speed", 45, 2},
    {159, "scroll speed", 45, 3},
    {159, "city sounds", 46, 7},
    {15, "funds", 6, 0},
    {16, "population", 6, 1},
    {18, "no overlay", 14, 0},
    {34, "right-click a message to delete it", 63, 4},
};

// A quoted phrase may run on past the name ("file menu"): the window's text
// holds the phrase or the phrase begins with it.
bool names(const std::string& phrase, const std::string& shown) {
    return !shown.empty() && (shown.find(phrase) != std::string::npos || phrase.rfind(shown, 0) == 0);
}

TEST_F(HelpWords, EveryNameAPageQuotesIsWhatItsWindowShows) {
    for (const Quote& q : quotes) {
        const std::string shown = window_text(q.group, q.item);
        EXPECT_NE(page_words(q.record).find(q.phrase), std::string::npos)
            << "page " << q.record << " does not say \"" << q.phrase << "\"";
        EXPECT_TRUE(names(q.phrase, shown))
            << "page " << q.record << " says \"" << q.phrase << "\", the window shows \"" << shown << "\" (group "
            << q.group << ", item " << q.item << ")";
    }
}

TEST_F(HelpWords, TheEditorsPagesSpeakOfNoControlItLacks) {
    // The editor's panel has no rotation, no overlays and no undo; the kit
    // brings no ready-made maps.
    const int32_t pages[] = {150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 331, 332};
    for (int32_t page : pages) {
        const std::string words = page_words(page);
        for (const char* lacking : {"rotate", "north button", "overlay", "undo", "ready-made", "demand change"})
            EXPECT_EQ(words.find(lacking), std::string::npos) << "page " << page << " speaks of " << lacking;
    }
}

// The game's pages, opened from its windows, lead to the game's own pages:
// a link to an editor's page (150 to 159, and its about page) would tell a
// player of menus the game does not have.
TEST_F(HelpWords, TheGamesPagesLinkToNoPageOfTheEditor) {
    for (int32_t page = 1; page < 150; page++) {
        const std::string body = msgwin_string(msgwin_entries[page].body);
        for (const char* editor : {"@150", "@151", "@152", "@153", "@154", "@155", "@156", "@157", "@158", "@159", "@331"})
            EXPECT_EQ(body.find(editor), std::string::npos) << "page " << page << " links " << editor;
    }
}

}  // namespace
