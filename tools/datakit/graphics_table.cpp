/*
 * Reads the text table of image groups and gives each group a block of consecutive image ids.
 * graphics_table_parse turns lines into runs and stops at the first one it rejects, naming it in
 * error. graphics_group_counts then works out how many ids a group needs, and graphics_assign_ids
 * places the blocks, fixed ones first.
 */
#include "graphics_table.h"

#include <sstream>

#include "graphics/image_index.h"

namespace {

struct KindName {
    const char* name;
    ArtKind kind;
    // Side of the isometric footprint in tiles; 0 for kinds that have none.
    int tiles;
};
constexpr KindName kind_names[] = {
    {"tile", ArtKind::Tile, 1},       {"foot2", ArtKind::Tile, 2},      {"foot3", ArtKind::Tile, 3},
    {"foot4", ArtKind::Tile, 4},      {"foot5", ArtKind::Tile, 5},      {"sprite", ArtKind::Sprite, 0},
    {"plain", ArtKind::Plain, 0},     {"opaque", ArtKind::Opaque, 0},   {"glyph", ArtKind::Glyph, 0},
    {"picture", ArtKind::Picture, 0}, {"wide", ArtKind::Wide, 0},       {"empire", ArtKind::Empire, 0},
    {"xsprite", ArtKind::Outside, 0},
};

}  // namespace

int graphics_table_parse(const std::string& text, std::vector<GroupRun>* runs, std::string* error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        number++;
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream f(line);
        if (line.rfind("unused", 0) == 0) {  // groups the program never draws: a transparent dot each
            std::string word;
            f >> word;
            int g = -1;
            while (f >> g) {
                if (g < 0 || g >= IMAGE_GROUP_COUNT) break;
                runs->push_back(GroupRun{g, 0, 1, ArtKind::Sprite, 0, 1, 1, 0, "never drawn"});
            }
            if (!f.eof()) {
                *error = "line " + std::to_string(number) + ": " + line;
                return 0;
            }
            continue;
        }
        // Starts zeroed, so a missing number leaves count, width or height at 0 and the check
        // below rejects the line; at stays 0 when no id is fixed.
        GroupRun r{};
        std::string kind;
        f >> r.group >> r.first >> r.count >> kind >> r.width >> r.height;
        const KindName* k = nullptr;
        for (const KindName& kn : kind_names)
            if (kind == kn.name) k = &kn;
        std::string word;
        f >> word;
        if (word == "at") f >> r.at >> word;
        std::getline(f, r.use);
        // The first word was read apart to test for "at": "at 200 city wall" gives at 200, word
        // "city" and the rest " wall", joined again here.
        r.use = word + r.use;
        if (!k || r.group < 0 || r.group >= IMAGE_GROUP_COUNT || r.first < 0 || r.count <= 0 || r.width <= 0 ||
            r.height <= 0) {
            *error = "line " + std::to_string(number) + ": " + line;
            return 0;
        }
        r.kind = k->kind;
        r.tiles = k->tiles;
        // The encoder cuts whole diamonds out of the picture, so the size must hold them: foot3
        // needs a width of 178 and at least 90 rows.
        if (r.kind == ArtKind::Tile && (r.width != 60 * r.tiles - 2 || r.height < 30 * r.tiles)) {
            *error = "line " + std::to_string(number) + ": isometric size does not fit its footprint";
            return 0;
        }
        runs->push_back(r);
    }
    return 1;
}

// A group's count reaches to the end of its furthest run, gaps included: runs at 0 to 3 and 8 to 9
// make 10. Groups without a run still get one id.
std::vector<int> graphics_group_counts(const std::vector<GroupRun>& runs) {
    std::vector<int> counts(IMAGE_GROUP_COUNT, 1);
    for (const GroupRun& r : runs)
        if (r.first + r.count > counts[size_t(r.group)]) counts[size_t(r.group)] = r.first + r.count;
    return counts;
}

int graphics_assign_ids(const std::vector<GroupRun>& runs, std::vector<int>* starts) {
    std::vector<int> counts = graphics_group_counts(runs);
    std::vector<int> fixed(IMAGE_GROUP_COUNT, 0);
    for (const GroupRun& r : runs)
        if (r.at) fixed[size_t(r.group)] = r.at;
    std::vector<char> used(IMAGE_RECORD_COUNT, 0);
    for (int id = 0; id < 6; id++) used[size_t(id)] = 1;  // ids below 6 mean off-map
    starts->assign(IMAGE_GROUP_COUNT, 0);
    // Takes the ids of group g from start on; returns 0 and sets *next past
    // the first id in the way when they are not free.
    auto take = [&](int g, int start, int* next) {
        *next = IMAGE_RECORD_COUNT;
        if (start < 6 || start + counts[size_t(g)] > IMAGE_RECORD_COUNT) return 0;
        // The whole block is checked before any id is marked, so a failed try leaves used as it
        // was.
        for (int i = 0; i < counts[size_t(g)]; i++)
            if (used[size_t(start + i)]) {
                *next = start + i + 1;
                return 0;
            }
        for (int i = 0; i < counts[size_t(g)]; i++) used[size_t(start + i)] = 1;
        (*starts)[size_t(g)] = start;
        return 1;
    };
    int next;
    // Fixed groups go first, so that no floating group can settle on their ids; two that overlap
    // fail the whole assignment.
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++)
        if (fixed[size_t(g)] && !take(g, fixed[size_t(g)], &next)) return 0;
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) {
        if (fixed[size_t(g)]) continue;
        // Each search restarts at 6, so small groups fill gaps before fixed ones. With ids 10 to
        // 14 fixed, a group of 3 takes 6 to 8; a group of 2 then finds 9 free but 10 taken, and
        // ends at 15.
        int start = 6;
        while (!take(g, start, &next)) {
            if (next >= IMAGE_RECORD_COUNT) return 0;
            start = next;
        }
    }
    return 1;
}
