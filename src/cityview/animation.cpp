/*
 * Picks the sprite an animated building shows next and remembers it per tile in map_bridge. The
 * building's state decides first whether it is held; otherwise the frame advances only when the
 * timer of the image's speed class is due. Wine workshops follow their production, other buildings
 * loop or swing back and forth as their image says.
 */
#include "cityview/animation.h"

#include "map/building.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "map/model.h"
#include "shell/calc.h"

namespace {

constexpr uint8_t ANIM_BACKWARDS = 0x80;

int32_t store(int32_t grid_offset, int32_t frame, int backwards) {
    // The low seven bits hold the frame and the top bit the direction, so frame 5 going backwards
    // is stored as 0x85. Frames must stay below 128.
    map_bridge[static_cast<size_t>(grid_offset)] = static_cast<uint8_t>((frame & 0x7f) | (backwards ? ANIM_BACKWARDS : 0));
    return frame;
}

// 1 when the building's state holds its animation still (no sprite: return 0),
// 2 when it shows its first sprite without moving, 0 when it animates.
int held(const BuildingRecord& b) {
    int32_t t = b.type;
    int32_t workers = b.num_workers;
    if (t == BUILDING_FOUNTAIN) return workers < 1 || b.has_water_access == 0;
    if (t == BUILDING_RESERVOIR) return b.has_water_access == 0;
    if (t >= BUILDING_WINE_WORKSHOP && t <= BUILDING_POTTERY_WORKSHOP) return b.loads_stored < 1 || workers < 1;
    if (t == BUILDING_PREFECTURE || t == BUILDING_ENGINEER_POST || t == BUILDING_MARKET) return workers < 1;
    // Unlike most types here, which need one worker, this needs the full staff of the model row.
    if (t == BUILDING_WAREHOUSE) return workers < building_model_row(t).laborers;
    if (t == BUILDING_DOCK) return b.dock_shipside_ticks == 0 ? 2 : 0;
    if (t == BUILDING_QUARRY) return workers < 1 ? 2 : 0;
    if (t == BUILDING_MINE || t == BUILDING_TIMBER_YARD || t == BUILDING_CLAY_PIT) return workers < 1;
    if (t == BUILDING_GLADIATOR_PIT) return workers < 1 ? 2 : 0;
    // The hippodrome is left out of the range and so falls through to 0, animating without
    // workers.
    if (t >= BUILDING_AMPHITHEATRE && t <= BUILDING_CHARIOT_PIT && t != BUILDING_HIPPODROME) return workers < 1;
    if (t == BUILDING_GRANARY) return workers < building_model_row(t).laborers;
    return 0;
}

// The wine workshop's sprites follow its production: three filling stages,
// a loop of 4..8, then 9..12 held at the end.
int32_t wine_frame(const BuildingRecord& b, int32_t f) {
    // Progress counts against 400: 40 is 10 percent and shows stage 3, while 384 is 96 percent and
    // starts the closing frames.
    int32_t p = calc_percentage(b.industry_progress, 400);
    if (p <= 0) return 0;
    if (p < 4) return 1;
    if (p < 8) return 2;
    if (p < 12) return 3;
    if (p < 96) {
        if (f < 4) return 4;
        return f + 1 > 8 ? 4 : f + 1;
    }
    // Coming from the loop, any frame below 9 jumps to 9, then climbs to 12 and stays.
    if (f < 9) return 9;
    return f + 1 > 12 ? 12 : f + 1;
}

}  // namespace

int32_t building_anim_next_frame(int32_t image_id, int32_t grid_offset) {
    const ImageRecord* image = image_record(image_id);
    if (!image || !map_offset_valid(grid_offset)) return 0;
    int32_t stored = map_bridge[static_cast<size_t>(grid_offset)];
    const BuildingRecord* b = building_get(map_building_ids[static_cast<size_t>(grid_offset)]);
    // A zeroed record spares the tests below a null check on tiles without a building.
    static const BuildingRecord none{};
    if (!b) b = &none;
    int h = held(*b);
    // Nothing is stored, so the animation later resumes from the frame where it stopped.
    if (h == 1) return 0;
    if (h == 2) return store(grid_offset, 1, 0);
    // The loader brings speed classes into range; a record made elsewhere is
    // held to the last class.
    int speed = image->anim_speed > IMAGE_ANIM_SPEED_MAX ? IMAGE_ANIM_SPEED_MAX : image->anim_speed;
    // Between timer steps the same frame is drawn again, with the direction bit removed.
    if (!anim_timer_due[speed]) return stored & 0x7f;
    int32_t frames = image->anim_frames;
    if (b->type == BUILDING_WINE_WORKSHOP) return store(grid_offset, wine_frame(*b, stored), 0);
    if (image->anim_reverses) {
        int backwards = (stored & ANIM_BACKWARDS) != 0;
        int32_t frame = stored & 0x7f;
        if (!backwards) {
            frame++;
            // Each end shows for two steps: with four frames the sequence runs 1, 2, 3, 4, 4, 3,
            // 2, 1, 1, 2.
            if (frame > frames) {
                frame = frames;
                backwards = 1;
            }
        } else {
            frame--;
            if (frame < 1) {
                frame = 1;
                backwards = 0;
            }
        }
        return store(grid_offset, frame, backwards);
    }
    int32_t frame = stored + 1;
    // A tile still at 0 starts with frame 1, and the last frame wraps to 1, since 0 means no
    // sprite.
    if (frame > frames) frame = 1;
    return store(grid_offset, frame, 0);
}
