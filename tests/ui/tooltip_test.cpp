// Tooltips: the rest delay and the mouse-help levels, sliding between
// controls, the dialogs that keep the timer, the tile phrases of the overlays
// (texts from the kit), the tax number before its phrase, the bounded copy of
// the tile text, and where the help and statistics boxes are placed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "city/city_message.h"
#include "map/building.h"
#include "map/city_record.h"
#include "cityview/overlay.h"
#include "map/grid.h"
#include "map/model.h"
#include "shell/display.h"
#include "app/frame.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "test_dir.h"
#include "ui/button.h"
#include "ui/message_list.h"
#include "ui/sidepanel.h"
#include "ui/tooltip.h"
#include "ui/topbar.h"
#include "ui/window.h"

namespace {

// Common ground for the tooltip tests: the city view with nothing hovered, mouse help at level 2
// and the timer starting at 1000 ms. The tests set the hover globals by hand and step the clock
// themselves, so no real time or mouse is involved.
struct TooltipTest : ::testing::Test {
    TestDir dir;
    void SetUp() override {
        test_copy_kit();
        ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
        editor_mode = 0;
        ui_window_id = WINDOW_CITY;
        ui_redraw = 0;
        sidepanel_collapsed = 0;
        settings_mouse_help = 2;
        // The clock and the start of the rest are equal, so a frame at time t has rested t - 1000
        // ms until something moves tooltip_rest_since.
        frame_now_ms = 1000;
        tooltip_rest_since = 1000;
        tooltip_id = 0;
        map_style = 0;
        mouse_right_down = 0;
        building_clear_all();
        map_geometry = {};
        map_geometry_set_size(40, 40);
        map_grids_clear();
        hover(0);
    }
    void TearDown() override {
        editor_mode = 0;
        map_style = 0;
        settings_mouse_help = 2;
        ui_window_id = WINDOW_CITY;
    }
    // Puts the mouse on one button image, or on nothing for 0, and clears the other hover sources
    // so that they can't answer instead. A test that wants a menu, a field, the minimap or a text
    // row must set it after this call, or it is wiped.
    static void hover(int32_t image) {
        button_hover_image = image;
        button_hover_text = button_hover_text2 = button_hover_arrow = 0;
        menu_bar_hover = 0;
        topbar_hover_field = 0;
        minimap_hovered = 0;
    }
    // One frame at time t: the help update, then a box drawn would be cleared.
    int frame_at(uint32_t t) {
        frame_now_ms = t;
        int started = tooltip_update();
        // The id has to be read between the update and the clear, which drops the box. A result of
        // 0 can mean that nothing started or that a box with id 0 did; tests that must tell these
        // apart call tooltip_update themselves.
        int shown = tooltip_id;
        tooltip_clear();
        return started ? shown : 0;
    }
    // Creates a building, writes its id into the grid and moves the cursor onto its tile. Each
    // call moves the cursor, so after a second building the tile queries answer for that one,
    // while the reference to the first can still be used to change its record.
    BuildingRecord& building_at(int32_t type, int32_t x, int32_t y, int is_house) {
        int32_t id = building_create(1, type, x, y);
        BuildingRecord& b = building_records[id];
        b.state = BUILDING_STATE_IN_USE;
        b.house_size = static_cast<uint8_t>(is_house);
        map_building_ids[static_cast<size_t>(map_grid_offset(x, y))] = static_cast<int16_t>(id);
        map_geometry.cursor_grid_offset = map_grid_offset(x, y);
        return b;
    }
    // Returns a copy, because text_current is shared and the next text_select points it elsewhere.
    std::string phrase(int32_t item) {
        text_select(TEXT_GROUP_TILE_PHRASES, item);
        return text_current;
    }
    // Asks for the phrase of the tile under the cursor and drops the number that may go before it.
    // A result of -1 means no box.
    int32_t tile_phrase(int32_t overlay) {
        int32_t number;
        return tooltip_tile_phrase(overlay, map_geometry.cursor_grid_offset, &number);
    }
};

TEST_F(TooltipTest, HelpShowsAfterTheRestAndOnlyAtLevelTwo) {
    hover(31);  // a build button of the game panel: text 21
    // The limit is inclusive: the rest began at 1000, so 1149 is one millisecond short and 1150 is
    // just enough.
    EXPECT_EQ(frame_at(1149), 0) << "149 ms";
    EXPECT_EQ(frame_at(1150), 21) << "150 ms";
    EXPECT_EQ(frame_at(1300), 21) << "every frame while it stays";
    EXPECT_EQ(tooltip_kind, TOOLTIP_HELP);
    settings_mouse_help = 1;
    EXPECT_EQ(frame_at(1400), 0);
    EXPECT_EQ(tooltip_rest_since, 1400u) << "a control hovered at level 1 restarts the timer";
    settings_mouse_help = 0;
    EXPECT_EQ(frame_at(1500), 0);
    EXPECT_EQ(tooltip_rest_since, 1500u);
}

// The rest time belongs to the mouse being on some control, not to one particular control. From
// 1000 to 1200 it goes from image 31 to 32 without a gap, so 200 ms have passed and the second
// text shows at once.
TEST_F(TooltipTest, SlidingOntoTheNextControlKeepsTheTime) {
    hover(31);
    frame_at(1100);
    hover(32);
    EXPECT_EQ(frame_at(1200), 22) << "straight onto the next button";
    hover(0);
    // This frame over nothing is what moves the start of the rest to 1225. Image 33 therefore has
    // 25 ms at 1250 and exactly the needed 150 ms at 1375.
    EXPECT_EQ(frame_at(1225), 0);
    hover(33);
    EXPECT_EQ(frame_at(1250), 0) << "empty space in between restarted the delay";
    EXPECT_EQ(frame_at(1375), 23);
}

// Each row hovers one source and gives the text expected for it. With the panel open the sampled
// images lie 10 above their text, as in 30 to 20; on the collapsed panel image 10 gives 12, while
// 35 still gives 25.
TEST_F(TooltipTest, ControlsOfThePanelAndTheBars) {
    const struct {
        int32_t image, minimap, menu, field, collapsed, text;
    } cases[] = {
        {11, 0, 0, 0, 0, 11}, {30, 0, 0, 0, 0, 20}, {55, 0, 0, 0, 0, 45}, {0, 1, 0, 0, 0, 35},
        {0, 0, 2, 0, 0, 51},  {0, 0, 0, 3, 0, 62},  {10, 0, 0, 0, 1, 12}, {35, 0, 0, 0, 1, 25},
    };
    for (const auto& c : cases) {
        hover(c.image);
        minimap_hovered = c.minimap;
        menu_bar_hover = c.menu;
        topbar_hover_field = c.field;
        sidepanel_collapsed = c.collapsed;
        // A rest of 1000 ms takes the delay out of the question, so a wrong result points to the
        // mapping from control to text.
        tooltip_rest_since = 0;
        EXPECT_EQ(frame_at(1000), c.text) << c.image << " " << c.minimap << " " << c.menu << " " << c.field;
    }
    editor_mode = 1;
    hover(31);
    EXPECT_EQ(frame_at(2000), 0) << "the editor's map view explains nothing";
}

// An open file dialog leaves tooltip_rest_since alone, although nothing is hovered and the city
// view would restart it. Back in the city the rest counts from 500, so at 2025 it is long over.
TEST_F(TooltipTest, FileDialogsKeepTheTimer) {
    ui_window_id = WINDOW_MAPFILE_DIALOG;
    tooltip_rest_since = 500;
    EXPECT_EQ(frame_at(2000), 0);
    EXPECT_EQ(tooltip_rest_since, 500u);
    ui_window_id = WINDOW_CITY;
    hover(31);
    EXPECT_EQ(frame_at(2025), 21) << "the dialog closed onto a control: shown at once";
}

TEST_F(TooltipTest, SenateShowsTheStatisticsAtEitherLevel) {
    building_at(BUILDING_SENATE, 10, 10, 0);
    // At level 1 a hovered button gets no help box, but the senate still answers. The clock has
    // not moved since SetUp either, so this box starts without any rest.
    settings_mouse_help = 1;
    EXPECT_EQ(tooltip_update(), 1);
    EXPECT_EQ(tooltip_kind, TOOLTIP_STATISTICS);
    tooltip_clear();
    map_style = OVERLAY_FIRE;
    EXPECT_EQ(tooltip_update(), 0) << "not in an overlay";
}

TEST_F(TooltipTest, TilePhrasesByOverlay) {
    // The two model rows are set here so that the food phrases below don't depend on the values of
    // the kit: level 4 wants one type of food, level 5 wants none.
    house_model[4].food_types = 1;
    house_model[5].food_types = 0;
    BuildingRecord& h = building_at(BUILDING_HOUSE_L4, 12, 12, 1);
    h.sub_type = 4;
    const struct {
        uint8_t countdown;
        int32_t phrase;
    } theatre[] = {{0, 75}, {19, 78}, {20, 77}, {79, 77}, {80, 76}};
    // The rows sit on the edges of the ranges: 0 has a phrase of its own, 19 and 20 lie on either
    // side of one limit, 79 and 80 of the next.
    for (const auto& c : theatre) {
        h.house_theatre = c.countdown;
        EXPECT_EQ(tile_phrase(OVERLAY_THEATRE), c.phrase) << int(c.countdown);
    }
    EXPECT_EQ(tile_phrase(OVERLAY_FOOD_STOCKS), -1) << "an empty house gets no box";
    h.house_population = 10;
    h.house_food[0] = 20;
    EXPECT_EQ(tile_phrase(OVERLAY_FOOD_STOCKS), 6) << "twice the population: 200%";
    // One more unit in another food slot is enough to leave the phrase for 200%, so that phrase
    // includes its upper limit.
    h.house_food[2] = 1;
    EXPECT_EQ(tile_phrase(OVERLAY_FOOD_STOCKS), 7);
    // Sub type 5 uses the model row without food types, and its phrase wins although the stocks
    // are unchanged.
    h.sub_type = 5;
    EXPECT_EQ(tile_phrase(OVERLAY_FOOD_STOCKS), 104);
    h.houses_covered = 60;
    EXPECT_EQ(tile_phrase(OVERLAY_LABOUR), -1) << "a house";
    // The cursor now rests on the market, so the queries from here on are about its tile and not
    // the house's. It gets the same coverage of 60 that gave the house no labour phrase.
    BuildingRecord& market = building_at(BUILDING_MARKET, 14, 12, 0);
    market.houses_covered = 60;
    EXPECT_EQ(tile_phrase(OVERLAY_LABOUR), 95);
    EXPECT_EQ(tile_phrase(OVERLAY_THEATRE), -1) << "not a house";
    market.fire_risk = 45;
    EXPECT_EQ(tile_phrase(OVERLAY_FIRE), 49);
    size_t t = static_cast<size_t>(map_geometry.cursor_grid_offset);
    EXPECT_EQ(tile_phrase(OVERLAY_WATER), -1) << "no range: no box, over a building too";
    map_terrain[t] = TERRAIN_RESERVOIR_RANGE | TERRAIN_FOUNTAIN_RANGE;
    EXPECT_EQ(tile_phrase(OVERLAY_WATER), 2);
    map_desirability[t] = -3;
    EXPECT_EQ(tile_phrase(OVERLAY_DESIRABILITY), 91);
    EXPECT_EQ(phrase(2).empty(), false);
}

TEST_F(TooltipTest, TaxNumberComesBeforeItsPhraseAndTheTextIsBounded) {
    settings_mouse_help = 1;
    city_current_record().tax_percentage = 8;
    BuildingRecord& h = building_at(BUILDING_HOUSE_L2, 12, 12, 1);
    map_style = OVERLAY_TAX_INCOME;
    h.house_tax_coverage = 0;
    EXPECT_EQ(tile_phrase(OVERLAY_TAX_INCOME), 43);
    h.house_tax_coverage = 1;
    EXPECT_EQ(tile_phrase(OVERLAY_TAX_INCOME), 44);
    // Half of the 300 is taken before the rate: 300 / 2 * 8 / 100 = 12. The number is put straight
    // in front of the phrase, with no separator added between them.
    h.house_tax_income = 300;  // 150 at 8%: 12
    ASSERT_EQ(tooltip_update_city(), 1);
    EXPECT_EQ(std::string(tooltip_text), "12" + phrase(45));
    EXPECT_EQ(tooltip_kind, TOOLTIP_TILE);
    // A phrase far longer than the box's text is cut at its end.
    text_select(TEXT_GROUP_TILE_PHRASES, 45);
    // text_current points into text_strings, so writing through it changes the loaded text that
    // the tooltip code will read.
    char* p = const_cast<char*>(text_current);
    std::string saved(p);
    // Checks that the 600 characters and their terminator stay inside text_strings before anything
    // is overwritten.
    ASSERT_LT(size_t(p - text_strings) + 600, sizeof text_strings);
    // Takes 601 raw bytes, zeros included, because the long phrase also runs over the texts stored
    // behind it. The string named saved stops at the first zero and could not restore those
    // neighbours.
    std::string kept(p, 601);
    std::memset(p, 'x', 600);
    p[600] = 0;
    ASSERT_EQ(tooltip_update_city(), 1);
    // The last byte is kept for the terminator, and the number in front of the phrase counts
    // towards the limit.
    EXPECT_EQ(std::strlen(tooltip_text), size_t(TOOLTIP_TEXT_BYTES - 1));
    std::memcpy(p, kept.data(), kept.size());
    EXPECT_EQ(std::string(p), saved);
    mouse_right_down = 1;
    EXPECT_EQ(tooltip_update_city(), 0);
}

TEST_F(TooltipTest, BoxesArePlacedBesideTheMouseOrTheControl) {
    screen_ui_x = 0;
    screen_ui_y = 0;
    tooltip_kind = TOOLTIP_STATISTICS;
    // 260 is the first mouse position where the box fits on the left: 260 - 260 puts it at 0. One
    // pixel less and it goes to the right, at 259 + 20 = 279.
    for (int32_t mx : {259, 260}) {
        mouse_x = mx;
        mouse_y = 100;
        tooltip_draw_statistics();
        EXPECT_EQ(tooltip_box_x, mx == 259 ? mx + 20 : mx - 260);
        EXPECT_EQ(tooltip_box_y, 110);
    }
    tooltip_kind = TOOLTIP_HELP;
    tooltip_id = 21;
    // The help box is placed from the hit point of the control, not from the mouse. At 299 it
    // starts at 319; at 300 it flips to 80, which is its width of 200 and a gap of 20 to the left.
    for (int32_t hx : {299, 300}) {
        ui_hit_x = hx;
        ui_hit_y = 300;
        tooltip_draw();
        // The flipped position of 220 to the left holds for a width of 200 alone, so another width
        // must stop the test here.
        ASSERT_EQ(tooltip_box_width, 200);
        EXPECT_EQ(tooltip_box_x, hx == 299 ? hx + 20 : hx - 220);
        EXPECT_EQ(tooltip_box_y, 300 - 62);
    }
    tooltip_id = 0;
}

TEST_F(TooltipTest, MessageListRowsLetTheRestRunOn) {
    city_messages_reset();
    city_message_list_scroll = 0;
    city_messages[0].type = 12;
    ui_window_id = WINDOW_MESSAGE_LIST;
    button_hover_text = 1;
    frame_now_ms = 1100;
    // Called directly rather than through frame_at, which would give 0 both for no box and for the
    // started box with id 0 that follows at 1200.
    EXPECT_EQ(tooltip_update(), 0);
    EXPECT_EQ(tooltip_rest_since, 1000u) << "a row with a message keeps the timer";
    frame_now_ms = 1200;
    EXPECT_EQ(tooltip_update(), 1) << "its text is started";
    EXPECT_EQ(tooltip_id, 0) << "and is empty";
    tooltip_clear();
    hover(10);
    // The rest still counts from 1000, as the row with a message didn't restart it, so the button
    // needs no delay of its own.
    EXPECT_EQ(frame_at(1210), 1) << "the help button next to it shows at once";
    hover(0);
    // Set after hover(0), which clears it. Only the first message slot was filled, so the second
    // row is empty.
    button_hover_text = 2;
    EXPECT_EQ(frame_at(1300), 0);
    EXPECT_EQ(tooltip_rest_since, 1300u) << "an empty row restarts the rest";
    city_messages_reset();
}

TEST_F(TooltipTest, PriceIconsAnswerOverTheirBoxes) {
    ui_window_id = WINDOW_TRADE_PRICES;
    screen_ui_x = 100;
    screen_ui_y = 50;
    const struct {
        int32_t x, y, resource;
    } cases[] = {
        {154, 192, 1}, {177, 215, 1}, {153, 200, 0}, {178, 200, 0}, {184, 200, 2},
        {154, 191, 0}, {154, 216, 0}, {574, 200, 15}, {598, 200, 0},
    };
    // The boxes are relative to the window's origin at 100, 50. The first covers x 154 to 177 and
    // y 192 to 215, both ends included, and they repeat every 30 pixels: good 15 starts at 154 +
    // 14 * 30 = 574. The gaps between them give 0.
    for (const auto& c : cases) {
        mouse_x = 100 + c.x;
        mouse_y = 50 + c.y;
        EXPECT_EQ(tooltip_price_icon_hit(), c.resource) << c.x << " " << c.y;
    }
    mouse_x = 100 + 184;
    mouse_y = 50 + 200;
    tooltip_rest_since = 0;
    EXPECT_EQ(frame_at(1000), 133) << "the second good's text";
    // The origin goes back to 0 here because the fixture's TearDown doesn't touch it.
    screen_ui_x = screen_ui_y = 0;
}

TEST_F(TooltipTest, AMessagePoppingUpDropsTheBoxAndRestartsTheRest) {
    // city_message_ui_install replaces the global hooks, so the old ones are kept and put back at
    // the end for later tests.
    const auto popup = city_message_popup_hook;
    const auto posted = city_message_posted_hook;
    city_messages_reset();
    city_message_ui_install();
    hover(31);
    tooltip_rest_since = 0;
    frame_now_ms = 5000;
    ASSERT_EQ(tooltip_update(), 1);
    ASSERT_EQ(tooltip_id, 21);
    city_message_popup_flag = 1;
    city_message_post(12, 0, 0);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    EXPECT_EQ(tooltip_id, 0) << "posted on the map view";
    EXPECT_EQ(tooltip_rest_since, 5000u);

    city_message_popup_flag = 1;
    // Posted while the first message is still open, so it is queued. Setting the window back to
    // the city and the cooldown to 0 then lets city_message_popup_next open it, which covers the
    // second way a message can appear.
    city_message_post(13, 0, 0);  // waits: the message window is up
    ui_window_id = WINDOW_CITY;
    city_message_popup_cooldown = 0;
    frame_now_ms = 6000;
    tooltip_rest_since = 0;
    // Image 31 is still hovered, so a box is up again and the queued pop-up has something to drop.
    ASSERT_EQ(tooltip_update(), 1);
    city_message_popup_next();
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE);
    EXPECT_EQ(tooltip_id, 0) << "the queued pop-up";
    EXPECT_EQ(tooltip_rest_since, 6000u);
    city_messages_reset();
    city_message_popup_hook = popup;
    city_message_posted_hook = posted;
}

}  // namespace
