// An empire working file from any bytes (its header and the first empire's
// objects): loaded as a map load loads it, the city table built, the pictures
// stepped and the empire window and the editor's empire window drawn.
#include <cstddef>
#include <cstdint>

#include "fuzz_kit.h"
#include "map/city_record.h"
#include "editor/empire_editor_window.h"
#include "editor/empire_window.h"
#include "scenario/empire.h"
#include "scenario/trade.h"
#include "shell/game_mode.h"
#include "shell/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();
    if (!fuzz_write(EMPIRE_WORKING_FILE, data, size)) return 0;
    city_current = 1;
    empire_current = 0;
    empire_load(1);
    empire_count_objects();
    empire_assign_images();
    trade_build_city_table();
    empire_fill_after_state();
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
        const EmpireObject& o = empire_objects[size_t(i)];
        int32_t frame = o.anim_frame;
        for (int step = 0; step < 4; step++) frame = empire_image_next_frame(step & 1, o.image_id, frame);
        for (int32_t r = 0; r <= EMPIRE_RESOURCE_MAX + 1; r++) {
            empire_city_sells(i, r);
            empire_city_buys(i, r);
        }
    }
    for (int32_t direction = 0; direction <= 8; direction++) empire_scroll_step(direction);
    empire_clamp_scroll();
    if (!kit) return 0;
    editor_mode = 0;
    empire_window_draw();
    empire_window_draw_foreground();
    editor_mode = 1;
    empire_editor_window_draw();
    empire_editor_window_draw_foreground();
    return 0;
}
