/*
 * Computes the land, coast distance and relief of the empire picture from fixed formulas, and
 * finds ways between city sites over them. The first query through geo() builds the three pixel
 * maps, and later queries only read them; the way search samples them on a coarser grid of 8-pixel
 * cells. Nothing is random, so the same sites give the same coasts and roads to whoever asks.
 * Sites are parsed, then placed near the coast, and only then joined by ways, which start from the
 * final positions.
 */
#include "empire_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <queue>
#include <sstream>

namespace {

constexpr int W = KIT_EMPIRE_W, H = KIT_EMPIRE_H;
constexpr int CELL = 8;  // grid of the way search
constexpr int GW = W / CELL, GH = H / CELL;

uint32_t hash(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Smooth value noise in -1..1 with cells of `period` pixels.
double value_noise(double x, double y, int period, int seed) {
    double fx = x / period, fy = y / period;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto v = [&](int a, int b) { return (hash(ix + a, iy + b, seed) & 0xFFFF) / 32767.5 - 1.0; };
    double top = v(0, 0) + (v(1, 0) - v(0, 0)) * tx;
    double bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

double fractal(double x, double y, int seed) {
    double sum = 0, amp = 1, total = 0;
    // Six octaves, from 160 down to 5 pixels, each 0.55 as strong as the one before. Adding the
    // period to the seed gives each its own lattice, and dividing by the summed strengths keeps
    // the result in -1..1.
    for (int period = 160; period >= 5; period /= 2) {
        sum += amp * value_noise(x, y, period, seed + period);
        total += amp;
        amp *= 0.55;
    }
    return sum / total;
}

struct Ellipse {
    double cx, cy, rx, ry, angle;
};

// Land shapes: a northern shore, an African shore, peninsulas and islands of
// an inland sea. Each gives roughly the pixel distance inside its edge.
const Ellipse shapes[] = {
    {230, 430, 240, 170, 0},      // the western peninsula
    {985, 470, 62, 230, -0.55},   // the long peninsula in the middle
    {1075, 700, 58, 30, 0.2},     // its island
    {1420, 430, 85, 150, 0.15},   // the eastern peninsula
    {1720, 350, 270, 105, -0.05}, // the eastern land bridge
    {700, 560, 52, 30, 0.4},      // islands
    {1250, 640, 78, 24, -0.2},
    {1620, 560, 62, 22, 0.1},
    {470, 610, 34, 44, 0},
    {1510, 665, 26, 16, 0},
    {830, 640, 22, 40, 0.3},
};

// Positive means land. The largest value among shores and ellipses wins, so overlapping shapes
// merge; the noise then shifts that value by at most 38. An island with a smaller radius of 22 can
// therefore lose even its centre.
double landness(int x, int y) {
    double best = (300 + 70 * std::sin(x / 160.0) + 35 * std::sin(x / 61.0 + 1.3)) - y;
    best = std::max(best, y - (800 + 50 * std::sin(x / 190.0 + 2) + 30 * std::sin(x / 57.0)));
    best = std::max(best, x - (1890 - 40 * std::sin(y / 90.0)));
    for (const Ellipse& e : shapes) {
        double dx = x - e.cx, dy = y - e.cy;
        double c = std::cos(e.angle), s = std::sin(e.angle);
        double u = (dx * c + dy * s) / e.rx, v = (-dx * s + dy * c) / e.ry;
        best = std::max(best, (1 - std::sqrt(u * u + v * v)) * std::min(e.rx, e.ry));
    }
    return best + 38 * fractal(x, y, 7);
}

struct Geography {
    std::vector<uint8_t> land, distance, relief;
    Geography() : land(size_t(W) * H), distance(size_t(W) * H), relief(size_t(W) * H) {
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) land[size_t(y) * W + x] = landness(x, y) > 0;
        // Chamfer distance to the other kind, both ways, in thirds of a pixel.
        std::vector<int> d(size_t(W) * H);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                size_t i = size_t(y) * W + x;
                bool edge = false;
                // Both pixels of a land and sea pair become 0, so one map serves roads and ships.
                // Neighbours outside the picture are skipped, so its border is no coast.
                for (int k = 0; k < 4 && !edge; k++) {
                    int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                    if (nx >= 0 && ny >= 0 && nx < W && ny < H) edge = land[size_t(ny) * W + nx] != land[i];
                }
                d[i] = edge ? 0 : 1 << 20;
            }
        auto relax = [&](int x, int y, int dx, int dy, int cost) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= W || ny >= H) return;
            size_t i = size_t(y) * W + x, j = size_t(ny) * W + nx;
            if (d[j] + cost < d[i]) d[i] = d[j] + cost;
        };
        // This pass carries distances down from pixels already visited, the next one back up; each
        // must scan in its own direction for a value to travel further than one pixel. A pixel two
        // across and one down from the coast gets 3 + 4 = 7, stored as 7 / 3 = 2.
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                relax(x, y, -1, 0, 3), relax(x, y, 0, -1, 3), relax(x, y, -1, -1, 4), relax(x, y, 1, -1, 4);
            }
        for (int y = H - 1; y >= 0; y--)
            for (int x = W - 1; x >= 0; x--) {
                relax(x, y, 1, 0, 3), relax(x, y, 0, 1, 3), relax(x, y, 1, 1, 4), relax(x, y, -1, 1, 4);
            }
        for (size_t i = 0; i < d.size(); i++) distance[i] = uint8_t(std::min(255, d[i] / 3));
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                size_t i = size_t(y) * W + x;
                if (!land[i]) continue;
                // Ridges lie where the noise crosses zero, and the fifth power narrows them. On a
                // ridge 35 pixels inland the height is 255 * 0.5 * 1.1 = 140; from 70 pixels on,
                // 280 is clamped to 255.
                double ridge = 1 - std::fabs(fractal(x * 0.7, y * 0.7, 21));
                double rise = std::min(1.0, distance[i] / 70.0);
                relief[i] = uint8_t(std::clamp(255 * rise * std::pow(ridge, 5.0) * 1.1, 0.0, 255.0));
            }
    }
};

// The Geography constructor must not call kit_empire_land or the other pixel queries: they would
// come back here while g is still being built.
const Geography& geo() {
    static const Geography g;
    return g;
}

// The centre pixel decides for the whole cell: column 10 is judged at x = 84. The bounds test must
// come first, because points outside count as sea and ships would be led past the end of the grid
// arrays.
bool passable(int cx, int cy, bool by_sea) {
    if (cx < 0 || cy < 0 || cx >= GW || cy >= GH) return false;
    int x = cx * CELL + CELL / 2, y = cy * CELL + CELL / 2;
    if (by_sea) return !kit_empire_land(x, y) && kit_empire_coast_distance(x, y) >= 4;
    return kit_empire_land(x, y) && kit_empire_coast_distance(x, y) >= 2;
}

// The passable cell nearest to a point, within 6 cells; -1 when none.
int nearest_cell(KitPoint p, bool by_sea) {
    int px = p.x / CELL, py = p.y / CELL;
    int best = -1, best_d = 1 << 30;
    // A placed site stands on land, so a sea way has to look around it for water.
    for (int dy = -6; dy <= 6; dy++)
        for (int dx = -6; dx <= 6; dx++) {
            if (!passable(px + dx, py + dy, by_sea)) continue;
            int d = dx * dx + dy * dy;
            if (d < best_d) best_d = d, best = (py + dy) * GW + px + dx;
        }
    return best;
}

}  // namespace

std::vector<KitPoint> kit_empire_straight(KitPoint a, KitPoint b) {
    std::vector<KitPoint> out;
    // At least one step, so equal ends give that point twice instead of a division by zero. From
    // (0, 0) to (80, 20) there are 10 steps and 11 points.
    int n = std::max(1, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / CELL);
    for (int k = 0; k <= n; k++) out.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
    return out;
}

// Lines that do not start with city are skipped, but a city line with a missing or unreadable
// leading field fails the whole text. Sites are appended to what the vector already holds.
bool kit_empire_parse_sites(const std::string& text, std::vector<KitSite>* sites) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word) || word != "city") continue;
        KitSite s;
        std::string way;
        if (!(ls >> s.name >> s.x >> s.y >> way >> s.cost)) return false;
        s.sea = way == "sea";
        std::vector<int>* list = nullptr;
        while (ls >> word) {
            if (word == "sells") list = &s.sells;
            else if (word == "buys") list = &s.buys;
            else if (list) {
                int r = std::atoi(word.c_str());
                if (r) list->push_back(r);
            }
        }
        sites->push_back(s);
    }
    return sites->size() >= 8;
}

bool kit_empire_land(int x, int y) {
    if (x < 0 || y < 0 || x >= W || y >= H) return false;
    return geo().land[size_t(y) * W + x];
}

int kit_empire_coast_distance(int x, int y) {
    x = std::clamp(x, 0, W - 1);
    y = std::clamp(y, 0, H - 1);
    return geo().distance[size_t(y) * W + x];
}

int kit_empire_relief(int x, int y) {
    x = std::clamp(x, 0, W - 1);
    y = std::clamp(y, 0, H - 1);
    return geo().relief[size_t(y) * W + x];
}

void kit_empire_place_sites(std::vector<KitSite>* sites) {
    for (KitSite& s : *sites) {
        int best_d = 1 << 30, bx = s.x, by = s.y;
        for (int dy = -300; dy <= 300; dy += 2)
            for (int dx = -300; dx <= 300; dx += 2) {
                int x = s.x + dx, y = s.y + dy;
                if (x < 40 || y < 40 || x >= W - 40 || y >= H - 40 || !kit_empire_land(x, y)) continue;
                int c = kit_empire_coast_distance(x, y);
                // The band 5..9 lies close to the water yet deep enough for passable to accept it
                // as road. A site with no such pixel in its search square stays where it was.
                if (c < 5 || c > 9) continue;
                int d = dx * dx + dy * dy;
                if (d < best_d) best_d = d, bx = x, by = y;
            }
        s.x = bx;
        s.y = by;
    }
}

namespace {

constexpr int MOST_TRADE = 5;  // the largest of kit_empire_trade_count
constexpr int THREATENED_OFFSET = 2;

}  // namespace

int kit_empire_home_site(int empire, int site_count) { return empire % site_count; }
int kit_empire_trade_count(int empire) { return 2 + empire % 4; }
int kit_empire_threatened_site(int empire, int site_count) { return (empire + THREATENED_OFFSET) % site_count; }

// Works on offsets from home, so one step serves all empires. With 9 sites, step 1 meets the
// threatened offset 2 at k = 2, and steps 2, 4 and 5 meet it too; step 7 visits 7, 5, 3, 1, 8, 6,
// 4 and is returned. With 8 sites the seven partners would fill all the others, the threatened one
// included, so the result is 0 and kit_make_empire stops.
int kit_empire_partner_step(int site_count) {
    // A step coprime with the count keeps the first count - 1 steps on distinct
    // sites other than home; the trade cities and the two Roman cities must
    // also miss the threatened city's site.
    for (int step = 1; step < site_count; step++) {
        if (std::gcd(step, site_count) != 1) continue;
        bool clear = MOST_TRADE + 2 < site_count;
        for (int k = 1; k <= MOST_TRADE + 2 && clear; k++) clear = step * k % site_count != THREATENED_OFFSET;
        if (clear) return step;
    }
    return 0;
}

int kit_empire_partner_site(int empire, int k, int site_count) {
    return (empire + k * kit_empire_partner_step(site_count)) % site_count;
}

std::vector<KitPoint> kit_empire_way(KitPoint a, KitPoint b, bool by_sea) {
    int from = nearest_cell(a, by_sea), to = nearest_cell(b, by_sea);
    if (from < 0 || to < 0) return {};
    // Cheapest cells from the goal; land ways keep to the valleys.
    std::vector<int> cost(size_t(GW) * GH, 1 << 30), next(size_t(GW) * GH, -1);
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    // Searching from the goal leaves next pointing towards it, so the walk from the start gives
    // points in the order a to b without reversing.
    cost[size_t(to)] = 0;
    open.push({0, to});
    while (!open.empty()) {
        auto [c, cell] = open.top();
        open.pop();
        // A cheaper path pushes a second entry for the same cell; the outdated one is dropped
        // here.
        if (c != cost[size_t(cell)]) continue;
        if (cell == from) break;
        int cx = cell % GW, cy = cell / GW;
        for (int k = 0; k < 8; k++) {
            static const int dxs[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dys[8] = {0, 0, 1, -1, 1, -1, 1, -1};
            int nx = cx + dxs[k], ny = cy + dys[k];
            if (!passable(nx, ny, by_sea)) continue;
            // 10 and 14 stand for 1 and the square root of 2. Relief adds up to 255 / 12 = 21, so
            // a straight step onto a peak costs 31, about three on flat ground; the 6 near the
            // coast draws ships to open water.
            int step = k < 4 ? 10 : 14;
            if (!by_sea) step += kit_empire_relief(nx * CELL + 4, ny * CELL + 4) / 12;
            else if (kit_empire_coast_distance(nx * CELL + 4, ny * CELL + 4) < 10) step += 6;
            int n = ny * GW + nx;
            if (c + step < cost[size_t(n)]) {
                cost[size_t(n)] = c + step;
                next[size_t(n)] = cell;
                open.push({c + step, n});
            }
        }
    }
    if (cost[size_t(from)] >= 1 << 30) return {};
    std::vector<KitPoint> cells;
    cells.push_back(a);
    for (int cell = from; cell >= 0; cell = next[size_t(cell)])
        cells.push_back({(cell % GW) * CELL + CELL / 2, (cell / GW) * CELL + CELL / 2});
    cells.push_back(b);
    // Smooth the steps of the grid into a curve, keeping both ends.
    std::vector<KitPoint> out = cells;
    // Each pass reads only the previous pass's points. With x values 0, 8, 8 the middle becomes (0
    // + 16 + 8) / 4 = 6.
    for (int pass = 0; pass < 3; pass++) {
        std::vector<KitPoint> s = out;
        for (size_t i = 1; i + 1 < out.size(); i++)
            s[i] = {(out[i - 1].x + 2 * out[i].x + out[i + 1].x) / 4, (out[i - 1].y + 2 * out[i].y + out[i + 1].y) / 4};
        out = s;
    }
    return out;
}

double kit_empire_way_length(const std::vector<KitPoint>& way) {
    double total = 0;
    for (size_t i = 1; i < way.size(); i++) total += std::hypot(way[i].x - way[i - 1].x, way[i].y - way[i - 1].y);
    return total;
}

std::vector<KitPoint> kit_empire_route(KitPoint home, const KitSite& site, bool* by_sea) {
    KitPoint to{site.x, site.y};
    std::vector<KitPoint> way, sea = kit_empire_way(home, to, true);
    // The sea way is searched even for a site that wants a road, for the comparison below: 900
    // pixels by land against 500 by sea is 1.8 times and goes by ship, while 700 stays a road.
    if (!site.sea) way = kit_empire_way(home, to, false);
    // A road round a whole sea would take more route pieces than an empire
    // holds objects; ships go the short way.
    if (!way.empty() && !sea.empty() && kit_empire_way_length(way) > 1.5 * kit_empire_way_length(sea)) way.clear();
    *by_sea = way.empty();
    // by_sea must be set before the sea way is copied in, and so the straight fallback is reported
    // as sea too.
    if (way.empty()) way = sea;
    if (way.empty()) way = kit_empire_straight(home, to);
    return way;
}
