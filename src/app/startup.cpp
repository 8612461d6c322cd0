/*
 * Takes the program from launch to exit code. The start-up loads settings, texts, display,
 * graphics and model in turn and stops at the first of the checked steps that fails, with a line
 * in the log. Its result steers the rest: success enters the message loop, a late failure skips
 * the loop but still runs the exit sequence, and an early failure returns at once. The exit
 * sequence writes the settings and the map geometry before it frees the graphics.
 */
#include "app/startup.h"

#include <cstdint>

#include "app/floor_hooks.h"
#include "app/frame.h"
#include "app/main_loop.h"
#include "app/scenario_reset.h"
#include "graphics/gfx_load.h"
#include "map/brush.h"
#include "map/grid.h"
#include "map/routing_orphans.h"
#include "map/model.h"
#include "app/savegame_holder.h"
#include "shell/file.h"
#include "shell/display.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "ui/editor_panel.h"
#include "ui/sidepanel.h"
#include "ui/start_menu.h"
#include "ui/window.h"

namespace {

// Kept apart from APP_EXIT_OK (0) and APP_EXIT_FAILED (1) because app_main turns it into an exit
// code and must not pass it on as it is.
constexpr int START_ENDS_AT_ONCE = -1;

// Takes the non-zero result of gfx_load_graphics; 0 means success and does not get here. A code
// without a case of its own gets the same text as 2.
const char* graphics_failure_text(int result) {
    switch (result) {
    case 1: return "ERR:Exited ZV, insufficient memory to run.";
    case 2: return "ERR:Exited ZV, Could not find main 'dat' file.";
    case 3: return "ERR:Exited ZV, Could not find 'the_empire.dat' file.";
    default: return "ERR:Exited ZV, Could not find main 'dat' file.";
    }
}

}  // namespace

// The two failure values divide the sequence: texts and display return START_ENDS_AT_ONCE, so
// nothing is written back, while graphics and model return APP_EXIT_FAILED, so app_main still
// saves and cleans up. A new step has to choose its value by whether the exit sequence can already
// run at that point.
int app_start() {
    floor_hooks_install();
    floor_hooks_install_screens();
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
    // The variable holds the failure code for the length of the if, so a result of 3 enters the
    // branch and is logged with the text about 'the_empire.dat'.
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

    // From here on nothing can fail: the editor and window state gets its first values, and the
    // logo window is chosen before the loop starts, with a redraw requested so that it appears.
    editor_mode = 0;
    editor_panel_page = 0;
    editor_brush_size = 2;
    editor_tool = 0;
    map_list_selected = 0;
    scenario_reset_ui();
    sidepanel_set_layout();
    ui_window_id = WINDOW_VIDEO_LOGO;
    ui_redraw = 1;
    timing_calibrate();
    return APP_EXIT_OK;
}

// gfx_free comes last, after both files are written. The geometry goes through a byte buffer of
// exactly sizeof(MapGeometry), and the file is written from that buffer.
void app_exit_save() {
    settings_write_inf();
    uint8_t geometry[sizeof(MapGeometry)];
    map_geometry_to_bytes(geometry);
    file_write_replace("zvmap.inf", geometry, sizeof geometry);
    log_line("OK :removed manmades=", nullptr, log_number(map_orphan_tiles_removed));
    gfx_free();
}

int app_main() {
    int start = app_start();
    // This return skips app_exit_save and app_exit. A graphics failure instead arrives as code 1,
    // passes over the loop, runs both exit calls and is returned as 1.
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
