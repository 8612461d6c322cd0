// Construction: the current tool and the state shared by the placement, the
// cost preview, the drag tools and the ghost. build_place turns a finished
// drag into buildings, roads, walls, aqueducts, bridges or cleared land with
// every refusal rule, the payment and the arming of the undo;
// build_estimate_cost reruns the tools in count-only mode on every frame of a
// drag for the price and the preview marks. Called by the construction mouse
// handling; the ghost and the cost label read the results.
#pragma once
#include <cstdint>

// The current construction tool: a BuildingType 1..115 or an editor tool code
// from 116; 0 none. The scenario start clears it.
extern int32_t build_tool;
extern int32_t build_price;       // last preview's price (shown for one frame)
extern int32_t build_last_price;  // price of the construction being placed; the undo's refund
extern int32_t build_tile_count;  // tiles or pieces counted by the last drag-tool run
extern int32_t build_footprint_size;
extern int32_t build_start_grid_offset;
extern int32_t build_preview_ok;  // a preview test marked a placeable footprint this frame
extern int32_t build_preview_axis;  // gatehouse and arch: 1 or 2, else 0
extern int32_t aqueduct_preview_links;
extern int32_t building_in_progress;  // a drag is under way (no tick runs meanwhile)
// Placement rules switched on when a tool is chosen.
extern int32_t build_rule_meadow;
extern int32_t build_rule_rock;
extern int32_t build_rule_trees;
extern int32_t build_rule_water;
extern int32_t build_rule_wall;
// Reservoir tests at the ends of an aqueduct drag: 0 none, 1 new, 2 standing, -1 blocked.
extern int32_t reservoir_start_state;
extern int32_t reservoir_end_state;

inline constexpr int32_t TREASURY_LIMIT = -5000;  // at or below it nothing is built
inline constexpr uint8_t TILE_PREVIEW_CLEAR = 0xaf;  // clears the preview and bridge-removal marks

enum ConstructionWarning : int32_t {
    CONSTRUCTION_WARNING_CANNOT_BUILD = 2,
    CONSTRUCTION_WARNING_OUT_OF_MONEY = 3,
    CONSTRUCTION_WARNING_ONLY_ONE = 4,
    CONSTRUCTION_WARNING_TEMPLE_GOODS = 15,
    CONSTRUCTION_WARNING_ORACLE_GOODS = 16,
    CONSTRUCTION_WARNING_NEEDS_MEADOW = 20,
    CONSTRUCTION_WARNING_NEEDS_WATER = 21,
    CONSTRUCTION_WARNING_NEEDS_ROCK = 22,
    CONSTRUCTION_WARNING_NEEDS_TREES = 23,
    CONSTRUCTION_WARNING_NEEDS_SHORE = 25,
    CONSTRUCTION_WARNING_NEEDS_WALLS = 49,
    CONSTRUCTION_WARNING_ENEMY_NEAR = 50,
    CONSTRUCTION_WARNING_LEGION_LIMIT = 52,
    CONSTRUCTION_WARNING_BRIDGE_OCCUPIED = 55,
    CONSTRUCTION_WARNING_DOCK_UNREACHABLE = 56,
};

void build_place(int32_t city, int32_t orientation, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t tool);
void build_estimate_cost(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t tool);

// The placement-rule switches and the preview axis of a newly chosen tool.
void build_tool_rules(int32_t tool);
// Every tile's preview and bridge-removal marks cleared.
void build_clear_preview_marks();
// The model's cost of a tool's building type.
int32_t build_cost_of(int32_t tool);
// 1 when the treasury allows construction at all.
int build_money_allows();
// The north-west tile of a size x size footprint whose corner nearest the
// viewer is (x, y) under the rotation.
void build_anchor_by_rotation(int32_t rotation, int32_t size, int32_t* x, int32_t* y);
