// zvmaps.bmp: the 34 terrain templates, each a landscape grown from the
// recipe in data/templates/landscapes.txt (river, coast, delta, lakes or
// hills, with forests, shrub, rock, meadow-like alternate grass and roads),
// painted with the pixel codes the template import reads.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "map/terrain_template.h"

namespace {

constexpr int32_t PICTURE_ROWS = MAP_TEMPLATE_ROWS;
// The palette holds 256 entries of four bytes each: blue, green, red and one byte left at zero.
constexpr int32_t PALETTE_BYTES = 256 * 4;
// The pixels begin after the 14-byte file header, the 40-byte info header and the palette: 14 + 40
// + 1024 = 1078.
constexpr int32_t DATA_OFFSET = 14 + 40 + PALETTE_BYTES;

// One line of the recipe file. The kinds river, coast, delta and lakes add water in grow(); any
// other kind stays plain ground, and "hills" lowers the height at which rock begins. A road of 0
// means no road.
struct Recipe {
    std::string kind;
    uint32_t seed = 1;
    int road = 0;
};

// Mixes a grid point and a seed into 32 bits. Unsigned arithmetic wraps the same way everywhere,
// so a recipe grows the same land on every run; a change to a constant or shift here redraws all
// the templates.
uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The low 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
double lattice(int32_t x, int32_t y, uint32_t seed) { return (hash3(x, y, seed) & 0xFFFFFF) / double(0x1000000); }

// Eases a fraction so that its slope is zero at 0 and 1; neighbouring noise cells then join
// without a crease. 0.25 becomes 0.15625, while 0.5 stays 0.5.
double smooth(double t) { return t * t * (3 - 2 * t); }

// Blends the hashes of the four surrounding grid points, first along x, then along y. The result
// is a weighted mean, so it stays within the lattice's 0..1. Rounding with floor keeps the
// fractions in 0..1 even for negative coordinates.
double value_noise(double x, double y, uint32_t seed) {
    int32_t ix = int32_t(std::floor(x)), iy = int32_t(std::floor(y));
    double fx = smooth(x - ix), fy = smooth(y - iy);
    double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Three octaves, features about cell tiles across; 0..1.
double fractal(double x, double y, uint32_t seed, double cell) {
    // The weights add up to 1, which keeps the sum in 0..1 as the callers' thresholds expect. The
    // seed offsets give each octave a grid of its own, so that their patterns do not line up.
    return 0.55 * value_noise(x / cell, y / cell, seed) + 0.3 * value_noise(x * 2 / cell, y * 2 / cell, seed + 17) +
           0.15 * value_noise(x * 4 / cell, y * 4 / cell, seed + 31);
}

// -1..1 along one axis, for river courses and shore lines.
double wave(double t, uint32_t seed, double cell) { return 2 * fractal(t, 0.5, seed, cell) - 1; }

// A square map, stored row by row from the north. at() does not check its arguments, so a caller
// that may step over the edge asks inside() first.
struct Land {
    int32_t side;
    std::vector<uint8_t> px;
    std::vector<double> height;
    uint8_t& at(int32_t x, int32_t y) { return px[size_t(y * side + x)]; }
    int inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < side && y < side; }
};

// Gives every tile its first code, so it has to run before the other painters. Three separate
// noises decide height, woodland and the kind of grass; rock overrides the other two.
void paint_ground(Land& l, uint32_t seed, double rock_level) {
    double s = l.side;
    for (int32_t y = 0; y < l.side; y++)
        for (int32_t x = 0; x < l.side; x++) {
            // Hills scale with the map, about 46 tiles across at side 160, while woods and grass
            // patches keep the same size in tiles on small and large maps.
            double e = fractal(x, y, seed, s / 3.5);
            double m = fractal(x, y, seed + 1, 11);
            double g = fractal(x, y, seed + 2, 10);
            l.height[size_t(y * l.side + x)] = e;
            uint8_t p = g > 0.58 ? TEMPLATE_PLAIN_ALT : TEMPLATE_PLAIN;
            if (m > 0.63) p = TEMPLATE_TREE;
            else if (m > 0.58) p = TEMPLATE_SHRUB;
            // Shrub rings the rock in a band 0.04 deep: with a rock level of 0.71, heights above
            // 0.67 up to 0.71 turn to shrub unless a tree stands there.
            if (e > rock_level) p = TEMPLATE_ROCK;
            else if (e > rock_level - 0.04 && p != TEMPLATE_TREE) p = TEMPLATE_SHRUB;
            l.at(x, y) = p;
        }
}

void water(Land& l, int32_t x, int32_t y) {
    if (l.inside(x, y)) l.at(x, y) = TEMPLATE_WATER;
}

// A river from the north edge to the south edge (or to y_end), its banks
// cleared of rock.
void paint_river(Land& l, uint32_t seed, int32_t y_end) {
    double s = l.side;
    // Three tiles wide, four from side 100 and five from side 160.
    double width = 3 + (l.side >= 100) + (l.side >= 160);
    for (int32_t y = 0; y < y_end; y++) {
        // The wave lies in -1..1, so the middle of the river stays between 20% and 80% of the
        // map's width.
        double c = s * (0.5 + 0.3 * wave(y, seed + 5, s * 0.45));
        // The banks wander by up to 0.6 of a tile: at side 100 the half width runs from 1.4 to
        // 2.6.
        double half = width / 2 + 0.6 * wave(y, seed + 6, 7);
        for (int32_t x = 0; x < l.side; x++) {
            double d = std::fabs(x - c);
            if (d <= half) water(l, x, y);
            else if (d <= half + 2 && l.at(x, y) == TEMPLATE_ROCK) l.at(x, y) = TEMPLATE_PLAIN;
        }
    }
}

// Sea along one side (0 north, 1 east, 2 south, 3 west) with a ragged shore.
void paint_coast(Land& l, uint32_t seed, int32_t edge, double depth_share) {
    double s = l.side;
    for (int32_t t = 0; t < l.side; t++) {
        // The three waves together shift the shore by at most 0.175 of the side. With a share of
        // 0.2 and side 100 the sea is 2.5 to 37.5 tiles deep, so the outermost row is water all
        // along; a share below 0.175 could leave gaps there.
        double depth = s * (depth_share + 0.12 * wave(t, seed + 7, s * 0.35) + 0.04 * wave(t, seed + 8, 9) +
                            0.015 * wave(t, seed + 9, 3));
        for (int32_t d = 0; d < l.side; d++) {
            // t runs along the shore and d inland from the edge. For edge 1, d = 0 is the last
            // column and t is the row.
            int32_t x = edge == 1 ? l.side - 1 - d : edge == 3 ? d : t;
            int32_t y = edge == 0 ? d : edge == 2 ? l.side - 1 - d : t;
            if (d < depth) water(l, x, y);
            else if (d < depth + 2 && l.at(x, y) == TEMPLATE_ROCK) l.at(x, y) = TEMPLATE_PLAIN;
        }
    }
}

void paint_lakes(Land& l, uint32_t seed) {
    int32_t count = 2 + l.side / 60;
    for (int32_t i = 0; i < count; i++) {
        // One hash serves the whole lake: its lowest ten bits place the centre in x, the next ten
        // in y, and the eight above them set the radius, so the three do not share bits.
        uint32_t h = hash3(i, 99, seed);
        double r = l.side * (0.06 + 0.06 * ((h >> 20) & 0xFF) / 255.0);
        // Keeps the circle at least two tiles off the edges. With side 100 and radius 6 the
        // remainder is taken by 84, so the centre falls in 8..91. The side must be large enough to
        // leave a divisor above zero.
        double cx = r + 2 + (h & 0x3FF) % uint32_t(l.side - 2 * r - 4);
        double cy = r + 2 + ((h >> 10) & 0x3FF) % uint32_t(l.side - 2 * r - 4);
        for (int32_t y = 0; y < l.side; y++)
            for (int32_t x = 0; x < l.side; x++) {
                // Distance in radii, shifted by up to 0.25 of noise, puts the shore between 0.75
                // and 1.25 radii from the centre.
                double d = std::hypot(x - cx, y - cy) / r + 0.5 * (fractal(x, y, seed + 40 + i, 5) - 0.5);
                if (d < 1) water(l, x, y);
                else if (d < 1.3 && l.at(x, y) == TEMPLATE_ROCK) l.at(x, y) = TEMPLATE_SHRUB;
            }
    }
}

// Counts the four direct neighbours with the same code, 0 to 4. Counting the outside as equal
// keeps a river's mouth or a corner pond from looking thin: a lone water tile in a corner already
// scores 2.
int same_beside(Land& l, int32_t x, int32_t y, uint8_t p) {
    static constexpr int32_t dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    int n = 0;
    for (int i = 0; i < 4; i++) {
        int32_t nx = x + dx[i], ny = y + dy[i];
        n += l.inside(nx, ny) ? l.at(nx, ny) == p : 1;  // beyond the edge counts as more of the same
    }
    return n;
}

// Thin water and lone rocks make poor shores and blocks; two passes settle them.
void tidy(Land& l) {
    // Tiles change in place, so a removed tile counts at once for those visited after it; the
    // second pass catches those visited before it.
    for (int pass = 0; pass < 2; pass++)
        for (int32_t y = 0; y < l.side; y++)
            for (int32_t x = 0; x < l.side; x++) {
                uint8_t& p = l.at(x, y);
                if (p == TEMPLATE_WATER && same_beside(l, x, y, TEMPLATE_WATER) < 2) p = TEMPLATE_PLAIN;
                if (p == TEMPLATE_ROCK && same_beside(l, x, y, TEMPLATE_ROCK) == 0) p = TEMPLATE_SHRUB;
            }
}

// A road from the west edge eastwards, bending gently, ending before water or rock.
void paint_road(Land& l, uint32_t seed) {
    int32_t y = l.side / 2 + int32_t(l.side * 0.15 * wave(0, seed + 50, 5));
    std::vector<std::pair<int32_t, int32_t>> tiles;
    for (int32_t x = 0; x < l.side; x++) {
        int32_t want = l.side / 2 + int32_t(l.side * 0.2 * wave(x, seed + 50, l.side * 0.4));
        // The road moves at most one row per column. Taking both the old and the new row in that
        // column joins the step by its sides, with no diagonal gap.
        int32_t next = y + (want > y) - (want < y);
        for (int32_t row : {y, next}) {
            if (!l.inside(x, row)) continue;
            uint8_t p = l.at(x, row);
            // Leaves both loops at once but keeps the tiles gathered so far.
            if (p == TEMPLATE_WATER || p == TEMPLATE_ROCK) goto done;
            tiles.push_back({x, row});
        }
        y = next;
    }
done:
    // Nothing is painted until the length is known. A column adds two entries, even when both are
    // the same row, so a road stopped within its first four columns is dropped.
    if (tiles.size() < 8) return;
    for (auto [x, row] : tiles) l.at(x, row) = TEMPLATE_ROAD;
}

// The order matters: ground fills the map, water goes over it, tidy() settles shores and rocks,
// and the road comes last because it stops at the water and rock that remain.
Land grow(const Recipe& r, int32_t side) {
    Land l{side, std::vector<uint8_t>(size_t(side * side)), std::vector<double>(size_t(side * side))};
    paint_ground(l, r.seed, r.kind == "hills" ? 0.64 : 0.71);
    if (r.kind == "river") paint_river(l, r.seed, side);
    else if (r.kind == "coast") paint_coast(l, r.seed, int32_t(r.seed % 4), 0.2);
    else if (r.kind == "delta") {
        // The river runs the full height and into the southern sea; both write the same water
        // code, so they merge.
        paint_coast(l, r.seed, 2, 0.18);
        paint_river(l, r.seed, side);
    } else if (r.kind == "lakes") {
        paint_lakes(l, r.seed);
    }
    tidy(l);
    if (r.road) paint_road(l, r.seed);
    return l;
}

// Fails on a missing file, a line that does not parse, a number out of range, or a count of recipe
// lines other than MAP_TEMPLATE_COUNT.
int read_recipes(const KitPaths& paths, std::vector<Recipe>* out) {
    std::string text;
    if (!kit_read_text(paths, "templates/landscapes.txt", &text)) return 0;
    out->assign(MAP_TEMPLATE_COUNT, Recipe{"hills", 1, 0});
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int n = -1;
        Recipe r;
        if (!(fields >> n >> r.kind >> r.seed >> r.road) || n < 0 || n >= MAP_TEMPLATE_COUNT) return 0;
        (*out)[size_t(n)] = r;
        count++;
    }
    return count == MAP_TEMPLATE_COUNT;
}

// Colours that show the codes when the picture is opened in a paint program.
void palette(std::vector<uint8_t>& b) {
    struct Colour {
        uint8_t code, r, g, bl;
    };
    static constexpr Colour colours[] = {
        {TEMPLATE_PLAIN, 120, 170, 80}, {TEMPLATE_PLAIN_ALT, 150, 190, 90}, {TEMPLATE_WATER, 40, 90, 180},
        {TEMPLATE_ROAD, 150, 120, 80},  {TEMPLATE_SHRUB, 100, 130, 60},     {TEMPLATE_TREE, 30, 100, 40},
        {TEMPLATE_ROCK, 130, 130, 130},
    };
    for (const Colour& c : colours) {
        // Entries start after the 54 header bytes and are stored blue first. Codes not listed keep
        // the zeroed buffer's black.
        size_t at = 54 + size_t(c.code) * 4;
        b[at] = c.bl;
        b[at + 1] = c.g;
        b[at + 2] = c.r;
    }
}

}  // namespace

int kit_make_templates(const KitPaths& paths) {
    std::vector<Recipe> recipes;
    if (!read_recipes(paths, &recipes)) return 0;
    // Rows are stored without padding, which the format allows only for a width that is a multiple
    // of four.
    size_t pixels = size_t(MAP_TEMPLATE_WIDTH) * PICTURE_ROWS;
    std::vector<uint8_t> bmp(size_t(DATA_OFFSET) + pixels, 0);
    kit_bmp_header(bmp, MAP_TEMPLATE_WIDTH, PICTURE_ROWS, 8, DATA_OFFSET, 256);
    palette(bmp);
    for (int32_t n = 0; n < MAP_TEMPLATE_COUNT; n++) {
        int32_t side = map_templates[size_t(n)].map_width;
        Land l = grow(recipes[size_t(n)], side);
        const TemplateOrigin& o = map_template_origins[size_t(n)];
        for (int32_t y = 0; y < side; y++) {
            // The picture's top row is stored last, so each row of the land is copied separately
            // to its mirrored place. The origin plus the side must stay inside the picture, as the
            // copy does not check it.
            size_t row = size_t(PICTURE_ROWS - 1 - (o.y + y));  // bottom-up rows
            std::memcpy(&bmp[size_t(DATA_OFFSET) + row * MAP_TEMPLATE_WIDTH + size_t(o.x)], &l.px[size_t(y * side)],
                        size_t(side));
        }
    }
    return kit_write(paths, MAP_TEMPLATE_FILE, bmp.data(), bmp.size());
}
