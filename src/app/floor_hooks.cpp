#include "app/floor_hooks.h"

#include <cstring>

#include "app/new_map.h"
#include "city/building_count.h"
#include "city/citysound.h"
#include "city/victory.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "app/savegame.h"
#include "app/savegame_holder.h"
#include "app/frame.h"
#include "app/scenario_start.h"
#include "app/window_table.h"
#include "city/sim_hooks.h"
#include "figures/figure.h"
#include "figures/figure_start.h"
#include "figures/formation.h"
#include "graphics/gfx_load.h"
#include "graphics/graphics_hooks.h"
#include "map/grid.h"
#include "map/map_hooks.h"
#include "platform/platform_hooks.h"
#include "scenario/editor/editor_file_menu.h"
#include "scenario/editor/editor_hooks.h"
#include "scenario/editor/editor_popups.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/shell_hooks.h"
#include "shell/warning_post.h"
#include "ui/buildmenu.h"
#include "ui/file_dialog.h"
#include "ui/menu_items.h"
#include "ui/sidepanel.h"
#include "ui/textinput.h"
#include "ui/title.h"
#include "ui/ui_hooks.h"
#include "ui/warnings.h"
#include "ui/window.h"

static_assert(MAP_FIGURE_LIST_GUARD == FIGURE_CAPACITY);
static_assert(GFX_LAST_VIEW_BYTES == sizeof(MapGeometry));

namespace {

int figure_facts(int32_t id, MapFigureFacts* facts) {
    const FigureRecord* f = figure_get(id);
    if (!f) return 0;
    facts->x = f->x;
    facts->y = f->y;
    facts->next_on_tile = f->next_on_tile;
    facts->fighting = f->action_state == FIGURE_ACTION_FIGHTING;
    facts->friendly = f->is_friendly;
    return 1;
}

void sim_floor_hooks() {
    sim_hooks.build_menu_refresh = [] {
        buildmenu_compute_enables();
        buildmenu_buttons_update();
        if (ui_window_id == WINDOW_CITY) sidepanel_draw();
    };
    sim_hooks.autosave = [](const char* name) { savegame_save(name); };
}

void map_floor_hooks() {
    map_hooks.formation_create = formation_create;
    map_hooks.formation_delete = formation_delete;
    map_hooks.figure_facts = figure_facts;
    map_hooks.figure_create_map_start = figure_create_map_start;
    map_hooks.legion_count = [] { return savegame_held.formation_legion_count; };
    map_hooks.barracks_count = [] { return building_count_barracks; };
    map_hooks.geometry_changed = map_rebuild_for_geometry;
}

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
    if (size == int32_t(sizeof map_geometry)) std::memcpy(&map_geometry, data, sizeof map_geometry);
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
    shell_hooks.video_finished = [] {
        citysound_music_reset();
        citysound_music_update();
    };
}

void ui_floor_hooks() {
    ui_hooks.screen_redraw = screen_redraw;
    ui_hooks.savegame_load = savegame_load;
    ui_hooks.savegame_save = savegame_save;
    ui_hooks.mapfile_ok = window_mapfile_ok;
    ui_hooks.scenario_start = scenario_start;
    ui_hooks.editor_new_map = editor_new_map_click;
    ui_hooks.editor_load_map = editor_load_map_click;
    ui_hooks.editor_save_map = editor_save_map_click;
    ui_hooks.editor_save_map_anyway = editor_save_map_anyway;
    ui_hooks.window_built = window_table_built;
    editor_hooks.scenario_init = scenario_init;
    editor_hooks.map_load_and_rebuild = map_load_and_rebuild;
    editor_popup_actions_install();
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
