// The empire map picture: an inland sea with its coasts, beaches, islands,
// hills and mountains, forests in the north and dry land in the south, and
// the paved roads between the cities of data/empire/sites.txt that go by
// land. The cities, routes and markers are objects drawn over it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art.h"
#include "datakit.h"
#include "empire_map.h"

namespace {

constexpr int W = KIT_EMPIRE_W, H = KIT_EMPIRE_H;

struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

uint16_t pack(Colour c) {
    auto ch = [](double v) { return std::clamp(int(v + 0.5), 0, 31); };
    int r = ch(c.r), g = ch(c.g), b = ch(c.b);
    uint16_t v = art_rgb(r, g, b);
    return v == ART_CLEAR ? uint16_t(v ^ 1) : v;
}

uint32_t grain_hash(int x, int y) {
    uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    return h ^ (h >> 12);
}

double grain(int x, int y) { return (grain_hash(x, y) & 255) / 255.0 - 0.5; }

// A soft blob noise for forests and fields, 0..1.
double patches(int x, int y, int period) {
    double fx = double(x) / period, fy = double(y) / period;
    int ix = int(fx), iy = int(fy);
    double tx = fx - ix, ty = fy - iy;
    auto v = [&](int a, int b) { return (grain_hash((ix + a) * 7919, (iy + b) * 104729) & 1023) / 1023.0; };
    double top = v(0, 0) + (v(1, 0) - v(0, 0)) * tx, bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

Colour sea_colour(int x, int y) {
    int d = kit_empire_coast_distance(x, y);
    Colour shallow{6, 20, 22}, mid{3, 12, 20}, deep{2, 7, 15};
    Colour c = d < 14 ? mix(shallow, mid, d / 14.0) : mix(mid, deep, (d - 14) / 80.0);
    // Long swells, a little sparkle.
    double swell = std::sin((x * 0.9 + y * 0.35) / 9.0 + std::sin(y / 37.0) * 2.0);
    c = mix(c, Colour{8, 16, 23}, swell > 0.97 ? 0.18 : 0);
    if (d <= 1) c = mix(c, Colour{24, 28, 29}, 0.75);  // surf on the shore
    c.b += grain(x, y) * 0.6;
    return c;
}

Colour land_colour(int x, int y) {
    int d = kit_empire_coast_distance(x, y);
    int relief = kit_empire_relief(x, y);
    // North is green, the far south dry.
    double south = std::clamp((y - 760) / 180.0 + (patches(x, y, 90) - 0.5) * 0.6, 0.0, 1.0);
    Colour grass{9, 17, 6}, dry{21, 18, 9}, desert{27, 23, 14};
    Colour c = mix(grass, dry, south * 1.4);
    if (south > 0.7) c = mix(c, desert, (south - 0.7) / 0.3);
    // Fields and meadows break up the plain.
    double field = patches(x, y, 23);
    c = mix(c, Colour{14, 18, 7}, field > 0.7 ? 0.45 : 0);
    // Forest in the north away from the shore.
    double forest = patches(x + 500, y, 31);
    if (south < 0.35 && forest > 0.62 && d > 6 && relief < 170) {
        c = mix(c, Colour{3, 9, 3}, 0.6);
        if ((grain_hash(x, y) & 7) == 0) c = Colour{2, 6, 2};
    }
    // Hills and mountains: rock, then snow in the north.
    if (relief > 90) c = mix(c, Colour{15, 13, 10}, (relief - 90) / 90.0);
    if (relief > 238 && y < 700) c = mix(c, Colour{29, 29, 30}, (relief - 238) / 17.0);
    // Light from the north-west on the slopes.
    double slope = kit_empire_relief(x - 2, y - 2) - kit_empire_relief(x + 2, y + 2);
    double light = std::clamp(slope / 40.0, -0.5, 0.5);
    c = mix(c, light > 0 ? Colour{31, 30, 26} : Colour{0, 0, 0}, std::fabs(light) * 0.7);
    if (d <= 3) c = mix(c, Colour{27, 25, 17}, 1.0 - d / 4.0);  // beach
    c.r += grain(x, y) * 0.8;
    c.g += grain(x + 1, y) * 0.8;
    return c;
}

std::vector<KitSite> read_sites() {
    std::vector<KitSite> sites;
    std::string text;
    KitPaths paths{kit_data_dir, kit_data_dir};
    if (!kit_data_dir || !kit_read_text(paths, "empire/sites.txt", &text) || !kit_empire_parse_sites(text, &sites))
        return {};
    kit_empire_place_sites(&sites);
    return sites;
}

void stamp(std::vector<uint16_t>& px, int cx, int cy, int r, uint16_t c) {
    for (int y = -r; y <= r; y++)
        for (int x = -r; x <= r; x++) {
            int px_x = cx + x, px_y = cy + y;
            if (x * x + y * y > r * r || px_x < 0 || px_y < 0 || px_x >= W || px_y >= H) continue;
            if (!kit_empire_land(px_x, px_y)) continue;
            px[size_t(px_y) * W + px_x] = c;
        }
}

// Roads: a dark verge and a pale paved middle along each land way.
void draw_roads(std::vector<uint16_t>& px, const std::vector<KitSite>& sites) {
    std::set<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> pairs;  // home, partner
    int n = int(sites.size());
    for (int e = 0; e < 40; e++) {
        int home = kit_empire_home_site(e, n);
        for (int k = 1; k <= kit_empire_trade_count(e); k++) {
            int other = kit_empire_partner_site(e, k, n);
            if (seen.insert({std::min(home, other), std::max(home, other)}).second) pairs.push_back({home, other});
        }
    }
    std::vector<std::vector<KitPoint>> ways;
    for (auto [a, b] : pairs) {
        const KitSite& to = sites[size_t(b)];
        bool sea = false;
        std::vector<KitPoint> way = kit_empire_route({sites[size_t(a)].x, sites[size_t(a)].y}, to, &sea);
        if (!sea) ways.push_back(way);
    }
    for (int pass = 0; pass < 2; pass++) {
        uint16_t c = pass ? pack({25, 21, 14}) : pack({9, 7, 4});
        for (const auto& way : ways)
            for (size_t i = 1; i < way.size(); i++) {
                int steps = std::max(std::abs(way[i].x - way[i - 1].x), std::abs(way[i].y - way[i - 1].y));
                for (int s = 0; s <= steps; s++) {
                    int x = way[i - 1].x + (way[i].x - way[i - 1].x) * s / std::max(steps, 1);
                    int y = way[i - 1].y + (way[i].y - way[i - 1].y) * s / std::max(steps, 1);
                    stamp(px, x, y, pass ? 1 : 2, c);
                }
            }
    }
    // The towns themselves sit on a patch of cleared land.
    for (const KitSite& s : sites) stamp(px, s.x, s.y, 9, pack({20, 18, 10}));
}

const std::vector<uint16_t>& picture() {
    static std::vector<uint16_t> px;
    if (!px.empty()) return px;
    px.resize(size_t(W) * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            px[size_t(y) * W + x] = pack(kit_empire_land(x, y) ? land_colour(x, y) : sea_colour(x, y));
    draw_roads(px, read_sites());
    return px;
}

}  // namespace

void art_empire_marks(ArtImage& image);

void art_empire_map(ArtImage& image) {
    if (image.index > 0) return art_empire_marks(image);
    if (image.width != W || image.width != W || image.height != H) return;
    image.pixels = picture();
}
