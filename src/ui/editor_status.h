// The status box of the editor's side panel: the current tool and brush, and
// which special points the map still lacks to be played. Drawn by the editor
// panel on both of its pages.
#pragma once
#include <cstdint>

// The lines the box shows, as items of the editor's text group (0 none).
struct EditorStatusLines {
    int32_t entry_exit;        // 59..62
    int32_t river;             // 67, 137, 138 or 0
    int32_t invasion_points;   // how many are placed
    int32_t invasion_missing;  // 1: none placed while the first invasion has a kind
    int32_t earthquake;        // 57, 58 or 0
};

EditorStatusLines editor_status_lines();
void editor_status_box_draw();
