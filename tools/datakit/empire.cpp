// The shipped empire file zv.emp: 40 synthetic empires laid out on the empire
// picture from the sites in data/empire/sites.txt. Runs after the graphics step,
// whose index gives the empire groups' first images and sizes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "empire_map.h"
#include "graphics/image_groups.h"
#include "scenario/empire.h"
#include "scenario/trade.h"

namespace {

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

struct Builder {
    std::array<EmpireObject, EMPIRE_OBJECT_COUNT> objects{};
    int count = 0;
    const KitImages* images;

    // An object whose image is centred on (cx, cy).
    EmpireObject* add(uint8_t kind, int cx, int cy, int group) {
        if (count >= EMPIRE_OBJECT_COUNT - 1) return nullptr;
        EmpireObject& o = objects[size_t(count++)];
        o.kind = kind;
        o.in_use = 2;
        o.image_id = o.second_image_id = int16_t(images->start(group));
        images->size(o.image_id, &o.width, &o.height);
        o.x = o.second_x = int16_t(cx - o.width / 2);
        o.y = o.second_y = int16_t(cy - o.height / 2);
        return &o;
    }

    int city(const KitSite& s, uint8_t type, int route) {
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
        if (type == EMPIRE_CITY_TRADE) {
            for (size_t k = 0; k < s.sells.size() && k < EMPIRE_SELL_SLOTS; k++)
                o->sell_list[k] = uint8_t(s.sells[k]);
        }
        if (type == EMPIRE_CITY_HOME) {
            // The home city's list is what the province's land yields: the
            // trade rules look there for a farm's or a pit's raw material,
            // so a workshop good a site sells stands for its raw material.
            size_t n = 0;
            for (int r : s.sells) {
                const int raw = trade_raw_material_of(r);
                if (std::find(o->sell_list, o->sell_list + n, uint8_t(raw)) == o->sell_list + n && n < EMPIRE_SELL_SLOTS)
                    o->sell_list[n++] = uint8_t(raw);
            }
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

    // Calls each(x, y) every `gap` pixels along a way, leaving out both ends.
    template <typename Each>
    static void along(const std::vector<KitPoint>& way, int gap, int end_gap, Each each) {
        double run = 0, total = kit_empire_way_length(way);
        double next = end_gap;
        for (size_t i = 1; i < way.size(); i++) {
            double dx = way[i].x - way[i - 1].x, dy = way[i].y - way[i - 1].y, len = std::hypot(dx, dy);
            while (len > 0 && next <= run + len && next <= total - end_gap) {
                double t = (next - run) / len;
                each(int(way[i - 1].x + dx * t), int(way[i - 1].y + dy * t));
                next += gap;
            }
            run += len;
        }
    }
};

void make_empire(const std::vector<KitSite>& sites, const KitImages& images, int n,
                 EmpireObject* out, EmpireHeaderEntry* header) {
    Builder b;
    b.images = &images;
    int ns = int(sites.size());
    const KitSite& home = sites[size_t(kit_empire_home_site(n, ns))];
    b.city(home, EMPIRE_CITY_HOME, 0);
    int trade = kit_empire_trade_count(n);
    for (int k = 1; k <= trade; k++) {
        const KitSite& s = sites[size_t(kit_empire_partner_site(n, k, ns))];
        int city = b.city(s, EMPIRE_CITY_TRADE, k);
        bool sea = false;
        std::vector<KitPoint> way = kit_empire_route({home.x, home.y}, s, &sea);
        Builder::along(way, 40, 26, [&](int x, int y) {
            EmpireObject* p = b.add(sea ? EMPIRE_OBJECT_SEA_ROUTE : EMPIRE_OBJECT_LAND_ROUTE, x, y,
                                    sea ? IMAGE_GROUP_EMPIRE_SEA_ROUTE : IMAGE_GROUP_EMPIRE_LAND_ROUTE);
            if (!p) return;
            p->route_id = uint8_t(k);
            p->route_city = uint8_t(city);
            p->city_name_id = uint8_t(s.name);
        });
    }
    for (int k = trade + 1; k <= trade + 2; k++)
        b.city(sites[size_t(kit_empire_partner_site(n, k, ns))], EMPIRE_CITY_ROMAN, 0);
    const KitSite& foe = sites[size_t(kit_empire_threatened_site(n, ns))];
    // A Roman city under threat, for the distant battles a scenario schedules.
    b.city(foe, EMPIRE_CITY_THREATENED, 0);
    // Two invasion paths of seven landing points, by sea from the far corners.
    for (int g = 0; g < 2; g++) {
        KitPoint from = g ? KitPoint{1860, 140} : KitPoint{160, 860};
        while (kit_empire_land(from.x, from.y) && from.y > 0 && from.y < KIT_EMPIRE_H)
            from.y += g ? 20 : -20;
        std::vector<KitPoint> way = kit_empire_way(from, {home.x, home.y}, true);
        if (way.empty()) way = kit_empire_straight(from, {home.x, home.y});
        for (int k = 1; k <= 7; k++) {
            const KitPoint& p = way[way.size() * size_t(k) / 8];
            EmpireObject* o = b.add(EMPIRE_OBJECT_LANDING_POINT, p.x, p.y, IMAGE_GROUP_EMPIRE_LANDING_POINT);
            if (o) {
                o->landing_group = uint8_t(g + 1);  // groups count from 1
                o->landing_number = uint8_t(k);
            }
        }
    }
    // Distant battle: the legions march out from the home city and meet the
    // enemy coming down from the threatened city's side half way.
    std::vector<KitPoint> battle = kit_empire_way({home.x, home.y}, {foe.x, foe.y}, false);
    if (battle.empty()) battle = kit_empire_straight({home.x, home.y}, {foe.x, foe.y});
    // Six markers a side: a battle is only fought on paths of five or more.
    for (int k = 1; k <= 6; k++) {
        const KitPoint& l = battle[battle.size() * size_t(k) / 14];
        const KitPoint& e = battle[battle.size() - 1 - battle.size() * size_t(k) / 14];
        if (EmpireObject* o = b.add(EMPIRE_OBJECT_LEGION_MARKER, l.x, l.y, IMAGE_GROUP_EMPIRE_LEGION_MARKER))
            o->marker_number = uint8_t(k);
        if (EmpireObject* o = b.add(EMPIRE_OBJECT_ENEMY_MARKER, e.x, e.y, IMAGE_GROUP_EMPIRE_ENEMY_MARKER))
            o->marker_number = uint8_t(k);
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
    std::vector<KitSite> sites;
    if (!kit_empire_parse_sites(text, &sites) || !kit_empire_partner_step(int(sites.size()))) return 0;
    kit_empire_place_sites(&sites);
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
