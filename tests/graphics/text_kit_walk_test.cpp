// Every text the program asks the kit for is there in plain English: the
// texts the code names by group and item (found by walking the sources), the
// ranges the windows pick from by a value, the information windows' titles
// and help pages, and the links of the message records. No text in the kit
// is a placeholder, names a group number or carries markup the plain text
// drawer would show, and the texts drawn in fixed boxes (list popups, build
// menu rows, the scenario page's rows) fit their boxes in the kit's fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics_fixture.h"
#include "info/info_buildings.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "test_dir.h"
#include "ui/build_menu_list.h"

namespace {

struct KitTextWalk : testing::Test {
    TestDir dir;
    TestScreen screen;
    void SetUp() override {
        ASSERT_TRUE(kit_graphics_load(&screen, 640, 480));
        ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    }
    // The string the program gets, or "" where the kit has none; an item the
    // kit skipped reads as a single blank, which shows nothing either.
    static std::string text(int32_t group, int32_t item) {
        text_select(group, item);
        std::string s = text_current ? text_current : "";
        return s.find_first_not_of(' ') == std::string::npos ? std::string() : s;
    }
    static bool record_written(int32_t record) {
        if (record < 0 || record >= MESSAGE_COUNT) return false;
        const MessageTextEntry& e = msgwin_entries[record];
        return msgwin_string(e.title)[0] != '\0' && msgwin_string(e.body)[0] != '\0';
    }
};

std::string read_file(const std::filesystem::path& p) { return test_read_file(p.string()); }

// TEXT_GROUP_X = N of the group list.
std::map<std::string, int32_t> group_numbers() {
    std::map<std::string, int32_t> names;
    const std::string s = read_file(std::filesystem::path(ZV_SOURCE_DIR) / "src/shell/text_groups.h");
    for (size_t at = s.find("TEXT_GROUP_"); at != std::string::npos; at = s.find("TEXT_GROUP_", at + 1)) {
        size_t end = at;
        while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_')) end++;
        size_t eq = s.find_first_not_of(' ', end);
        if (eq == std::string::npos || s[eq] != '=') continue;
        names[s.substr(at, end - at)] = std::atoi(s.c_str() + eq + 1);
    }
    return names;
}

bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text drawers and selectors whose group and item the code gives as a
// name and a number: text_draw_string(TEXT_GROUP_X, 5, ...) and the like.
const std::set<std::string> text_calls = {
    "text_select",        "text_select_second", "text_draw_string", "text_draw_string_centred",
    "text_draw_wrapped",  "text_string_width",  "editor_dialog_text_in",
};

struct Use {
    int32_t group, item;
    std::string where;
};

// Every call of a text drawer with a named group and a literal item, and
// every group the code names at all.
void walk_sources(const std::map<std::string, int32_t>& groups, std::vector<Use>* uses, std::set<int32_t>* named) {
    const std::filesystem::path src = std::filesystem::path(ZV_SOURCE_DIR) / "src";
    for (const auto& f : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = f.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        if (f.path().filename() == "text_groups.h") continue;
        const std::string s = read_file(f.path());
        for (size_t at = s.find("TEXT_GROUP_"); at != std::string::npos; at = s.find("TEXT_GROUP_", at + 1)) {
            if (at > 0 && ident_char(s[at - 1])) continue;
            size_t end = at;
            while (end < s.size() && ident_char(s[end])) end++;
            auto g = groups.find(s.substr(at, end - at));
            if (g == groups.end()) continue;
            named->insert(g->second);
            // The item: a literal number right after the group, ending the argument.
            size_t p = s.find_first_not_of(" \n", end);
            if (p == std::string::npos || s[p] != ',') continue;
            p = s.find_first_not_of(" \n", p + 1);
            if (p == std::string::npos || !std::isdigit(static_cast<unsigned char>(s[p]))) continue;
            size_t q = p;
            while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) q++;
            const size_t after = s.find_first_not_of(" \n", q);
            if (after == std::string::npos || (s[after] != ',' && s[after] != ')')) continue;
            // The call the group is an argument of.
            size_t open = s.rfind('(', at);
            if (open == std::string::npos || s.rfind(';', at) > open) continue;
            size_t name_end = open;
            while (name_end > 0 && s[name_end - 1] == ' ') name_end--;
            size_t name_start = name_end;
            while (name_start > 0 && ident_char(s[name_start - 1])) name_start--;
            if (!text_calls.count(s.substr(name_start, name_end - name_start))) continue;
            const size_t line = static_cast<size_t>(std::count(s.begin(), s.begin() + static_cast<long>(at), '\n')) + 1;
            uses->push_back({g->second, std::atoi(s.c_str() + p),
                             f.path().filename().string() + ":" + std::to_string(line)});
        }
    }
}

// Words a user should never read: a number standing in for the words, a
// group number, a note to the developers.
std::string placeholder_of(const std::string& s) {
    std::string lower;
    for (char c : s) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const char* word : {"text ", "group ", "item ", "record "}) {
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
            if (std::isdigit(static_cast<unsigned char>(lower[at + std::strlen(word)])))
                return std::string("names a number: ") + word;
    }
    for (const char* word : {"todo", "fixme", "xxx", "placeholder", "stand-in", "lorem", "???", "%s", "%d"})
        if (lower.find(word) != std::string::npos) return std::string("placeholder: ") + word;
    return "";
}

// The same, and the message window's markup in a plain text,
// which the plain text drawer would show as they stand.
std::string fault_of(const std::string& s) {
    const std::string words = placeholder_of(s);
    if (!words.empty()) return words;
    for (const char* mark : {"@", "\\n", "<", ">", "{", "}"})
        if (s.find(mark) != std::string::npos) return std::string("markup: ") + mark;
    return "";
}

TEST_F(KitTextWalk, EveryTextTheCodeNamesIsWritten) {
    const std::map<std::string, int32_t> groups = group_numbers();
    ASSERT_GT(groups.size(), 100u);
    std::vector<Use> uses;
    std::set<int32_t> named;
    walk_sources(groups, &uses, &named);
    ASSERT_GT(uses.size(), 100u) << "the walk found the drawers' calls";
    for (const Use& u : uses) EXPECT_NE(text(u.group, u.item), "") << u.group << " " << u.item << " at " << u.where;
    // A group the code names but whose item it computes has texts at all.
    for (int32_t g : named) {
        bool any = false;
        for (int32_t item = 0; item < 200 && !any; item++) any = !text(g, item).empty();
        EXPECT_TRUE(any) << "group " << g;
    }
}

TEST_F(KitTextWalk, EveryValueTheWindowsShowByNumberHasItsText) {
    struct Range {
        const char* what;
        int32_t group, first, last;
    };
    const Range ranges[] = {
        {"months", TEXT_GROUP_MONTHS, 0, 11},
        {"eras", TEXT_GROUP_ERAS, 0, 1},
        {"no and yes", TEXT_GROUP_ANSWERS, 0, 1},
        {"resources of the request and trade lists", TEXT_GROUP_RESOURCES, 0, 15},
        {"enemy nations", TEXT_GROUP_ENEMIES, 0, 19},
        {"enemy nations as the figure window names them", TEXT_GROUP_ENEMIES, 20, 39},
        {"invasion kinds", TEXT_GROUP_INVASION_KINDS, 0, 3},
        {"invasion points", TEXT_GROUP_INVASION_POINTS, 0, 8},
        {"invasion targets", TEXT_GROUP_INVASION_TARGETS, 0, 4},
        {"new map sizes", TEXT_GROUP_MAP_SIZES, 0, 6},
        {"house levels", TEXT_GROUP_INFO_HOUSE_LEVELS, 0, 19},
        {"rank titles", TEXT_GROUP_RANKS, 0, 9},
        {"figure kinds", TEXT_GROUP_FIGURE_TYPES, 1, 79},
    };
    for (const Range& r : ranges)
        for (int32_t item = r.first; item <= r.last; item++)
            EXPECT_NE(text(r.group, item), "") << r.what << ": " << r.group << " " << item;
    for (int32_t rotation : {0, 2, 4, 6}) EXPECT_NE(text(TEXT_GROUP_ORIENTATIONS, rotation), "") << rotation;
    // The warning lines the code names, each shown as item type - 2.
    for (int32_t type : {2, 3, 4, 5, 11, 15, 16, 20, 21, 22, 23, 25, 49, 50, 52, 55, 56, 57, 58, 59, 60, 61})
        EXPECT_NE(text(TEXT_GROUP_WARNINGS, type - 2), "") << "warning " << type;
}

TEST_F(KitTextWalk, EveryInformationWindowHasItsTitleAndItsOwnHelpPage) {
    for (int32_t type = 0; type < 116; type++) {
        const InfoBuildingWindow& row = info_building_window(type);
        if (!row.draw) continue;
        // A house's title is its level's name (checked with the levels above).
        if (row.group != TEXT_GROUP_INFO_HOUSE) {
            EXPECT_NE(text(row.group, 0), "") << "type " << type << ", group " << row.group;
        }
        const int32_t page = row.help > 0 ? row.help : 10;
        EXPECT_TRUE(record_written(page)) << "type " << type << ", help " << page;
    }
    // The stores' and the market's pages are theirs, not the editor's.
    const std::pair<int32_t, const char*> own[] = {
        {1, "Pottery workshop"}, {2, "Market"}, {3, "Granary"}, {4, "Warehouse"}, {8, "Mission post"}};
    for (const auto& [record, title] : own) EXPECT_STREQ(msgwin_string(msgwin_entries[record].title), title);
}

TEST_F(KitTextWalk, NoTextIsAPlaceholderOrShowsMarkup) {
    int32_t seen = 0;
    for (int32_t g = 0; g < TEXT_GROUP_COUNT; g++) {
        for (int32_t item = 0; item < 400; item++) {
            const std::string s = text(g, item);
            if (s.empty()) continue;
            seen++;
            EXPECT_EQ(fault_of(s), "") << g << " " << item << ": \"" << s << "\"";
        }
    }
    EXPECT_GT(seen, 1000);
}

// The message window's markup: @P, @L, @G and a picture number, @ and a
// record number that links a written record. Titles are plain.
TEST_F(KitTextWalk, EveryMessageRecordIsPlainWithLinksToWrittenRecords) {
    int32_t records = 0;
    for (int32_t r = 0; r < MESSAGE_COUNT; r++) {
        const MessageTextEntry& e = msgwin_entries[r];
        const std::string title = msgwin_string(e.title), body = msgwin_string(e.body);
        if (title.empty() && body.empty()) continue;
        records++;
        EXPECT_FALSE(title.empty()) << r;
        EXPECT_FALSE(body.empty()) << r;
        if (!title.empty()) {
            EXPECT_EQ(fault_of(title), "") << r << " title \"" << title << "\"";
        }
        for (size_t at = body.find('@'); at != std::string::npos; at = body.find('@', at + 1)) {
            const char c = at + 1 < body.size() ? body[at + 1] : '\0';
            if (c == 'P' || c == 'L') continue;
            if (c == 'G' && at + 2 < body.size() && std::isdigit(static_cast<unsigned char>(body[at + 2]))) continue;
            if (std::isdigit(static_cast<unsigned char>(c))) {
                const int32_t target = std::atoi(body.c_str() + at + 1);
                EXPECT_TRUE(record_written(target)) << r << " links " << target;
                continue;
            }
            ADD_FAILURE() << r << ": markup the window does not know at " << at << ": \"" << body.substr(at, 12) << "\"";
        }
        EXPECT_EQ(placeholder_of(body), "") << r << " body";
    }
    EXPECT_GT(records, 200);
}

TEST_F(KitTextWalk, TextsInFixedBoxesFitThem) {
    // List popups centre each row in 196 pixels of the spaced font.
    struct List {
        int32_t group, count;
    };
    const List lists[] = {{TEXT_GROUP_ENEMIES, 20},         {TEXT_GROUP_RESOURCES, 16},
                          {TEXT_GROUP_INVASION_KINDS, 4},   {TEXT_GROUP_INVASION_POINTS, 9},
                          {TEXT_GROUP_INVASION_TARGETS, 5}, {TEXT_GROUP_MAP_SIZES, 7}};
    for (const List& l : lists)
        for (int32_t item = 0; item < l.count; item++)
            EXPECT_LE(text_string_width(l.group, item, FONT_NORMAL_SPACED), 196)
                << l.group << " " << item << ": " << text(l.group, item);
    // Build menu rows: a building's name in 176 pixels left of its cost, an
    // editor tool's row in 160, both in the panel font.
    for (const auto& group : buildmenu_items)
        for (int32_t type : group)
            if (type > 0 && !text(TEXT_GROUP_BUILDING_NAMES, type).empty()) {
                EXPECT_LE(text_string_width(TEXT_GROUP_BUILDING_NAMES, type, FONT_NORMAL_PANEL), 176)
                    << type << ": " << text(TEXT_GROUP_BUILDING_NAMES, type);
            }
    for (int32_t item = 0; item < 40; item++)
        if (!text(TEXT_GROUP_EDITOR_TOOLS, item).empty()) {
            EXPECT_LE(text_string_width(TEXT_GROUP_EDITOR_TOOLS, item, FONT_NORMAL_PANEL), 160)
                << item << ": " << text(TEXT_GROUP_EDITOR_TOOLS, item);
        }
    // The scenario page's rows are 250 pixels of body text: the climates, the
    // nations and the rows that name a dialog.
    for (int32_t item : {77, 78, 79, 88, 44, 45, 49, 95, 94, 19, 20})
        EXPECT_LE(text_string_width(TEXT_GROUP_SCENARIO, item, FONT_NORMAL_BODY), 250) << item;
    for (int32_t item = 0; item < 20; item++)
        EXPECT_LE(text_string_width(TEXT_GROUP_ENEMIES, item, FONT_NORMAL_BODY), 250) << item;
}

}  // namespace
