/*
 * Puts the view and the user interface back to a fixed starting state, without touching the
 * buildings or figures of the city. The debug displays go off first, then the map view is rebuilt
 * facing orientation 0 and the camera is placed, and last the text fields are registered again and
 * the warnings cleared. It works wholly on globals shared with other modules, so a value set
 * before the call, such as a camera position, is overwritten.
 */
#include "app/scenario_reset.h"

#include "city/victory.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "graphics/font.h"
#include "info/debug.h"
#include "map/grid.h"
#include "map/tile_query.h"
#include "map/scenario_settings.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "ui/file_dialog.h"
#include "ui/sidepanel.h"
#include "ui/textinput.h"
#include "ui/warnings.h"

void scenario_reset_ui() {
    victory_state = 0;
    debug_evolve_info_on = 0;
    debug_building_info_on = 0;
    debug_figure_info_on = 0;

    map_build_ring_tables();
    // The orientation is zeroed together with the table built for it; map_rotation follows below,
    // so the three agree when the reset ends.
    cityview_orientation = 0;
    cityview_build_table(0, 0);
    // The collapsed state of the side panel is kept through the reset and decides which of the two
    // view layouts is set up.
    if (sidepanel_collapsed) {
        cityview_setup_wide();
    } else {
        cityview_setup_normal();
    }
    map_geometry.camera_x = 76;
    map_geometry.camera_y = 152;
    map_geometry.map_rotation = 0;
    // The clamp has to follow the fixed position 76, 152 and the layout choice above, since it
    // corrects whatever camera position it finds.
    camera_clamp();

    rand_prime();
    // No field is left active while the fields are registered anew. The first argument is the
    // field's number; 3 is not registered here, so the numbers are not consecutive.
    textinput_active = 0;
    // The file-name fields draw with the font two fonts (268 images) on.
    textinput_register(1, settings_player_name, 25, 200, 0, FONT_NORMAL_SPACED);
    textinput_register(2, savegame_name_field, 32, 280, 1, FONT_NORMAL_TEXT);
    textinput_register(4, mapfile_name_field, 32, 280, 1, FONT_NORMAL_TEXT);
    textinput_register(5, scenario_map_settings.scenario_name, 24, 280, 0, FONT_NORMAL_SPACED);
    textinput_register(6, scenario_map_settings.scenario_description, 500, 400, 0, FONT_NORMAL_SPACED);
    warnings_reset();
}
