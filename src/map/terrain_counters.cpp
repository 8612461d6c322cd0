#include "map/terrain_counters.h"

#include <array>
#include <functional>

#include "map/grid.h"
#include "map/terrain_images.h"
#include "map/terrain_patterns.h"
#include "map/terrain_roads.h"

namespace {

// The record and variant of the last match of each tile in one refresh.
struct Seen {
    const TerrainPattern* record;
    uint8_t variant;
};
MapGrid<Seen> seen, first_seen;
MapGrid<uint16_t> shown, first_run;
MapGrid<uint8_t> kept_bits, kept_footprint;

void note(const TerrainPattern* record, int32_t variant) {
    if (map_offset_valid(map_scan_offset)) seen[size_t(map_scan_offset)] = {record, static_cast<uint8_t>(variant)};
}

// The refreshes of the month, in its order, from the counters given.
template <typename Start>
void refresh_from(Start start) {
    for (TerrainPattern& p : terrain_patterns_water) p.counter = start(p);
    for (TerrainPattern& p : terrain_patterns_dirt_road) p.counter = start(p);
    for (TerrainPattern& p : terrain_patterns_paved_road) p.counter = start(p);
    seen.fill({nullptr, 0});
    terrain_refresh_roads();
    terrain_refresh_water(0, 0, map_geometry.map_width - 1, map_geometry.map_height - 1);
}

// The record's place in its table, or -1 for a record of another table.
template <size_t N>
int index_in(const std::array<TerrainPattern, N>& table, const TerrainPattern* record) {
    const std::less<const TerrainPattern*> before;
    if (before(record, table.data()) || !before(record, table.data() + N)) return -1;
    return static_cast<int>(record - table.data());
}

template <size_t N>
std::array<uint8_t, N> counters_of(const std::array<TerrainPattern, N>& table) {
    std::array<uint8_t, N> counters{};
    for (size_t i = 0; i < N; i++) counters[i] = table[i].counter;
    return counters;
}

}  // namespace

void terrain_counters_from_pictures() {
    shown = map_images;
    kept_bits = map_tile_bits;
    kept_footprint = map_footprint_pos;
    // The crossing of a road and an aqueduct matches the aqueduct table on
    // the way; that table keeps its counters.
    const auto kept_aqueduct = terrain_patterns_aqueduct;
    terrain_match_observer = note;

    // From counters 0 each record ends at its count of matches; a second run
    // from counters 1 tells the tiles whose picture carries the variant (a
    // shore beside a building and a single-variant record do not).
    refresh_from([](const TerrainPattern&) { return uint8_t(0); });
    first_run = map_images;
    first_seen = seen;
    const auto water_ends = counters_of(terrain_patterns_water);
    const auto dirt_ends = counters_of(terrain_patterns_dirt_road);
    const auto paved_ends = counters_of(terrain_patterns_paved_road);
    std::array<uint8_t, TERRAIN_PATTERNS_WATER> water_start{};
    std::array<uint8_t, TERRAIN_PATTERNS_DIRT_ROAD> dirt_start{};
    std::array<uint8_t, TERRAIN_PATTERNS_PAVED_ROAD> paved_start{};
    refresh_from([](const TerrainPattern& p) { return uint8_t(p.variants > 1 ? 1 : 0); });

    // The shown variant less the variant of the run from 0 is where the
    // record's counter stood before the refresh that drew the pictures; the
    // tile last in the refresh's order decides.
    for (size_t o = 0; o < shown.size(); o++) {
        const Seen& s = first_seen[o];
        if (!s.record || map_images[o] == first_run[o] || s.record->variants < 2) continue;
        const int32_t n = s.record->variants;
        const int32_t base = first_run[o] - s.variant;
        const int32_t variant = shown[o] - base;
        if (variant < 0 || variant >= n) continue;
        const uint8_t start = static_cast<uint8_t>(map_wrap(variant - s.variant, n));
        int r;
        if ((r = index_in(terrain_patterns_water, s.record)) >= 0) water_start[size_t(r)] = start;
        else if ((r = index_in(terrain_patterns_dirt_road, s.record)) >= 0) dirt_start[size_t(r)] = start;
        else if ((r = index_in(terrain_patterns_paved_road, s.record)) >= 0) paved_start[size_t(r)] = start;
    }
    auto set = [](auto& table, const auto& ends, const auto& start) {
        for (size_t i = 0; i < table.size(); i++) {
            const int32_t n = table[i].variants;
            table[i].counter = static_cast<uint8_t>(n > 1 ? map_wrap(ends[i] + start[i], n) : 0);
        }
    };
    set(terrain_patterns_water, water_ends, water_start);
    set(terrain_patterns_dirt_road, dirt_ends, dirt_start);
    set(terrain_patterns_paved_road, paved_ends, paved_start);

    terrain_match_observer = nullptr;
    terrain_patterns_aqueduct = kept_aqueduct;
    map_images = shown;
    map_tile_bits = kept_bits;
    map_footprint_pos = kept_footprint;
}
