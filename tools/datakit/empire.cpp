// The shipped empire file zv.emp: 40 synthetic empires laid out on the empire
// picture from the sites in data/empire/sites.txt. Runs after the graphics step,
// whose index gives the empire groups' first images and sizes.
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "graphics/image_groups.h"
#include "scenario/empire.h"

namespace {

struct Site {
    int name = 0, x = 0, y = 0, cost = 0;
    bool sea = false;
    std::vector<int> sells, buys;
};

// First image of each group and the size of an image, from the kit's index when
// the graphics step wrote one; otherwise ids stay 0 and the editor assigns them.
struct KitImages {
    std::vector<uint8_t> kpx;
    int start(int group) const {
        size_t off = 80 + 2 * size_t(group);
        if (kpx.size() < off + 2) return 0;
        return int16_t(kpx[off] | kpx[off + 1] << 8);
    }
    void size(int id, int16_t* w, int16_t* h) const {
        size_t off = 20680 + 64 * size_t(id) + 20;
        *w = *h = 0;
        if (id <= 0 || kpx.size() < off + 4) return;
        *w = int16_t(kpx[off] | kpx[off + 1] << 8);
        *h = int16_t(kpx[off + 2] | kpx[off + 3] << 8);
    }
};

bool parse_sites(const std::string& text, std::vector<Site>* sites) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word) || word != "city") continue;
        Site s;
        std::string way;
        if (!(ls >> s.name >> s.x >> s.y >> way >> s.cost)) return false;
        s.sea = way == "sea";
        std::vector<int>* list = nullptr;
        while (ls >> word) {
            if (word == "sells") list = &s.sells;
            else if (word == "buys") list = &s.buys;
            else if (list) {
                int r = std::stoi(word);
                if (r) list->push_back(r);
            }
        }
        sites->push_back(s);
    }
    return sites->size() >= 8;
}

struct Builder {
    std::array<EmpireObject, EMPIRE_OBJECT_COUNT> objects{};
    int count = 0;
    const KitImages* images;

    EmpireObject* add(uint8_t kind, int x, int y, int group) {
        if (count >= EMPIRE_OBJECT_COUNT - 1) return nullptr;
        EmpireObject& o = objects[count++];
        o.kind = kind;
        o.in_use = 2;
        o.x = o.second_x = int16_t(x);
        o.y = o.second_y = int16_t(y);
        o.image_id = o.second_image_id = int16_t(images->start(group));
        images->size(o.image_id, &o.width, &o.height);
        return &o;
    }

    int city(const Site& s, uint8_t type, int route) {
        static const int groups[EMPIRE_CITY_TYPE_COUNT] = {
            IMAGE_GROUP_EMPIRE_ROMAN_CITY, IMAGE_GROUP_EMPIRE_HOME_CITY, IMAGE_GROUP_EMPIRE_TRADE_CITY,
            IMAGE_GROUP_EMPIRE_ROMAN_CITY, IMAGE_GROUP_EMPIRE_FOREIGN_CITY, IMAGE_GROUP_EMPIRE_ROMAN_CITY,
            IMAGE_GROUP_EMPIRE_FOREIGN_CITY};
        int index = count;
        EmpireObject* o = add(EMPIRE_OBJECT_CITY, s.x, s.y, groups[type]);
        if (!o) return -1;
        o->city_type = type;
        o->city_name_id = uint8_t(s.name);
        o->route_id = uint8_t(route);
        o->route_cost = int16_t(type == EMPIRE_CITY_TRADE ? s.cost : 0);
        if (type == EMPIRE_CITY_HOME || type == EMPIRE_CITY_TRADE) {
            for (size_t k = 0; k < s.sells.size() && k < EMPIRE_SELL_SLOTS; k++)
                o->sell_list[k] = uint8_t(s.sells[k]);
        }
        if (type == EMPIRE_CITY_TRADE) {
            for (size_t k = 0; k < s.buys.size() && k < EMPIRE_BUY_SLOTS; k++)
                o->buy_list[k] = uint8_t(s.buys[k]);
            // Sold goods at the middle yearly level, bought goods at the lowest.
            for (int r : s.sells) o->trade_mask_25 = int16_t(o->trade_mask_25 | 1 << r);
            for (int r : s.buys) o->trade_mask_15 = int16_t(o->trade_mask_15 | 1 << r);
        }
        return index;
    }

    // Pieces every 48 pixels on the straight line between two points.
    template <typename Each>
    void line(int x0, int y0, int x1, int y1, Each each) {
        int dx = x1 - x0, dy = y1 - y0;
        int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        int steps = (adx > ady ? adx : ady) / 48;
        for (int k = 1; k < steps; k++) each(x0 + dx * k / steps, y0 + dy * k / steps, k);
    }
};

void make_empire(const std::vector<Site>& sites, const KitImages& images, int n,
                 EmpireObject* out, EmpireHeaderEntry* header) {
    Builder b;
    b.images = &images;
    int ns = int(sites.size());
    const Site& home = sites[n % ns];
    b.city(home, EMPIRE_CITY_HOME, 0);
    int trade = 2 + n % 4;
    for (int k = 1; k <= trade; k++) {
        const Site& s = sites[(n + k * 3) % ns];
        int city = b.city(s, EMPIRE_CITY_TRADE, k);
        b.line(home.x, home.y, s.x, s.y, [&](int x, int y, int) {
            EmpireObject* p = b.add(s.sea ? EMPIRE_OBJECT_SEA_ROUTE : EMPIRE_OBJECT_LAND_ROUTE, x, y,
                                    s.sea ? IMAGE_GROUP_EMPIRE_SEA_ROUTE : IMAGE_GROUP_EMPIRE_LAND_ROUTE);
            if (!p) return;
            p->route_id = uint8_t(k);
            p->route_city = uint8_t(city);
            p->city_name_id = uint8_t(s.name);
        });
    }
    for (int k = trade + 1; k <= trade + 2; k++) b.city(sites[(n + k * 3) % ns], EMPIRE_CITY_ROMAN, 0);
    const Site& foe = sites[(n + 2) % ns];
    b.city(foe, EMPIRE_CITY_FOREIGN, 0);
    // Two invasion paths of seven landing points toward the home city.
    for (int g = 0; g < 2; g++) {
        int sx = g ? EMPIRE_WIDTH - 120 : 120, sy = g ? 120 : EMPIRE_HEIGHT - 120;
        for (int k = 1; k <= 7; k++) {
            EmpireObject* p = b.add(EMPIRE_OBJECT_LANDING_POINT, sx + (home.x - sx) * k / 8,
                                    sy + (home.y - sy) * k / 8, IMAGE_GROUP_EMPIRE_LANDING_POINT);
            if (p) {
                p->landing_group = uint8_t(g);
                p->landing_number = uint8_t(k);
            }
        }
    }
    // Distant battle: the legion marches from the home city, the enemy from the foe.
    int mx = (home.x + foe.x) / 2, my = (home.y + foe.y) / 2;
    for (int k = 1; k <= 4; k++) {
        EmpireObject* l = b.add(EMPIRE_OBJECT_LEGION_MARKER, home.x + (mx - home.x) * k / 5,
                                home.y + (my - home.y) * k / 5, IMAGE_GROUP_EMPIRE_LEGION_MARKER);
        if (l) l->marker_number = uint8_t(k);
        EmpireObject* e = b.add(EMPIRE_OBJECT_ENEMY_MARKER, foe.x + (mx - foe.x) * k / 5,
                                foe.y + (my - foe.y) * k / 5, IMAGE_GROUP_EMPIRE_ENEMY_MARKER);
        if (e) e->marker_number = uint8_t(k);
    }
    std::memcpy(out, b.objects.data(), EMPIRE_BLOCK_BYTES);
    // Open the window centred on the home city.
    header->scroll_x = int16_t(home.x > 320 ? home.x - 320 : 0);
    header->scroll_y = int16_t(home.y > 200 ? home.y - 200 : 0);
}

}  // namespace

int kit_make_empire(const KitPaths& paths) {
    std::string text;
    if (!kit_read_text(paths, "empire/sites.txt", &text)) return 0;
    std::vector<Site> sites;
    if (!parse_sites(text, &sites)) return 0;
    KitImages images;
    std::string kpx;
    {
        KitPaths in{paths.kit, paths.kit};
        if (kit_read_text(in, "zvmap.kpx", &kpx)) images.kpx.assign(kpx.begin(), kpx.end());
    }
    std::vector<uint8_t> file(EMPIRE_FILE_BYTES, 0);
    for (int n = 0; n < EMPIRE_COUNT; n++) {
        make_empire(sites, images, n,
                    reinterpret_cast<EmpireObject*>(file.data() + EMPIRE_HEADER_BYTES +
                                                    EMPIRE_BLOCK_BYTES * n),
                    reinterpret_cast<EmpireHeaderEntry*>(file.data()) + n);
    }
    return kit_write(paths, EMPIRE_FILE, file.data(), file.size()) &&
           kit_write(paths, EMPIRE_WORKING_FILE, file.data(), file.size());
}
