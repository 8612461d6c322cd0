// Linked into every test program: the floors' hooks are the program's own
// when each test suite and each test ends. A test or fixture that leaves one
// changed fails by name and the hooks go back, so the tests after it (in one
// binary, in any order) run as the program does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/figure_spawn.h"
#include "city/sim_hooks.h"
#include "city/victory.h"
#include "graphics/graphics_hooks.h"
#include "map/construction_hooks.h"
#include "map/map_hooks.h"
#include "map/undo_tick.h"
#include "platform/platform_hooks.h"
#include "editor/editor_hooks.h"
#include "scenario/trade.h"
#include "shell/shell_hooks.h"
#include "shell/warning_post.h"
#include "ui/editor_panel.h"
#include "ui/mission_screens.h"
#include "ui/start_menu.h"
#include "ui/ui_hooks.h"

namespace {

// A copy by value of the hooks, whole tables first and then the single pointers. A new hook needs
// a member here, a value in hooks_now, an assignment in hooks_set and a row in tables. Without the
// row a change to it goes unnoticed, and without the assignment it is reported but not put back.
struct Hooks {
    PlatformHooks platform;
    ShellHooks shell;
    GraphicsHooks graphics;
    MapHooks map;
    ConstructionHooks construction;
    SimHooks sim;
    FigureSpawnHooks figure_spawn;
    CityNotifyHooks city_notify;
    UiHooks ui;
    EditorHooks editor;
    // decltype takes the type from the hook itself, so a changed signature needs no edit here.
    decltype(city_message_popup_hook) message_popup;
    decltype(city_message_posted_hook) message_posted;
    decltype(victory_show_hook) victory_show;
    decltype(victory_exit_hook) victory_exit;
    decltype(mission_accept_promotion) accept_promotion;
    decltype(mission_continue_governing) continue_governing;
    decltype(mission_replay) replay;
    decltype(mission_scenario_start) scenario_start;
    decltype(editor_scenario_page_draw) page_draw;
    decltype(editor_scenario_page_input) page_input;
    decltype(warning_show_hook) warning_show;
    decltype(trade_post_message) trade_message;
    decltype(undo_earthquake_active_hook) earthquake_active;
    // Only the pointer is kept and compared. A change to the number it points at is not a changed
    // hook.
    int32_t* no_dock_countdown;
};

// The values are matched to the members of Hooks by position alone. Two hooks of the same type in
// the wrong order would compile, and would then be reported under each other's names and restored
// crosswise.
Hooks hooks_now() {
    return {platform_hooks,           shell_hooks,
            graphics_hooks,           map_hooks,
            construction_hooks,       sim_hooks,
            figure_spawn_hooks,       city_notify_hooks,
            ui_hooks,                 editor_hooks,
            city_message_popup_hook,  city_message_posted_hook,
            victory_show_hook,        victory_exit_hook,
            mission_accept_promotion, mission_continue_governing,
            mission_replay,           mission_scenario_start,
            editor_scenario_page_draw, editor_scenario_page_input,
            warning_show_hook,        trade_post_message,
            undo_earthquake_active_hook, trade_no_dock_countdown};
}

// The reverse of hooks_now, but by name, so the order here is free. It writes back every hook,
// changed or not.
void hooks_set(const Hooks& h) {
    platform_hooks = h.platform;
    shell_hooks = h.shell;
    graphics_hooks = h.graphics;
    map_hooks = h.map;
    construction_hooks = h.construction;
    sim_hooks = h.sim;
    figure_spawn_hooks = h.figure_spawn;
    city_notify_hooks = h.city_notify;
    ui_hooks = h.ui;
    editor_hooks = h.editor;
    city_message_popup_hook = h.message_popup;
    city_message_posted_hook = h.message_posted;
    victory_show_hook = h.victory_show;
    victory_exit_hook = h.victory_exit;
    mission_accept_promotion = h.accept_promotion;
    mission_continue_governing = h.continue_governing;
    mission_replay = h.replay;
    mission_scenario_start = h.scenario_start;
    editor_scenario_page_draw = h.page_draw;
    editor_scenario_page_input = h.page_input;
    warning_show_hook = h.warning_show;
    trade_post_message = h.trade_message;
    undo_earthquake_active_hook = h.earthquake_active;
    trade_no_dock_countdown = h.no_dock_countdown;
}

// One row of the list below: where the member lies in Hooks, how many bytes it takes and the name
// a report gives it. The name is that of the global, not of the member, so that it can be searched
// for.
#define HOOK_TABLE(field, name) {offsetof(Hooks, field), sizeof(Hooks::field), name}
struct Table {
    size_t offset, size;
    const char* name;
};
// The offsets apply to any Hooks object, which lets one loop compare two copies although the
// members have different types.
const Table tables[] = {
    HOOK_TABLE(platform, "platform_hooks"),
    HOOK_TABLE(shell, "shell_hooks"),
    HOOK_TABLE(graphics, "graphics_hooks"),
    HOOK_TABLE(map, "map_hooks"),
    HOOK_TABLE(construction, "construction_hooks"),
    HOOK_TABLE(sim, "sim_hooks"),
    HOOK_TABLE(figure_spawn, "figure_spawn_hooks"),
    HOOK_TABLE(city_notify, "city_notify_hooks"),
    HOOK_TABLE(ui, "ui_hooks"),
    HOOK_TABLE(editor, "editor_hooks"),
    HOOK_TABLE(message_popup, "city_message_popup_hook"),
    HOOK_TABLE(message_posted, "city_message_posted_hook"),
    HOOK_TABLE(victory_show, "victory_show_hook"),
    HOOK_TABLE(victory_exit, "victory_exit_hook"),
    HOOK_TABLE(accept_promotion, "mission_accept_promotion"),
    HOOK_TABLE(continue_governing, "mission_continue_governing"),
    HOOK_TABLE(replay, "mission_replay"),
    HOOK_TABLE(scenario_start, "mission_scenario_start"),
    HOOK_TABLE(page_draw, "editor_scenario_page_draw"),
    HOOK_TABLE(page_input, "editor_scenario_page_input"),
    HOOK_TABLE(warning_show, "warning_show_hook"),
    HOOK_TABLE(trade_message, "trade_post_message"),
    HOOK_TABLE(earthquake_active, "undo_earthquake_active_hook"),
    HOOK_TABLE(no_dock_countdown, "trade_no_dock_countdown"),
};
#undef HOOK_TABLE

// Gathers one line for each leak over the whole run, such as "Suite.Test: ui_hooks", until
// HooksKeptEnv reads it at the end.
std::string leaks;

// The names of the tables that differ, then the hooks back as they were.
void check(const Hooks& before, const std::string& who) {
    // Taken before anything is put back, so it shows the hooks as the test or suite left them.
    const Hooks after = hooks_now();
    const auto* a = reinterpret_cast<const unsigned char*>(&before);
    const auto* b = reinterpret_cast<const unsigned char*>(&after);
    std::string changed;
    for (const Table& t : tables)
        if (std::memcmp(a + t.offset, b + t.offset, t.size) != 0) changed += std::string(" ") + t.name;
    if (changed.empty()) return;
    // Printed at once, so the message stands beside the output of the test it names; the failure
    // itself is raised only at the end of the run.
    std::printf("%s left changed:%s\n", who.c_str(), changed.c_str());
    leaks += who + ":" + changed + "\n";
    // Restoring here keeps one leak from being reported again for each test that follows.
    hooks_set(before);
}

// Two snapshots are needed because a suite may set hooks for all its tests. GoogleTest announces
// the suite before its SetUpTestSuite, so suite_start lacks those hooks while test_start has them:
// the tests are not blamed, but the suite has to undo them in TearDownTestSuite.
struct HooksKept : ::testing::EmptyTestEventListener {
    Hooks suite_start{}, test_start{};
    void OnTestSuiteStart(const ::testing::TestSuite&) override { suite_start = hooks_now(); }
    void OnTestStart(const ::testing::TestInfo&) override { test_start = hooks_now(); }
    // Runs after the fixture has been destroyed, so a hook that is put back in TearDown or in a
    // destructor is in time.
    void OnTestEnd(const ::testing::TestInfo& info) override {
        check(test_start, std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override { check(suite_start, suite.name()); }
};

// Global environments are torn down after the last suite, when leaks is complete. A failed
// expectation here fails the whole program, even if each test passed.
struct HooksKeptEnv : ::testing::Environment {
    void TearDown() override { EXPECT_TRUE(leaks.empty()) << "hooks left changed by:\n" << leaks; }
};

::testing::Environment* const hooks_kept = ::testing::AddGlobalTestEnvironment(new HooksKeptEnv);
// The comma expression registers the listener while statics are initialised, before main runs any
// test; GoogleTest then owns it. The snapshots come later, once tests run, so they hold the hooks
// installed by other static initialisers.
const bool listening = (::testing::UnitTest::GetInstance()->listeners().Append(new HooksKept), true);

}  // namespace
