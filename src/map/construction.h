// Construction state shared by the placement, the cost preview and the drag
// tools: the piece counter of the last tool run and the one-shot link flag of
// the aqueduct preview. Written by the construction tools and the wall, road
// and aqueduct images.
#pragma once
#include <cstdint>

extern int32_t build_tile_count;
extern int32_t aqueduct_preview_links;

// The current construction tool: a BuildingType 1..115 or an editor tool code
// from 116; 0 none. The scenario start clears it.
extern int32_t build_tool;

// The pending construction price (shown by the city view's cost label for
// one frame), the tile where the drag began and the preview's placeable flag.
extern int32_t build_price;
extern int32_t build_start_grid_offset;
extern int32_t build_preview_ok;
