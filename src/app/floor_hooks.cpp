/*
 * Stores the addresses of higher-level functions in the hook tables that shell, graphics, map,
 * city and ui code call through. Most targets go in directly; small adapters reshape a result or
 * put several calls in a set order. floor_hooks_install runs the five group functions, while the
 * mission-screen hooks are set and cleared by a separate pair. The adapters keep no state of their
 * own and work on globals such as ui_window_id and ui_redraw, so a window change made here is
 * painted by a later screen_redraw.
 */
#include "app/floor_hooks.h"

#include <cstring>

#include "app/frame.h"
#include "app/game_file_menu.h"
#include "app/new_map.h"
#include "app/savegame.h"
#include "app/savegame_holder.h"
#include "app/scenario_start.h"
#include "app/window_table.h"
#include "city/oriented_graphics.h"
#include "city/building_count.h"
#include "city/city_message.h"
#include "city/city_notify.h"
#include "city/citysound.h"
#include "city/figure_spawn.h"
#include "city/granary.h"
#include "city/industry.h"
#include "city/market.h"
#include "city/sim_hooks.h"
#include "city/victory.h"
#include "editor/empire_window.h"
#include "city/warehouse.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "figures/action_chariot.h"
#include "figures/figure.h"
#include "figures/figure_start.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/formation_legion.h"
#include "figures/action_tower.h"
#include "city/figure_spawn.h"
#include "map/construction_hooks.h"
#include "graphics/gfx_load.h"
#include "graphics/graphics_hooks.h"
#include "graphics/shapes.h"
#include "info/advisors.h"
#include "map/grid.h"
#include "map/map_hooks.h"
#include "platform/platform_hooks.h"
#include "editor/editor_file_menu.h"
#include "editor/editor_hooks.h"
#include "editor/empire_builder.h"
#include "editor/scenario_panel.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/shell_hooks.h"
#include "shell/video.h"
#include "shell/warning_post.h"
#include "ui/buildmenu.h"
#include "ui/construction_mouse.h"
#include "ui/editor_panel.h"
#include "ui/file_dialog.h"
#include "ui/menu_items.h"
#include "ui/message_list.h"
#include "ui/message_window.h"
#include "ui/mission_screens.h"
#include "ui/sidepanel.h"
#include "ui/start_menu.h"
#include "ui/textinput.h"
#include "ui/title.h"
#include "ui/ui_hooks.h"
#include "info/info_window.h"
#include "ui/warnings.h"
#include "ui/window.h"

// Each pair is declared in separate headers, so the build stops here when one side changes alone:
// a larger FIGURE_CAPACITY needs the same new guard, and a MapGeometry of another size needs a new
// GFX_LAST_VIEW_BYTES.
static_assert(MAP_FIGURE_LIST_GUARD == FIGURE_CAPACITY);
static_assert(GFX_LAST_VIEW_BYTES == sizeof(MapGeometry));

namespace {

// Returns 0 and leaves facts untouched when figure_get has no record for the id, so test the
// result before reading them. Passing next_on_tile back in as the id follows the tile's chain.
int figure_facts(int32_t id, MapFigureFacts* facts) {
    const FigureRecord* f = figure_get(id);
    if (!f) return 0;
    facts->x = f->x;
    facts->y = f->y;
    facts->next_on_tile = f->next_on_tile;
    // Reduced to 1 or 0 here, so the map code needs no knowledge of action states.
    facts->fighting = f->action_state == FIGURE_ACTION_FIGHTING;
    facts->friendly = f->is_friendly;
    return 1;
}

// Serves both the simulation's hook and the city's notify hook. The enables come before the
// buttons, as in scenario_start_from_map, and the panel is drawn only on the city view, so that it
// does not paint over another window.
void build_menu_refresh() {
    buildmenu_compute_enables();
    buildmenu_buttons_update();
    if (ui_window_id == WINDOW_CITY) sidepanel_draw();
}

// The chooser returns the task but leaves the resource to fetch in a global. That global is copied
// out right after the call, whatever the task, so fetch must not be null.
int warehouse_task(int32_t warehouse, int32_t* fetch) {
    int32_t task = warehouse_choose_task(warehouse);
    *fetch = warehouse_fetch_resource;
    return task;
}

void sim_floor_hooks() {
    sim_hooks.build_menu_refresh = build_menu_refresh;
    // Nothing comes back through this hook, so the simulation does not learn whether the save
    // succeeded.
    sim_hooks.autosave = [](const char* name) { savegame_save(name); };
    city_notify_hooks.build_menu_changed = build_menu_refresh;
    // The trade posts its messages as pop-ups and keeps the no-dock countdown
    // among the saved message counters.
    trade_post_message = [](int32_t type) {
        // Set before the post, since the pop-up is asked for through this flag and not through an
        // argument.
        city_message_popup_flag = 1;
        city_message_post(type, 0, 0);
    };
    // Points at the live element, so the trade's writes land straight in the array; index 10 must
    // not serve another counter.
    trade_no_dock_countdown = &city_message_counts[10];
    figure_spawn_hooks.warehouse_choose_task = warehouse_task;
    figure_spawn_hooks.granary_choose_task = granary_choose_task;
    figure_spawn_hooks.market_choose_supplier = market_choose_supplier;
    figure_spawn_hooks.industry_production_done = industry_production_done;
    figure_spawn_hooks.industry_start_new_cycle = industry_start_new_cycle;
    figure_spawn_hooks.formation_legion_update_need = formation_legion_update_need;
    figure_spawn_hooks.figure_sentry_send = figure_sentry_send;
    figure_spawn_hooks.formation_legion_recruit = formation_legion_recruit;
}

void map_floor_hooks() {
    map_hooks.formation_create_legion = formation_create_legion;
    construction_hooks.herds_scare = formation_herds_scare;
    map_hooks.sentries_relocate = figure_sentries_relocate;
    map_hooks.formation_delete = formation_delete;
    map_hooks.figure_facts = figure_facts;
    map_hooks.figure_create_map_start = figure_create_map_start;
    // Wrapped in a function so that each call reads the current count; a value stored at start-up
    // would go stale. The barracks count below works the same way.
    map_hooks.legion_count = [] { return formation_legion_count; };
    map_hooks.barracks_count = [] { return building_count_barracks; };
    map_hooks.geometry_changed = map_rebuild_for_geometry;
    map_hooks.figures_after_rotation = figure_hippodrome_chariots_reposition;
    map_hooks.oriented_graphics_refresh = building_refresh_oriented_graphics;
}

// The side panel's layout is set before the view is sized, and the camera is clamped last because
// its limits depend on the size of the view.
void layout_update() {
    sidepanel_set_layout();
    // The scratch buffer is screen-sized; a failed resize keeps the old one,
    // whose recorded size its users check.
    gfx_scratch_allocate();
    if (sidepanel_collapsed) cityview_setup_wide();
    else cityview_setup_normal();
    camera_clamp();
}

// A file of another size is not a geometry block.
void last_view_read(const uint8_t* data, int32_t size) {
    // Checked as every other geometry read: the view's arithmetic trusts it.
    if (size == int32_t(sizeof map_geometry)) map_geometry_from_bytes(data, size_t(size));
}

void graphics_floor_hooks() {
    graphics_hooks.text_caret = textinput_active_cursor;
    graphics_hooks.last_view_read = last_view_read;
    graphics_hooks.loading_picture = [] { window_draw_loading_picture(0); };
}

void shell_floor_hooks() {
    shell_hooks.career_reset = victory_career_reset;
    shell_hooks.settings_loaded = menu_items_from_settings;
    shell_hooks.default_file_names = file_dialog_default_names;
    shell_hooks.layout_update = layout_update;
    // The reset comes first, so that the update does not go by the music state from before the
    // video.
    shell_hooks.video_finished = [] {
        citysound_music_reset();
        citysound_music_update();
    };
}

void ui_floor_hooks() {
    ui_hooks.screen_redraw = screen_redraw;
    ui_hooks.scenario_start = scenario_start;
    ui_hooks.window_built = window_table_built;
    ui_hooks.empire_editor_opened = empire_builder_opened;
    ui_hooks.info_window_open = info_window_open;
    ui_hooks.info_window_shown = info_window_shown;
    ui_hooks.advisor_open = advisor_open;
    ui_hooks.advisor_open_last = advisor_open_last;
    ui_hooks.advisor_shown = [] { return advisor_current; };
    ui_hooks.empire_goods_at = empire_window_goods_at;
    ui_hooks.window_paint = screen_paint_window;
    editor_hooks.scenario_init = scenario_init;
    editor_hooks.map_load_and_rebuild = map_load_and_rebuild;
    editor_scenario_page_draw = editor_scenario_panel_draw;
    editor_scenario_page_input = editor_scenario_panel_input;
    editor_file_menu_install();
    game_file_menu_install();
    // map_floor_hooks has already set construction_hooks.herds_scare, so this call must leave that
    // field as it is.
    construction_hooks_install();
    city_message_ui_install();
    msgwin_player_name = scenario_player_name;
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
    // window_video_input stops the video on either button's release, so a click left over from the
    // city must not reach it.
    mouse_clear_clicks();
    const char* video = victory_scene_video(scene);
    // A scene without a video runs the transition window's handler directly, skipping the video
    // window.
    if (!video) {
        window_victory_transition_input();
        return;
    }
    video_request = 2;
    // The video covers only 400 by 292 pixels, so the rest is cleared first. On a 1024 by 768
    // screen it starts at 312, 238.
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
        // The index is set before window_mission_begin, which also takes care of the window change
        // in this branch.
        scenario_mission_index = mission_pair_first(scenario_rank);
        window_mission_begin();
    } else {
        // Any other exit value returns to the city.
        ui_window_id = WINDOW_CITY;
    }
}


}  // namespace

void floor_hooks_install() {
    platform_hooks.log = log_line;
    platform_hooks.open_media = file_open_media;
    warning_show_hook = warning_show;
    shell_floor_hooks();
    graphics_floor_hooks();
    map_floor_hooks();
    sim_floor_hooks();
    ui_floor_hooks();
}

// Each pointer set here needs its null in floor_hooks_remove_screens.
void floor_hooks_install_screens() {
    victory_show_hook = victory_show;
    victory_exit_hook = victory_exit;
    mission_scenario_start = scenario_start;
    mission_replay = menu_game_replay;
    mission_accept_promotion = victory_accept_promotion;
    mission_continue_governing = victory_continue_governing;
}

// ui_hooks.scenario_start is left alone, so a scenario can still be started through that hook.
void floor_hooks_remove_screens() {
    victory_show_hook = nullptr;
    victory_exit_hook = nullptr;
    mission_scenario_start = nullptr;
    mission_replay = nullptr;
    mission_accept_promotion = nullptr;
    mission_continue_governing = nullptr;
}
