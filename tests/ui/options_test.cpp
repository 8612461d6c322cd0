// Option dialogs and menu items as a user clicks them: which settings change,
// what cancel puts back, and when the resolution question opens.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "ui/button.h"
#include "ui/menu_bar.h"
#include "ui/menu_items.h"
#include "ui/option_windows.h"
#include "ui/resolution_confirm.h"
#include "ui/window.h"

namespace {

// The settings are kept for the whole run (the scroll speed, say, decides
// whether a mouse at the window's edge scrolls in a later test): each test
// gives back the block, the mode and the window it changed, and the menu
// texts made from them.
struct KeptOptions {
    // The copies are taken when the object is constructed, so a test has to declare it before it
    // changes a setting.
    SettingsBlock settings = settings_block;
    int32_t mode = editor_mode;
    uint8_t window = ui_window_id;
    // Declaring the copy constructor, even as deleted, removes the implicit default one, so it is
    // asked for here. Since each member has an initializer, the tests can declare a const object
    // without giving values.
    KeptOptions() = default;
    // A second copy would put the same state back twice, the later time over changes made in
    // between.
    KeptOptions(const KeptOptions&) = delete;
    KeptOptions& operator=(const KeptOptions&) = delete;
    // The menu texts are rebuilt last, because they are made from the settings restored above.
    ~KeptOptions() {
        settings_block = settings;
        editor_mode = mode;
        ui_window_id = window;
        menu_items_from_settings();
    }
};

TEST(ResolutionQuestion, OpensOnlyAboveEveryConfirmedResolution) {
    const KeptOptions kept_options;
    struct Case {
        int32_t resolution, confirmed;
        int opens;
    } cases[] = {{2, 1, 1}, {3, 2, 1}, {3, 3, 0}, {2, 3, 0}, {1, 0, 0}, {1, 1, 0}};
    // The question opens when the resolution is above the confirmed one and is not the first: 2
    // over 1 and 3 over 2 open it, while 1 over 0 does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution * 10 + c.confirmed);
        ui_window_id = WINDOW_CITY;
        settings_resolution = c.resolution;
        settings_resolution_confirmed = c.confirmed;
        window_resolution_confirm_open();
        EXPECT_EQ(ui_window_id, c.opens ? WINDOW_RESOLUTION_CONFIRM : WINDOW_CITY);
        if (c.opens) {
            // Keeping the resolution records it as confirmed, so the same resolution would not ask
            // again, and leads back to the city window.
            resolution_keep_click();
            EXPECT_EQ(settings_resolution_confirmed, c.resolution);
            EXPECT_EQ(ui_window_id, WINDOW_CITY);
        }
    }
}

TEST(SpeedOptions, GameSpeedIsFixedInTheEditorScrollSpeedIsNot) {
    const KeptOptions kept_options;
    settings_game_speed = 50;
    settings_scroll_speed = 50;
    // Stores the values that cancel puts back, so it has to come before the first step.
    speed_options_remember();
    // The editor round leaves the game speed at 50 and the game round takes it to 60. The scroll
    // speed moves in both rounds, 50 to 60 to 70.
    for (int editor : {1, 0}) {
        editor_mode = editor;
        button_param1 = 0;  // faster
        window_speed_game_step();
        speed_scroll_step_click();
    }
    EXPECT_EQ(settings_game_speed, 60);
    EXPECT_EQ(settings_scroll_speed, 70);
    // Twenty more steps of 10 would pass 200; both speeds have to stop at 100.
    for (int i = 0; i < 20; i++) {
        window_speed_game_step();
        speed_scroll_step_click();
    }
    EXPECT_EQ(settings_game_speed, 100);
    EXPECT_EQ(settings_scroll_speed, 100);
    speed_options_cancel();
    EXPECT_EQ(settings_game_speed, 50);
    EXPECT_EQ(settings_scroll_speed, 50);
    EXPECT_EQ(ui_window_id, WINDOW_CITY);
}

TEST(SoundOptions, CancelPutsBackWhatTheDialogChanged) {
    const KeptOptions kept_options;
    settings_effects_on = 1;
    settings_effects_volume = 3;
    settings_city_sounds_on = 0;
    sound_options_remember();
    // Toggles 3 and 4 between them flip the two switches, one going from on to off and the other
    // from off to on, so both directions are checked before cancel.
    button_param1 = 3;
    sound_toggle_click();
    button_param1 = 4;
    sound_toggle_click();
    button_param1 = 1;  // lower
    // Five steps down from volume 3 are two more than there is room for, and the volume has to
    // rest at 0 instead of going negative.
    for (int i = 0; i < 5; i++) sound_effects_volume_click();
    EXPECT_EQ(settings_effects_on, 0);
    EXPECT_EQ(settings_city_sounds_on, 1);
    EXPECT_EQ(settings_effects_volume, 0);
    sound_options_cancel();
    EXPECT_EQ(settings_effects_on, 1);
    EXPECT_EQ(settings_city_sounds_on, 0);
    EXPECT_EQ(settings_effects_volume, 3);
}

TEST(MenuItems, MouseHelpCyclesAndTheDropDownStaysOpen) {
    const KeptOptions kept_options;
    // Starting from 0 the level goes 1, 2, back to 0 and on to 1, so the wrap and the step after
    // it are both seen.
    const int32_t expected[] = {1, 2, 0, 1};
    settings_mouse_help = 0;
    for (int32_t level : expected) {
        // Cleared in each round, so that the check below shows this very click setting it again.
        menu_stay_open = 0;
        menu_mouse_help_cycle();
        EXPECT_EQ(settings_mouse_help, level);
        EXPECT_EQ(menu_stay_open, 1);
        // The item's text follows the level: levels 0, 1 and 2 show texts 2, 3 and 4.
        EXPECT_EQ(game_menu_bar[2].items[1].text, level + 2);
    }
    settings_warnings_on = 1;
    menu_warnings_toggle();
    EXPECT_EQ(settings_warnings_on, 0);
    // Text 5 stands for warnings off and 6 for on; the toggle rebuilds the item at once.
    EXPECT_EQ(game_menu_bar[2].items[2].text, 5);
    menu_warnings_toggle();
    EXPECT_EQ(game_menu_bar[2].items[2].text, 6);
    // A level outside 0 to 2 shows the same text as level 2, which is 4. The click then steps to 2
    // and leaves the text as it was.
    settings_mouse_help = 7;
    menu_items_from_settings();
    EXPECT_EQ(game_menu_bar[2].items[1].text, 4);
    menu_mouse_help_cycle();
    EXPECT_EQ(settings_mouse_help, 2) << "a level out of range steps to 2";
    EXPECT_EQ(game_menu_bar[2].items[1].text, 4);
    settings_mouse_help = 2;
}

TEST(MenuItems, AMouseHelpLevelOutOfRangeStepsToTwo) {
    const KeptOptions kept_options;
    struct Case {
        int32_t before, after;
    };
    // The values 3 and -1 lie just outside the valid range on either side. Neither is treated as
    // part of the cycle: both go to 2, as 7 does.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 0}, {3, 2}, {7, 2}, {-1, 2}};
    const int32_t kept = settings_mouse_help;
    for (const Case& c : cases) {
        settings_mouse_help = c.before;
        menu_mouse_help_cycle();
        EXPECT_EQ(settings_mouse_help, c.after) << "from " << c.before;
        EXPECT_EQ(game_menu_bar[2].items[1].text, c.after + 2) << "from " << c.before;
    }
    settings_mouse_help = kept;
    menu_items_from_settings();
}

}  // namespace
