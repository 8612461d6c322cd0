// The geography of the kit's empire picture, shared by the picture (drawn by
// the graphics step) and the empire file (written by the empire step): the
// land and sea of the 2000 x 1000 picture, the city sites of
// data/empire/sites.txt moved onto the nearest coast, and the ways between
// sites by land (the roads of the picture) and by sea.
#pragma once
#include <string>
#include <vector>

struct KitSite {
    int name = 0, x = 0, y = 0, cost = 0;
    bool sea = false;
    std::vector<int> sells, buys;
};

struct KitPoint {
    int x, y;
};

inline constexpr int KIT_EMPIRE_W = 2000;
inline constexpr int KIT_EMPIRE_H = 1000;

// Reads the sites; false when the text holds fewer than eight.
bool kit_empire_parse_sites(const std::string& text, std::vector<KitSite>* sites);
// Land (true) or sea at a pixel of the picture; outside counts as sea.
bool kit_empire_land(int x, int y);
// Pixels from the pixel to the nearest pixel of the other kind (0 on the coast
// line itself), capped at 255.
int kit_empire_coast_distance(int x, int y);
// Height of the land for shading: 0 on the coast, up to 255 on the mountains.
int kit_empire_relief(int x, int y);
// Moves each site onto land within a few pixels of the sea.
void kit_empire_place_sites(std::vector<KitSite>* sites);
// The empires' sites, the same rule the empire file is built by: home
// n % count, the threatened Roman city (n + 2) % count, and partners k = 1 ..
// trade count (trade cities) and the next two (Roman cities) a fixed step
// apart, so that no two cities of one empire share a site.
int kit_empire_home_site(int empire, int site_count);
int kit_empire_trade_count(int empire);
int kit_empire_threatened_site(int empire, int site_count);
int kit_empire_partner_site(int empire, int k, int site_count);
// The step between partners; 0 when the sites are too few for every city of
// an empire to have one of its own.
int kit_empire_partner_step(int site_count);
// A way between two points that keeps to land (or to sea), as points about
// every 8 pixels from a to b; empty when there is none.
std::vector<KitPoint> kit_empire_way(KitPoint a, KitPoint b, bool by_sea);
std::vector<KitPoint> kit_empire_straight(KitPoint a, KitPoint b);
double kit_empire_way_length(const std::vector<KitPoint>& way);
// The way of a trade route: by land when the site wants it and land joins the
// two by a way at most half as long again as by sea, else by sea, else
// straight. Sets *by_sea to what it chose.
std::vector<KitPoint> kit_empire_route(KitPoint home, const KitSite& site, bool* by_sea);
