// Missiles and explosion debris: the line-of-flight test on the scratch
// record, launching a missile, and the debris of a destroyed building.
#include <algorithm>
#include <array>
#include <cstring>

#include "map/city_record.h"
#include "figures/figure.h"
#include "figures/movement.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "shell/sound.h"

namespace {

constexpr int32_t TILE_UNITS = 15;
constexpr uint16_t WALL_OR_GATE = TERRAIN_WALL | TERRAIN_GATEHOUSE;
constexpr uint16_t STOPS_MISSILES = TERRAIN_TREE | WALL_OR_GATE;

// Tiles off the map stop nothing. A building tile stops the missile only if its size bits are set
// as well.
int tile_stops_missile(int32_t x, int32_t y) {
    if (!map_tile_inside(x, y)) return 0;
    int32_t o = map_grid_offset(x, y);
    return (map_terrain[o] & STOPS_MISSILES) || ((map_terrain[o] & TERRAIN_BUILDING) && (map_tile_bits[o] & TILE_SIZE_MASK));
}

struct Debris {
    int8_t dx, dy;
    uint8_t speed;
};
// No offset is positive, so the pieces fly toward lower x and y.
constexpr std::array<Debris, 16> debris = {{
    {0, -6, 1}, {-2, -5, 2}, {-4, -4, 1}, {-5, -2, 3}, {-6, 0, 2}, {-5, -2, 1}, {-4, -4, 3}, {-2, -5, 2},
    {0, -6, 1}, {-2, -5, 1}, {-4, -4, 2}, {-5, -2, 1}, {-6, 0, 2}, {-5, -2, 1}, {-4, -4, 3}, {-2, -5, 1},
}};
// Both tables are indexed by size - 1 and together approach the middle of the footprint: size 3
// gives 1 * 15 + 7 = 22 of 45 units, size 4 gives 15 + 14 = 29 of 60.
constexpr std::array<int32_t, 5> debris_tile_offset = {0, 0, 1, 1, 2};
constexpr std::array<int32_t, 5> debris_unit_offset = {7, 14, 7, 14, 7};

}  // namespace

int figure_missile_path_clear(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Working on the scratch record keeps the test out of the tile lists and uses no figure slot.
    // Its contents last only until the next user of slot 0.
    FigureRecord& f = figure_records[0];
    std::memset(&f, 0, sizeof f);
    f.exact_x = static_cast<int16_t>(x1 * TILE_UNITS);
    f.exact_y = static_cast<int16_t>(y1 * TILE_UNITS);
    figure_line_setup(f, f.exact_x, f.exact_y, x2 * TILE_UNITS, y2 * TILE_UNITS, 0);
    // Passes over the first six checks, 48 units, when the shooter stands on a wall or gatehouse;
    // the first tile tested then lies 56 units along the line.
    int32_t skip = map_tile_inside(x1, y1) && (map_terrain[map_grid_offset(x1, y1)] & WALL_OR_GATE) ? 6 : 0;
    for (int pass = 0; pass < 1000; pass++) {
        // Eight units per check sample a straight line about twice per tile. Reaching the end
        // counts as clear, and so does running out of passes.
        for (int unit = 0; unit < 8; unit++)
            if (figure_line_unit(f)) return 1;
        if (skip > 0) {
            skip--;
            continue;
        }
        if (tile_stops_missile(f.exact_x / TILE_UNITS, f.exact_y / TILE_UNITS)) return 0;
    }
    return 1;
}

int32_t figure_launch_missile(int32_t shooter_id, int32_t x, int32_t y, int32_t target_x, int32_t target_y,
                              int32_t missile_type) {
    int32_t id = figure_create(city_current, missile_type, x, y, 0);
    FigureRecord* f = figure_get(id);
    if (!f) return 0;
    // Falls by one per unit in figure_move_on_line: a bolt reaches 0 after 60 units, other
    // missiles after 10.
    f->missile_height = missile_type == FIGURE_BALLISTA_BOLT ? 60 : 10;
    f->agent_for = static_cast<int16_t>(shooter_id);
    f->progress_on_tile = 0;  // counts the ticks of flight
    f->destination_x = static_cast<uint8_t>(target_x);
    f->destination_y = static_cast<uint8_t>(target_y);
    // The line starts at the exact position figure_create gave the missile, so it can only be set
    // up after creation.
    figure_line_setup(*f, f->exact_x, f->exact_y, target_x * TILE_UNITS, target_y * TILE_UNITS, 1);
    return id;
}

void figure_spawn_explosion(int32_t x, int32_t y, int32_t size) {
    // Sizes outside 1..5 are clamped to keep the index within both tables.
    size_t k = static_cast<size_t>(size < 1 ? 0 : size > 5 ? 4 : size - 1);
    int32_t c = debris_tile_offset[k], u = debris_unit_offset[k];
    for (const Debris& d : debris) {
        FigureRecord* f = figure_get(figure_create(city_current, FIGURE_EXPLOSION, x + c, y + c, 0));
        // With no free slot a piece is left out; the others and the sound still follow.
        if (!f) continue;
        f->exact_x = static_cast<int16_t>(f->exact_x + u);
        f->exact_y = static_cast<int16_t>(f->exact_y + u);
        // Debris near the map's north-west edge land on its first row or
        // column instead of flying off the map.
        int32_t dx = std::max(f->x + d.dx, 0), dy = std::max(f->y + d.dy, 0);
        f->destination_x = static_cast<uint8_t>(dx);
        f->destination_y = static_cast<uint8_t>(dy);
        // The start already includes u, so adding it to the target as well keeps the flight
        // parallel to the tile offset.
        figure_line_setup(*f, f->exact_x, f->exact_y, u + dx * TILE_UNITS, u + dy * TILE_UNITS, 0);
        f->speed_multiplier = d.speed;
        f->progress_on_tile = 0;  // counts the debris' ticks
    }
    sound_effect_play(SOUND_EFFECT_EXPLOD1);
}
