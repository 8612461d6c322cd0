/*
 * Checks which source wins when a settings load finds built-in defaults, limits from memory and
 * desktop width, a stored zv.inf and Praxil3.ini. A typical test writes one or both files, calls
 * settings_load, then compares the program's globals and the lines in status.txt. Later sources
 * override earlier ones: zv.inf is laid over the limited defaults, and the ini is read once more
 * after it. The settings are globals that outlive a test, so the fixture clears the block and
 * swaps the desktop query for a number the test picks.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <cstdio>
#include <cstring>
#include <string>

#include "shell/file.h"
#include "shell/ini.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "test_dir.h"
#include "ui/file_dialog.h"
#include "ui/menu_bar.h"

namespace {

// The width that settings_load is told the desktop has. A test assigns it before the load, so the
// resolution limit does not depend on the machine running the tests.
int32_t desktop_width = 1024;
int32_t test_desktop() { return desktop_width; }

// The probe and settings_block are global, so they are set up afresh for each test and the probe
// is taken back afterwards. The member dir is built before the constructor body runs and is
// destroyed after the destructor body.
struct SettingsTest : ::testing::Test {
    TestDir dir;
    SettingsTest() {
        desktop_width = 1024;
        settings_set_desktop_probe(test_desktop);
        std::memset(&settings_block, 0, sizeof settings_block);
    }
    ~SettingsTest() override { settings_set_desktop_probe(nullptr); }
    // The log after its first line, which carries no text of its own.
    static std::string log_after_start() {
        std::string log = test_read_file("status.txt");
        // The log's opening ends in a rule of 60 dashes. Adding 62 skips the dashes and the two
        // line-end characters; without a rule the whole log is returned.
        size_t rule = log.find(std::string(60, '-'));
        return rule == std::string::npos ? log : log.substr(rule + 62);
    }
};

// The raw bytes of a block as zv.inf holds them, cut or extended to size. Extra bytes are 0x11
// rather than zero, so reading beyond the block would bring in visible values.
std::string inf_bytes(const SettingsBlock& s, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(&s), sizeof s);
    bytes.resize(size, '\x11');
    return bytes;
}

TEST_F(SettingsTest, DefaultsWithoutFilesLogTheMissingIniTwice) {
    file_start_dir[0] = 0;  // before the window records the start directory
    EXPECT_EQ(settings_load(), 1);
    file_remember_start_dir();
    EXPECT_EQ(settings_colour_depth, 16);
    EXPECT_EQ(settings_fullscreen, 1);
    EXPECT_EQ(settings_cd_drive, 'D');
    EXPECT_EQ(settings_ram_mb, 15);
    // 15 MB is low memory: fastest speeds and 640 x 480.
    EXPECT_EQ(settings_game_speed, 100);
    EXPECT_EQ(settings_scroll_speed, 100);
    EXPECT_EQ(settings_resolution, 1);
    EXPECT_EQ(settings_resolution_confirmed, 1);
    EXPECT_EQ(settings_mouse_help, 2);
    EXPECT_EQ(settings_last_advisor, 1);
    EXPECT_EQ(settings_music_volume, 80);
    EXPECT_EQ(settings_block.reserved_124, 2);
    EXPECT_EQ(settings_block.reserved_132, 66);
    EXPECT_EQ(settings_game_paused, 0);
    std::string log = test_read_file("status.txt");
    // rfind with position 0 matches at the very start, so this demands that the CHD error comes
    // before the log's opening rule.
    EXPECT_EQ(log.rfind("ERR:CHD  not reserted is now", 0), 0u) << log;
    std::string rest = log_after_start();
    size_t first = rest.find("Err:Could not read norvel.ini");
    ASSERT_NE(first, std::string::npos) << rest;
    size_t chd = rest.find("ERR:CHD  not reserted is now", first);
    ASSERT_NE(chd, std::string::npos);
    EXPECT_NE(rest.find("Err:Could not read norvel.ini", chd), std::string::npos);
}

TEST_F(SettingsTest, IniKeys) {
    // The read column is what ini_read returns: 1 when the file was there, even if it held no
    // usable key. Digits stop counting after eight, so 123456789 gives 12345678, and text without
    // digits gives 0.
    struct Case { const char* text; int32_t ram; char drive; int read; };
    const Case cases[] = {
        {"[Praxil3]\r\nRAM=32\r\nCDDrive=E\r\n", 32, 'E', 1},
        {"CDDrive=F RAM=  48", 48, 'F', 1},
        {"RAM = 40", 40, 'D', 1},
        {"RAM=abc", 0, 'D', 1},
        {"RAM=123456789", 12345678, 'D', 1},
        {"XRAMY=7", 7, 'D', 1},              // a key inside another word matches too
        {"ram=40 cddrive=E", 15, 'D', 1},   // keys match case-sensitively
        {"Foo=9\r\nRAM", 15, 'D', 1},       // a key without '=' keeps its value
        {"Other=9", 15, 'D', 1},            // absent keys keep their values
        {"CDDrive=", 15, 'D', 1},
        {"", 15, 'D', 0},
    };
    for (const Case& c : cases) {
        // A row without text removes the file the row before it left behind, so ini_read meets a
        // missing file.
        if (*c.text) test_write_file("Praxil3.ini", c.text);
        else std::remove("Praxil3.ini");
        // Known values before each row, since a key that is absent or has no value must leave them
        // as they are.
        settings_ram_mb = 15;
        settings_cd_drive = 'D';
        EXPECT_EQ(ini_read(), c.read) << c.text;
        EXPECT_EQ(settings_ram_mb, c.ram) << c.text;
        EXPECT_EQ(settings_cd_drive, c.drive) << c.text;
    }
}

// Walks both sides of each threshold. 23 MB gives resolution 1 and speed 100, 24 MB gives 2 and
// 90; a desktop of 799 forces resolution 1 but leaves the speed at 90, so the speed follows memory
// alone.
TEST_F(SettingsTest, MemoryAndDesktopLimitTheResolution) {
    struct Case { int32_t ram, desktop, resolution, game_speed; };
    const Case cases[] = {
        {23, 1280, 1, 100}, {24, 1280, 2, 90}, {32, 799, 1, 90}, {32, 800, 2, 90},
        {32, 1023, 2, 90}, {32, 1024, 2, 90},
    };
    for (const Case& c : cases) {
        test_write_file("Praxil3.ini", "RAM=" + std::to_string(c.ram));
        desktop_width = c.desktop;
        settings_load();
        EXPECT_EQ(settings_resolution, c.resolution) << c.ram << " " << c.desktop;
        EXPECT_EQ(settings_resolution_confirmed, c.resolution);
        EXPECT_EQ(settings_game_speed, c.game_speed);
    }
}

TEST_F(SettingsTest, ZvInfOverridesAndTheIniWinsOverIt) {
    test_write_file("Praxil3.ini", "RAM=32");
    desktop_width = 640;
    SettingsBlock stored = {};
    stored.colour_depth = 16;
    stored.resolution = 3;
    stored.resolution_confirmed = 3;
    stored.ram_mb = 8;
    stored.game_paused = 1;
    stored.game_speed = 40;
    stored.last_advisor = 5;
    stored.rank = 4;
    stored.savings_by_rank[99] = 777;
    stored.victory_video = 1;
    test_write_file("zv.inf", inf_bytes(stored, 600));  // only the first 552 bytes count
    settings_load();
    EXPECT_EQ(settings_resolution, 3);  // stored after the limits: it wins
    EXPECT_EQ(settings_ram_mb, 32);     // the ini is read again last
    EXPECT_EQ(settings_game_paused, 0);
    EXPECT_EQ(settings_game_speed, 40);
    EXPECT_EQ(settings_last_advisor, 5);
    EXPECT_EQ(scenario_rank, 4);
    EXPECT_EQ(scenario_savings_by_rank[99], 777);
    EXPECT_EQ(settings_victory_video, 1);
}

// The load also rewrites the menu texts to match the options. Mouse help 0, 1 and 2 show texts 2,
// 3 and 4; warnings off and on show 5 and 6.
TEST_F(SettingsTest, HelpMenuItemsNameTheStoredOptions) {
    struct Case {
        int32_t mouse_help;
        uint8_t warnings_on;
        int16_t mouse_text, warnings_text;
    };
    const MenuBarEntry& help = game_menu_bar[2];
    for (const Case& c : {Case{2, 1, 4, 6}, Case{1, 0, 3, 5}, Case{0, 1, 2, 6}}) {
        SettingsBlock stored = {};
        stored.resolution = 2;
        stored.mouse_help = c.mouse_help;
        stored.warnings_on = c.warnings_on;
        test_write_file("zv.inf", inf_bytes(stored, sizeof stored));
        settings_load();
        // Guards the two lookups below, which index items 1 and 2.
        ASSERT_GT(help.item_count, 2);
        EXPECT_EQ(help.items[1].text, c.mouse_text) << c.mouse_help;
        EXPECT_EQ(help.items[2].text, c.warnings_text) << int(c.warnings_on);
    }
}

TEST_F(SettingsTest, ShortZvInfOverwritesOnlyTheLeadingFields) {
    test_write_file("Praxil3.ini", "RAM=32");
    // Eight bytes cover two 32-bit fields: 0x18 in the low byte is colour depth 24, and the zeros
    // switch fullscreen off. The length is passed because the text contains zero bytes. Resolution
    // and speed keep what 32 MB and a 1024 desktop gave them.
    test_write_file("zv.inf", std::string("\x18\0\0\0\0\0\0\0", 8));
    settings_load();
    EXPECT_EQ(settings_colour_depth, 24);
    EXPECT_EQ(settings_fullscreen, 0);
    EXPECT_EQ(settings_resolution, 2);
    EXPECT_EQ(settings_game_speed, 90);
    EXPECT_EQ(test_read_file("status.txt"), "");
}

TEST_F(SettingsTest, OutOfRangeValuesAreClampedWithALogLine) {
    test_write_file("Praxil3.ini", "RAM=32");
    // Uses up the log's opening on a harmless line, so that the clamp messages all come after the
    // rule where log_after_start looks.
    log_line("OK :Started.", nullptr, 0);
    SettingsBlock stored = {};
    stored.resolution = 7;
    stored.resolution_confirmed = 0;
    stored.debug_view = 40;
    stored.last_advisor = 13;
    stored.mission_index = -3;
    stored.mouse_help = 9;
    stored.rank = 12;
    stored.game_type = 5;
    stored.effects_volume = 250;
    stored.music_volume = -5;
    stored.speech_volume = 100;
    stored.city_sounds_volume = 0;
    // A name with no terminator at all; the load has to end it at index 31, or reading it as a
    // string would run on past the field.
    std::memset(stored.player_name, 'x', sizeof stored.player_name);
    test_write_file("zv.inf", inf_bytes(stored, sizeof stored));
    settings_load();
    EXPECT_EQ(settings_resolution, 3);
    EXPECT_EQ(settings_resolution_confirmed, 1);
    EXPECT_EQ(settings_debug_view, 26);
    EXPECT_EQ(settings_last_advisor, 12);
    EXPECT_EQ(scenario_mission_index, 0);
    EXPECT_EQ(settings_mouse_help, 2);
    EXPECT_EQ(scenario_rank, 11);
    EXPECT_EQ(scenario_game_type, 2);
    EXPECT_EQ(settings_effects_volume, 100);
    EXPECT_EQ(settings_music_volume, 0);
    EXPECT_EQ(settings_player_name[31], 0);
    std::string log = log_after_start();
    EXPECT_NE(log.find("ERR:zv.inf value out of range :resolution  7  "), std::string::npos) << log;
    EXPECT_NE(log.find("ERR:zv.inf value out of range :rank  12  "), std::string::npos);
    EXPECT_NE(log.find("ERR:zv.inf value out of range :music volume  -5  "), std::string::npos);
    // A volume of exactly 100 is within range, so it must pass without a message.
    EXPECT_EQ(log.find("speech volume"), std::string::npos);
}

// Values at the ends of the 32-bit range log as themselves and land in range; the
// speeds feed the frame driver's gates and would overflow there.
TEST_F(SettingsTest, ExtremeValuesAreClampedAndLoggedWithoutOverflow) {
    test_write_file("Praxil3.ini", "RAM=32");
    log_line("OK :Started.", nullptr, 0);
    struct Case { int32_t speed, scroll, rank; int32_t want_speed, want_scroll, want_rank; };
    // Speed is held to 10..100, scroll speed to 0..100 and rank to 0..11. The third row lies one
    // below two lower limits, and the last row sits on limits and must come through unchanged.
    const Case cases[] = {{INT32_MAX, INT32_MIN, INT32_MAX, 100, 0, 11},
                          {INT32_MIN, INT32_MAX, INT32_MIN, 10, 100, 0},
                          {9, -1, 0, 10, 0, 0},
                          {10, 0, 11, 10, 0, 11}};
    for (const Case& c : cases) {
        SettingsBlock stored = {};
        // Legal values for fields whose lower limit is above zero, so that the messages concern
        // the three fields under test.
        stored.resolution = 1;
        stored.resolution_confirmed = 1;
        stored.last_advisor = 1;
        stored.game_speed = c.speed;
        stored.scroll_speed = c.scroll;
        stored.rank = c.rank;
        test_write_file("zv.inf", inf_bytes(stored, sizeof stored));
        settings_load();
        EXPECT_EQ(settings_game_speed, c.want_speed) << c.speed;
        EXPECT_EQ(settings_scroll_speed, c.want_scroll) << c.scroll;
        EXPECT_EQ(scenario_rank, c.want_rank) << c.rank;
    }
    // Read once after the loop: the log gathers the messages of all four rows.
    std::string log = log_after_start();
    // The number formatter writes at most nine digits, so the extremes log their names.
    EXPECT_NE(log.find("ERR:zv.inf value out of range :rank"), std::string::npos) << log;
    EXPECT_NE(log.find("ERR:zv.inf value out of range :game speed  9  "), std::string::npos) << log;
    EXPECT_NE(log.find("ERR:zv.inf value out of range :scroll speed"), std::string::npos) << log;
    EXPECT_EQ(log.find("game speed  10  "), std::string::npos);
}

TEST_F(SettingsTest, DefaultNamesComeFromTheTexts) {
    test_copy_kit();
    ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    // Filling the field first shows that the default name clears it to the end: index 63 is far
    // beyond "city" and would still hold an x otherwise.
    std::memset(savegame_name_field, 'x', sizeof savegame_name_field);
    settings_default_names();
    EXPECT_STREQ(settings_player_name, "Governor");
    EXPECT_STREQ(savegame_name_field, "city");
    EXPECT_STREQ(savegame_name_kept, "city");
    EXPECT_STREQ(mapfile_name_field, "newmap");
    EXPECT_EQ(savegame_name_field[63], 0);
}

// The file is the block as it lies in memory, SETTINGS_BLOCK_BYTES long with no header, so a
// change to the struct's layout changes the file format.
TEST_F(SettingsTest, WrittenBlockReadsBackByteForByte) {
    settings_load();
    settings_ram_mb = 64;
    scenario_savings_by_rank[3] = 1234;
    settings_write_inf();
    std::string bytes = test_read_file("zv.inf");
    ASSERT_EQ(bytes.size(), size_t(SETTINGS_BLOCK_BYTES));
    EXPECT_EQ(std::memcmp(bytes.data(), &settings_block, SETTINGS_BLOCK_BYTES), 0);
}

}  // namespace
