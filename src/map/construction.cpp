#include "map/construction.h"

// stub: replaced when its module is built (the rest of the construction state joins these)
int32_t build_tile_count;
int32_t aqueduct_preview_links;
int32_t build_tool;  // stub: replaced when its module is built
int32_t build_price;              // stub: replaced when its module is built
int32_t build_start_grid_offset;  // stub: replaced when its module is built
int32_t build_preview_ok;         // stub: replaced when its module is built
