/*
 * Numbers connected stretches of road by breadth-first floods and ranks the largest in the
 * player's city record. The scan goes over the map row by row; a road tile that has no number yet
 * starts a flood, and the size that comes back goes to the ranked list. network_of holds the full
 * number and doubles as the visited mark, so it must be cleared before a new run. The band is a
 * second label that keeps climbing from one network to the next.
 */
#include "city/road_network.h"

#include <array>
#include <initializer_list>

#include "map/city_record.h"
#include "map/grid.h"
#include "map/routing.h"
#include "map/terrain.h"

namespace {

constexpr int32_t FLOOD_STEPS_MAX = MAP_GRID_TILES;
constexpr int32_t BAND_FILL_STEPS = 30;

// The full network number of each tile while numbering; the byte grid only
// gets the stored (saturated) value.
std::array<int32_t, MAP_GRID_TILES> network_of;
// Every tile joins the queue once, so a queue of the whole grid never wraps.
std::array<int32_t, MAP_GRID_TILES> flood_queue;

// A numbered tile is refused, which is what ends the flood. Route value 2 joins only on an access
// ramp.
int joins(int32_t o) {
    if (!map_offset_valid(o) || network_of[o]) return 0;
    uint8_t r = route_grid_citizen[o];
    return r == 0 || r == 1 || (r == 2 && (map_terrain[o] & TERRAIN_ACCESS_RAMP));
}

uint8_t stored(int32_t network) {
    return static_cast<uint8_t>(network < ROAD_NETWORK_STORED_MAX ? network : ROAD_NETWORK_STORED_MAX);
}

struct Band {
    int32_t value = 1;
    int32_t fills = 0;
};

// Tiles are numbered when queued, not when taken out, so two neighbours can't queue the same tile
// twice. Returns the tile count, start included.
int32_t flood(int32_t start, int32_t network, Band& band) {
    int32_t head = 0, tail = 0, size = 1;
    network_of[start] = network;
    map_road_network[start] = stored(network);
    map_road_network_band[start] = static_cast<uint8_t>(band.value);
    flood_queue[tail++] = start;
    for (int32_t steps = 0; head < tail && steps < FLOOD_STEPS_MAX; steps++) {
        int32_t o = flood_queue[head++];
        int first = 1;
        for (int32_t n : {o - MAP_GRID_SIDE, o + 1, o + MAP_GRID_SIDE, o - 1}) {
            if (!joins(n)) continue;
            network_of[n] = network;
            map_road_network[n] = stored(network);
            map_road_network_band[n] = static_cast<uint8_t>(band.value);
            flood_queue[tail++] = n;
            size++;
            if (first) {
                first = 0;
                // Counted once per tile taken from the queue, however many neighbours it adds. The
                // 31st fill raises the band.
                if (++band.fills > BAND_FILL_STEPS) {
                    band.value++;
                    band.fills = 0;
                }
            }
        }
    }
    return size;
}

// Largest first; an equal size stays behind the network listed earlier.
void list_insert(CityRecord& city, int32_t network, int32_t size) {
    for (int32_t i = 0; i < 10; i++) {
        // An unused slot has size 0 and yields to any network; one no larger than the tenth entry
        // is dropped.
        if (city.road_networks[2 * i + 1] >= size) continue;
        // Pairs move down from the end, so none is overwritten before it is copied.
        for (int32_t j = 9; j > i; j--) {
            city.road_networks[2 * j] = city.road_networks[2 * j - 2];
            city.road_networks[2 * j + 1] = city.road_networks[2 * j - 1];
        }
        city.road_networks[2 * i] = stored(network);
        city.road_networks[2 * i + 1] = size;
        return;
    }
}

}  // namespace

void network_update_roads() {
    CityRecord& city = city_records[CITY_PLAYER];
    for (int32_t& v : city.road_networks) v = 0;
    map_road_network.fill(0);
    map_road_network_band.fill(0);
    network_of.fill(0);
    Band band;
    int32_t next = 1;
    const MapGeometry& g = map_geometry;
    for (int32_t y = 0; y < g.map_height; y++)
        for (int32_t x = 0; x < g.map_width; x++) {
            int32_t o = map_grid_offset(x, y);
            // Only a road tile starts a network; open tiles that no flood reaches stay 0.
            if (!(map_terrain[o] & TERRAIN_ROAD) || network_of[o]) continue;
            int32_t size = flood(o, next, band);
            list_insert(city, next, size);
            next++;
        }
}
