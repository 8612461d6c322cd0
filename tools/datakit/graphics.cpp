// The graphics step of the data kit: draws every image of the group table
// (placeholders, or a topic's art from art_hooks) and writes the three climate
// indexes with their pixel files, the external pictures and The_empire.555.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art.h"
#include "art_army.h"
#include "datakit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics_encode.h"
#include "graphics_table.h"
#include "video_art.h"

namespace {

const char* const climate_names[3] = {"zvmap", "zvmap_north", "zvmap_south"};
// Each climate's external sprites (kind xsprite), outside its main pixel file.
const char* const outside_names[3] = {"sprites", "sprites_north", "sprites_south"};

// External pictures: their bitmap records and files, drawn once for all climates.
struct Externals {
    std::vector<std::string> bitmaps;  // bitmap index -> source name
    std::vector<uint8_t> pictures;     // pictures.555
    std::vector<int> wide_bitmap;      // group -> bitmap index of its own file, 0 none
    std::vector<ImageRecord> records;  // image id -> record, for external ids
    std::vector<char> done;
    std::vector<std::pair<uint64_t, std::string>> wide_files;  // pixels' hash -> file written
};

uint64_t pixels_hash(const uint8_t* bytes, size_t n) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < n; i++) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

int bitmap_index(Externals& ex, const std::string& name) {
    for (size_t i = 0; i < ex.bitmaps.size(); i++)
        if (ex.bitmaps[i] == name) return int(i);
    ex.bitmaps.push_back(name);
    return int(ex.bitmaps.size() - 1);
}

void draw(ArtImage& image) {
    art_placeholder(image);
    for (int h = 0; h < art_hook_count; h++)
        if (art_hooks[h].fill && image.group >= art_hooks[h].first_group && image.group <= art_hooks[h].last_group)
            art_hooks[h].fill(image);
}

ArtImage image_of(const GroupRun& run, int index, int climate) {
    ArtImage image;
    image.group = run.group;
    image.index = index;
    image.climate = climate;
    image.use = run.use.c_str();
    // Drawn as any sprite; only where its bytes go differs.
    image.kind = run.kind == ArtKind::Outside ? ArtKind::Sprite : run.kind;
    image.tiles = run.tiles;
    image.width = run.width;
    image.height = run.height;
    image.pixels.assign(size_t(run.width) * size_t(run.height), ART_CLEAR);
    return image;
}

// Writes an image as a 24-bit bitmap NAME.bmp into the kit.
void show_picture(const KitPaths& paths, const std::string& name, const ArtImage& image);

// With ZV_KIT_SHOW=G1,G2,... the pictures of those groups are also written as
// show_G_K.bmp into the kit, for whoever draws them to look at.
void show_if_asked(const KitPaths& paths, const ArtImage& image) {
    const char* asked = std::getenv("ZV_KIT_SHOW");
    if (!asked || image.climate != 0) return;
    bool wanted = false;
    for (const char* p = asked; *p;) {
        char* end = nullptr;
        long g = std::strtol(p, &end, 10);
        if (end == p) break;
        wanted |= g == image.group;
        p = *end ? end + 1 : end;
    }
    if (wanted) show_picture(paths, "show_" + std::to_string(image.group) + "_" + std::to_string(image.index), image);
}

// With ZV_KIT_SHOW_ENEMY=N the pictures of enemy nation N's set (-1 the shared
// set) are written as show_enemy_N_ID.bmp.
void show_enemy_if_asked(const KitPaths& paths, const ArtImage& image, int nation) {
    const char* asked = std::getenv("ZV_KIT_SHOW_ENEMY");
    if (!asked || *asked == 0 || std::atoi(asked) != nation) return;
    show_picture(paths, "show_enemy_" + std::to_string(nation) + "_" + std::to_string(image.index), image);
}

void show_picture(const KitPaths& paths, const std::string& name, const ArtImage& image) {
    const uint32_t row = (uint32_t(image.width) * 3 + 3) & ~3u, size = 54 + row * uint32_t(image.height);
    std::vector<uint8_t> bmp(size, 0);
    kit_bmp_header(bmp, image.width, image.height, 24, 54, 0);
    for (int32_t y = 0; y < image.height; y++)
        for (int32_t x = 0; x < image.width; x++) {
            uint16_t c = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            // Transparent shows as the magenta it is keyed by.
            size_t at = 54 + size_t(image.height - 1 - y) * row + size_t(x) * 3;
            bmp[at] = uint8_t((c & 31) << 3);
            bmp[at + 1] = uint8_t((c >> 5 & 31) << 3);
            bmp[at + 2] = uint8_t((c >> 10 & 31) << 3);
        }
    kit_write(paths, name + ".bmp", bmp.data(), bmp.size());
}

// Writes the external image id of run into the records, drawing its file once.
int add_external(const KitPaths& paths, Externals& ex, const GroupRun& run, int index, int id) {
    if (ex.done[size_t(id)]) return 1;
    ex.done[size_t(id)] = 1;
    ArtImage image = image_of(run, index, 0);
    draw(image);
    show_if_asked(paths, image);
    ImageRecord& r = ex.records[size_t(id)];
    r = ImageRecord{};
    r.width = int16_t(image.width);
    r.height = int16_t(image.height);
    r.kind = 1;
    r.external = 1;
    r.length = image.width * image.height * 2;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(image.pixels.data());
    if (run.kind == ArtKind::Picture) {
        r.bitmap_index = uint8_t(bitmap_index(ex, "pictures.bmp"));
        r.offset = int32_t(ex.pictures.size()) + 1;
        ex.pictures.insert(ex.pictures.end(), bytes, bytes + r.length);
        return 1;
    }
    // A wide picture is its whole file: one file for each image of the group.
    // Appended piece by piece: GCC 12 at -O3 takes "_" + std::string for an overlapping copy.
    std::string name = run.kind == ArtKind::Empire ? "The_empire" : "picture_";
    if (run.kind != ArtKind::Empire) name.append(std::to_string(run.group));
    if (run.kind != ArtKind::Empire && index > 0) name.append("_").append(std::to_string(index));
    // Wide pictures drawn alike (the victories of a campaign's missions) share one file.
    if (run.kind == ArtKind::Wide) {
        const uint64_t hash = pixels_hash(bytes, size_t(r.length));
        for (const auto& [seen, file] : ex.wide_files)
            if (seen == hash) {
                r.bitmap_index = uint8_t(bitmap_index(ex, file + ".bmp"));
                r.offset = 1;
                return 1;
            }
        ex.wide_files.emplace_back(hash, name);
    }
    r.bitmap_index = uint8_t(bitmap_index(ex, name + ".bmp"));
    r.offset = 1;
    if (run.kind == ArtKind::Empire && r.length > GFX_EMPIRE_BYTES) return 0;
    if (index == 0 || run.kind == ArtKind::Empire || run.kind == ArtKind::Wide)
        return kit_write(paths, name + ".555", bytes, size_t(r.length));
    return 1;
}

bool empire_object_group(int group) {
    return (group >= IMAGE_GROUP_EMPIRE_HOME_CITY && group <= IMAGE_GROUP_EMPIRE_SEA_ROUTE) ||
           group == IMAGE_GROUP_EMPIRE_FOREIGN_CITY || group == IMAGE_GROUP_EMPIRE_ENEMY_MARKER;
}

int make_climate(const KitPaths& paths, const std::vector<GroupRun>& runs, const std::vector<int>& starts,
                 Externals& ex, int climate) {
    static ImageIndexBlock index;
    std::memset(&index, 0, sizeof index);
    std::vector<uint8_t> pixels(4, 0);
    std::vector<uint8_t> outside;
    const std::string outside_name = std::string(outside_names[climate]);
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++) index.header.image_group_start[g] = int16_t(starts[size_t(g)]);
    std::vector<GroupRun> all = runs;
    std::vector<int> counts = graphics_group_counts(runs);
    // Positions no run covers get the group's placeholder sprite.
    for (int g = 0; g < IMAGE_GROUP_COUNT; g++)
        for (int k = 0; k < counts[size_t(g)]; k++) {
            int covered = 0;
            for (const GroupRun& r : runs) covered |= r.group == g && k >= r.first && k < r.first + r.count;
            if (!covered) all.push_back(GroupRun{g, k, 1, ArtKind::Sprite, 0, 24, 24, 0, "placeholder"});
        }
    std::vector<const GroupRun*> by_id(IMAGE_RECORD_COUNT, nullptr);
    std::vector<int> index_of(IMAGE_RECORD_COUNT, 0);
    for (const GroupRun& r : all)
        for (int k = r.first; k < r.first + r.count; k++) {
            by_id[size_t(starts[size_t(r.group)] + k)] = &r;
            index_of[size_t(starts[size_t(r.group)] + k)] = k;
        }
    // Ascending ids, as the layout pass reads the pixel file.
    std::vector<size_t> group_bytes(IMAGE_GROUP_COUNT, 0);
    for (int id = 1; id < IMAGE_RECORD_COUNT; id++) {
        const GroupRun* run = by_id[size_t(id)];
        if (!run) continue;
        if (run->kind == ArtKind::Picture || run->kind == ArtKind::Wide || run->kind == ArtKind::Empire) {
            if (!add_external(paths, ex, *run, index_of[size_t(id)], id)) return 0;
            index.records[id] = ex.records[size_t(id)];
            continue;
        }
        ArtImage image = image_of(*run, index_of[size_t(id)], climate);
        draw(image);
        show_if_asked(paths, image);
        ImageRecord& r = index.records[id];
        if (run->kind == ArtKind::Outside) {
            // Run-length rows in the climate's own external file: the engine
            // reads them when first drawn and keeps them, and draws them as it
            // draws a sprite of the main file, untinted.
            r.offset = int32_t(outside.size()) + 1;
            graphics_encode(image, &r, &outside);
            r.external = 1;
            r.bitmap_index = uint8_t(bitmap_index(ex, outside_name + ".bmp"));
            continue;
        }
        r.offset = int32_t(pixels.size());
        graphics_encode(image, &r, &pixels);
        group_bytes[size_t(run->group)] += pixels.size() - size_t(r.offset);
    }
    // The empire builder's picture chooser walks the whole index: only the
    // pictures of the empire's objects are its to offer.
    for (int id = 1; id < IMAGE_RECORD_COUNT; id++)
        if (by_id[size_t(id)] && !empire_object_group(by_id[size_t(id)]->group)) index.records[id].chooser_skip = 1;
    // Over the buffer, or asked for with ZV_KIT_SIZES=N: the N largest groups,
    // so that whoever adds art sees where the bytes go.
    const bool over = pixels.size() > size_t(GFX_MAIN_BYTES);
    const char* asked = std::getenv("ZV_KIT_SIZES");
    if (over || (asked && climate == 0)) {
        std::fprintf(stderr, "datakit: %s pixel data %zu bytes of at most %d; the largest groups:\n",
                     climate_names[climate], pixels.size(), GFX_MAIN_BYTES);
        std::vector<int> order(group_bytes.size());
        for (size_t g = 0; g < order.size(); g++) order[g] = int(g);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return group_bytes[size_t(a)] > group_bytes[size_t(b)]; });
        size_t shown = asked ? size_t(std::clamp(std::atoi(asked), 1, IMAGE_GROUP_COUNT)) : 12;
        for (size_t i = 0; i < shown && i < order.size(); i++)
            std::fprintf(stderr, "  group %d: %zu bytes\n", order[i], group_bytes[size_t(order[i])]);
        if (over) return 0;
    }
    if (ex.bitmaps.size() > IMAGE_BITMAP_COUNT) {
        std::fprintf(stderr, "datakit: %zu external picture files, the index names at most %d\n", ex.bitmaps.size(),
                     int(IMAGE_BITMAP_COUNT));
        return 0;
    }
    for (size_t b = 0; b < ex.bitmaps.size(); b++)
        std::snprintf(index.bitmaps[b].name, sizeof index.bitmaps[b].name, "%s", ex.bitmaps[b].c_str());
    index.header.expected_pixel_length = int32_t(pixels.size());
    std::string base = climate_names[climate];
    return kit_write(paths, base + ".kpx", &index, sizeof index) &&
           kit_write(paths, base + ".555", pixels.data(), pixels.size()) &&
           kit_write(paths, outside_name + ".555", outside.data(), outside.size());
}

// The second index: its 800 records and their pixel data, laid out as the
// main pixel file is (from offset 4, ascending ids); nation -1 is the shared
// set, 0..19 each enemy nation's.
int make_enemy_set(const KitPaths& paths, int nation, const std::string& index_file, const std::string& pixel_file) {
    std::vector<ImageRecord> records(IMAGE_RECORD2_COUNT);
    std::vector<uint8_t> pixels(4, 0);
    for (int id = 1; id < IMAGE_RECORD2_COUNT; id++) {
        ArtImage image;
        image.group = -1;
        image.index = id;
        image.use = "invaders and natives";
        if (!art_enemy_nation_picture(image, nation)) continue;
        show_enemy_if_asked(paths, image, nation);
        ImageRecord& r = records[size_t(id)];
        r.offset = int32_t(pixels.size());
        graphics_encode(image, &r, &pixels);
    }
    if (pixels.size() > size_t(GFX_ENEMY_BYTES)) {
        std::fprintf(stderr, "datakit: enemy pictures %zu bytes, more than %d\n", pixels.size(), GFX_ENEMY_BYTES);
        return 0;
    }
    return kit_write(paths, index_file, records.data(), records.size() * sizeof(ImageRecord)) &&
           kit_write(paths, pixel_file, pixels.data(), pixels.size());
}

int make_enemy_pictures(const KitPaths& paths) {
    if (!make_enemy_set(paths, -1, gfx_enemy_index_file, gfx_enemy_pixel_files[0])) return 0;
    for (int n = 0; n < GFX_ENEMY_NATIONS; n++) {
        char index[32], pixels[32];
        gfx_enemy_nation_files(n, 0, index, pixels, sizeof index);
        if (!make_enemy_set(paths, n, index, pixels)) return 0;
    }
    return 1;
}

}  // namespace

int kit_make_graphics(const KitPaths& paths) {
    std::string text, error;
    std::vector<GroupRun> runs;
    if (!kit_read_text(paths, "graphics/groups.txt", &text) || !graphics_table_parse(text, &runs, &error)) {
        std::fprintf(stderr, "datakit: graphics/groups.txt: %s\n", error.c_str());
        return 0;
    }
    std::vector<int> starts;
    if (!graphics_assign_ids(runs, &starts)) {
        std::fprintf(stderr, "datakit: the image groups need more than %d ids\n", IMAGE_RECORD_COUNT - 1);
        return 0;
    }
    Externals ex;
    ex.records.resize(IMAGE_RECORD_COUNT);
    ex.done.assign(IMAGE_RECORD_COUNT, 0);
    // Bitmap 0 stays the empire picture, whatever order the table lists things in.
    bitmap_index(ex, "The_empire.bmp");
    for (int c = 0; c < 3; c++)
        if (!make_climate(paths, runs, starts, ex, c)) return 0;
    return kit_write(paths, "pictures.555", ex.pictures.data(), ex.pictures.size()) && make_enemy_pictures(paths);
}

int kit_group_picture(int group, int index, ArtImage* out) {
    static std::vector<GroupRun> runs;
    if (runs.empty()) {
        std::string text, error;
        KitPaths paths{kit_data_dir, ""};
        if (!kit_read_text(paths, "graphics/groups.txt", &text) || !graphics_table_parse(text, &runs, &error))
            return 0;
    }
    for (const GroupRun& run : runs)
        if (run.group == group && index >= run.first && index < run.first + run.count) {
            *out = image_of(run, index, 0);
            draw(*out);
            return 1;
        }
    return 0;
}
