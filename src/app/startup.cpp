#include "app/startup.h"

#include <cstdint>

#include "app/floor_hooks.h"
#include "app/frame.h"
#include "app/main_loop.h"
#include "app/savegame_holder.h"
#include "app/scenario_reset.h"
#include "app/scenario_start.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/figure_spawn.h"
#include "city/granary.h"
#include "city/industry.h"
#include "city/market.h"
#include "city/warehouse.h"
#include "graphics/gfx_load.h"
#include "map/brush.h"
#include "map/grid.h"
#include "map/routing_orphans.h"
#include "scenario/editor/scenario_panel.h"
#include "map/model.h"
#include "app/savegame_holder.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "ui/buildmenu.h"
#include "city/victory.h"
#include "graphics/shapes.h"
#include "shell/mouse.h"
#include "shell/video.h"
#include "ui/construction_mouse.h"
#include "ui/editor_panel.h"
#include "ui/message_list.h"
#include "ui/menu_items.h"
#include "ui/message_window.h"
#include "ui/mission_screens.h"
#include "ui/sidepanel.h"
#include "ui/start_menu.h"
#include "ui/window.h"

namespace {

constexpr int START_ENDS_AT_ONCE = -1;

const char* graphics_failure_text(int result) {
    switch (result) {
    case 1: return "ERR:Exited ZV, insufficient memory to run.";
    case 2: return "ERR:Exited ZV, Could not find main 'dat' file.";
    case 3: return "ERR:Exited ZV, Could not find 'the_empire.dat' file.";
    default: return "ERR:Exited ZV, Could not find main 'dat' file.";
    }
}

// What the victory code asks to show: the goals-reached window, a video
// then the won picture and result screen, or the lost picture.
void victory_show(int32_t scene) {
    if (scene == VICTORY_SCENE_GOALS_REACHED) {
        ui_window_id = WINDOW_MISSION_WON;
        ui_redraw = 1;
        return;
    }
    if (scene == VICTORY_SCENE_LOST_PICTURE) {
        window_picture_start(PICTURE_DEFEAT, WINDOW_MISSION_END, 1000);
        return;
    }
    mouse_clear_clicks();
    const char* video = victory_scene_video(scene);
    if (!video) {
        window_victory_transition_input();
        return;
    }
    video_request = 2;
    screen_clear();
    // A missing video moves on to the transition window at once.
    video_play(video, (screen_width - 400) / 2, (screen_height - 292) / 2, 1, WINDOW_VICTORY_TRANSITION);
}

// Where a mission-end choice leads.
void victory_exit(int32_t exit) {
    ui_redraw = 1;
    if (exit == VICTORY_EXIT_START_MENU) {
        ui_window_id = WINDOW_START_MENU;
    } else if (exit == VICTORY_EXIT_NEXT_MISSION) {
        scenario_mission_index = mission_pair_first(scenario_rank);
        window_mission_begin();
    } else {
        ui_window_id = WINDOW_CITY;
    }
}

}  // namespace

int app_start() {
    floor_hooks_install();
    settings_load();
    if (!text_files_load("zv_map.eng", "zv_map_mm.eng")) {
        log_line("ERR:Exited ZV, 'zv.eng' or 'zv_mm.eng' files not found or too large.", nullptr, 0);
        return START_ENDS_AT_ONCE;
    }
    settings_default_names();
    log_line("OK :Game text loaded.", nullptr, 0);
    if (!window_init()) {
        log_line("ERR:Exited ZV, couldn't start direct draw.", nullptr, 0);
        return START_ENDS_AT_ONCE;
    }
    log_line("OK :Direct draw initialised.", nullptr, 0);
    if (int graphics = gfx_load_graphics()) {
        log_line(graphics_failure_text(graphics), nullptr, 0);
        return APP_EXIT_FAILED;
    }
    log_line("OK :ZV setup.", nullptr, 0);
    if (!model_load()) {
        log_line("ERR:Exited ZV, could not load model.", nullptr, 0);
        return APP_EXIT_FAILED;
    }
    // Without sound every sound call does nothing, so its start is not checked.
    sound_init();
    sound_effects_load(settings_ram_mb <= 23 ? sound_effect_names_full : sound_effect_names_interface,
                       SOUND_EFFECT_LIST);
    log_line("OK :Direct sound initialised.", nullptr, 0);

    construction_hooks_install();
    // The trade posts its messages as pop-ups and keeps the no-dock countdown
    // among the saved message counters.
    trade_post_message = [](int32_t type) {
        city_message_popup_flag = 1;
        city_message_post(type, 0, 0);
    };
    figure_spawn_hooks.warehouse_choose_task = [](int32_t warehouse, int32_t* fetch) {
        int32_t task = warehouse_choose_task(warehouse);
        *fetch = warehouse_fetch_resource;
        return task;
    };
    figure_spawn_hooks.granary_choose_task = granary_choose_task;
    figure_spawn_hooks.market_choose_supplier = market_choose_supplier;
    figure_spawn_hooks.industry_production_done = industry_production_done;
    figure_spawn_hooks.industry_start_new_cycle = industry_start_new_cycle;
    trade_no_dock_countdown = &city_message_counts[10];
    city_notify_hooks.build_menu_changed = [] {
        buildmenu_compute_enables();
        buildmenu_buttons_update();
        if (ui_window_id == WINDOW_CITY) sidepanel_draw();
    };
    editor_mode = 0;
    editor_panel_page = 0;
    editor_scenario_page_draw = editor_scenario_panel_draw;
    editor_scenario_page_input = editor_scenario_panel_input;
    editor_brush_size = 2;
    editor_tool = 0;
    map_list_selected = 0;
    city_message_ui_install();
    msgwin_player_name = scenario_player_name;
    mission_scenario_start = scenario_start;
    mission_replay = menu_game_replay;
    mission_accept_promotion = victory_accept_promotion;
    mission_continue_governing = victory_continue_governing;
    victory_show_hook = victory_show;
    victory_exit_hook = victory_exit;
    scenario_reset_ui();
    sidepanel_set_layout();
    ui_window_id = WINDOW_VIDEO_LOGO;
    ui_redraw = 1;
    timing_calibrate();
    return APP_EXIT_OK;
}

void app_exit_save() {
    settings_write_inf();
    uint8_t geometry[sizeof(MapGeometry)];
    map_geometry_to_bytes(geometry);
    file_write_replace("zvmap.inf", geometry, sizeof geometry);
    log_line("OK :removed manmades=", nullptr, map_orphan_tiles_removed + 1);
    gfx_free();
}

int app_main() {
    int start = app_start();
    if (start == START_ENDS_AT_ONCE) return APP_EXIT_FAILED;
    int code = start;
    if (start == APP_EXIT_OK) {
        log_line("OK :Launching game loop.", nullptr, 0);
        code = main_loop_run();
    }
    app_exit_save();
    app_exit();
    return code;
}
