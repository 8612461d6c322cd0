// What the graphics code asks of the floors above it: where the active text
// field's caret stands (text drawing marks it), the last view of the map
// read back at the graphics load, and the loading picture shown while the
// pixels load. The top floor sets them at start-up; a null hook does nothing
// and reads as 0.
#pragma once
#include <cstdint>

struct GraphicsHooks {
    // The caret's character position in the active text field; 0 for none.
    int32_t (*text_caret)();
    // The bytes of zvmap.inf (size -1 when longer than a geometry block).
    void (*last_view_read)(const uint8_t* data, int32_t size);
    void (*loading_picture)();
};
extern GraphicsHooks graphics_hooks;
