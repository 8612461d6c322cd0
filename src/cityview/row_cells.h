// The list of cells where the row pass has work (a top, figures or sprites),
// which the ground pass fills in its own order as it walks the window, so
// the row pass sweeps those alone instead of every cell of the window again.
// The row pass walks the whole window itself when no ground pass of this
// frame noted them or the list ran over. The note is inline, so that the
// ground pass notes each of its 1,300 cells without a call and with the
// picture's record it has already looked up. For the two passes only.
#pragma once
#include <array>
#include <cstdint>

#include "cityview/cell_walk.h"
#include "graphics/image_index.h"
#include "map/grid.h"

// What the row pass does at a cell.
inline constexpr uint8_t ROW_TOP = 1, ROW_FIGURES = 2, ROW_SPRITES = 4;
struct RowCell {
    ViewCell c;
    uint8_t work;
};
// A 1920 x 1200 window holds about 3,700 cells.
inline constexpr size_t ROW_CELLS_MAX = 8192;
extern std::array<RowCell, ROW_CELLS_MAX> row_cells;
extern size_t row_cell_count;
extern int row_cells_noted;  // 1 from a ground pass until the row pass takes the list

// Empties the list and opens it to notes, at the start of a ground pass.
void cityview_row_cells_begin();

// 1 when the sprite sweep has something to do at tile t of the building
// building_id showing image: a bridge, a building (fort standards, gatehouse
// flags) or an animated image.
inline int cityview_has_sprites(size_t t, int32_t building_id, const ImageRecord* image) {
    return map_bridge[t] || building_id || (image && image->anim_frames != 0);
}

// image is the record of the picture the cell shows now (map_images).
inline void cityview_row_cells_note(const ViewCell& c, int anchor, int32_t building_id, const ImageRecord* image) {
    size_t t = static_cast<size_t>(c.g);
    uint8_t work = 0;
    if (figure_id_valid(map_figure_ids[t])) work |= ROW_FIGURES;
    if (cityview_has_sprites(t, building_id, image)) work |= ROW_SPRITES;
    // A top at an anchor of a building (its decorations too) or of terrain
    // whose picture has one.
    if (anchor && (building_id || (image && image->has_top))) work |= ROW_TOP;
    if (!work || !row_cells_noted) return;
    if (row_cell_count == ROW_CELLS_MAX) {
        row_cells_noted = 0;
        return;
    }
    row_cells[row_cell_count++] = {c, work};
}
