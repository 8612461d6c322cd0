// The status box of the editor's side panel: what the map still lacks to be
// played. Drawn by the editor panel's background and foreground.
#pragma once

// stub: replaced when its module is built
void editor_status_box_draw();
