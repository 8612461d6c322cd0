// The information window (window 9), the game's answer to a right click on
// the city: owns the window's state (rebuilt at each opening, never saved),
// the choice of what the clicked tile shows, the window's size and place, and
// the dispatch of drawing and input to the windows of each family. Opened by
// the city view's input through a hook; drawn and driven by the window table.
#pragma once
#include <cstdint>

enum InfoKind : int32_t {
    INFO_KIND_NONE = 0,
    INFO_KIND_TERRAIN = 1,
    INFO_KIND_BUILDING = 2,
    INFO_KIND_LEGION = 4,
};

enum InfoTerrainKind : int32_t {
    INFO_TERRAIN_NONE = 0,
    INFO_TERRAIN_TREES = 1,
    INFO_TERRAIN_ROCK = 2,
    INFO_TERRAIN_WATER = 3,
    INFO_TERRAIN_SHRUB = 4,
    INFO_TERRAIN_EDGE_ROCK = 5,
    INFO_TERRAIN_ROAD = 6,
    INFO_TERRAIN_AQUEDUCT = 7,
    INFO_TERRAIN_RUBBLE = 8,
    INFO_TERRAIN_WALL = 9,
    INFO_TERRAIN_EMPTY = 10,
    INFO_TERRAIN_BRIDGE = 11,
    INFO_TERRAIN_GARDEN = 12,
    INFO_TERRAIN_PLAZA = 13,
    INFO_TERRAIN_ENTRY_FLAG = 14,
    INFO_TERRAIN_EXIT_FLAG = 15,
};

inline constexpr int32_t INFO_FIGURES_MAX = 7;
inline constexpr int32_t INFO_WIDTH_BLOCKS = 29;

// The phrase and voice group of the selected figure live with the figure
// speech (figures/speech.h), which writes them when it speaks.
struct InfoWindowContext {
    int32_t info_figure_ids[INFO_FIGURES_MAX];
    int32_t info_formation_id;
    int32_t info_figure_list_drawn;
    int32_t info_y;
    int32_t info_height_blocks;
    int32_t info_rubble_type;
    int32_t info_width_blocks;
    int32_t info_storage_orders_open;
    int32_t info_tile_y, info_tile_x, info_grid_offset;
    int32_t info_house_details;  // kept between openings
    int32_t info_x;
    int32_t info_aqueduct_water;
    int32_t info_kind;  // InfoKind
    int32_t info_legion_order_count;
    int32_t info_building_id;
    int32_t info_warehouse_fullness;
    int32_t info_help_topic;
    int32_t info_road_access;
    int32_t info_worst_neighbour_id, info_worst_neighbour_value;
    int32_t info_figure_count;
    int32_t info_worker_percentage;
    int32_t info_figure_selected;
    int32_t info_terrain_kind;  // InfoTerrainKind
    int32_t info_reservoir_range;
    int32_t info_ratings_button;
};
extern InfoWindowContext info_context;
extern int32_t info_window_sound_pending;  // the next draw plays the window's sound
extern int32_t info_barracks_demand;       // taken when a barracks window opens

// 1 when a window was opened on the tile under the mouse.
int info_window_open();
void info_window_draw_background();
void info_window_draw_foreground();
void info_window_handle_mouse();
// The kind of the open window and the type of the building it shows.
int32_t info_window_shown(int32_t* building_type);

// The class of a tile without a building window (first match of the
// opening's rules); the building case is INFO_TERRAIN_NONE.
int32_t info_terrain_classify(int32_t grid_offset);
// Collects the figures around the tile into the context (at most seven).
void info_collect_figures(int32_t grid_offset);
// 1, 2, 3, 4 or 0 by the kind and type being opened.
int32_t info_window_height_class();
// Size and place from the height class, the screen height, the mouse y and
// the side panel.
void info_window_place(int32_t mouse_y);

// The employment line's reason: 16..20, or 0 for none.
int32_t info_employment_reason(int32_t building_id);
void info_employment_line(int32_t y);

// Shared pieces of the building windows.
void info_play_sound_once(const char* file);
void info_draw_panel_title(int32_t group, int32_t item);
// Word-wrapped at (info_x + 32, info_y + y) over the window's text width.
void info_draw_sentence(int32_t group, int32_t item, int32_t y);
// The same at info_y + 16 x height - from_bottom.
void info_draw_bottom_sentence(int32_t group, int32_t item, int32_t from_bottom);
// The sunken panel at info_y + panel_y, rows blocks high, with the
// employment line at info_y + line_y.
void info_draw_employment_panel(int32_t panel_y, int32_t rows, int32_t line_y);
// The staffing band of a percentage: 0 (100 or more) .. 4 (below 25).
int32_t info_staffing_band(int32_t percentage);
