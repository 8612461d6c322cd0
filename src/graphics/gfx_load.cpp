#include "graphics/gfx_load.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/image_cache.h"
#include "graphics/image_index.h"
#include "graphics/pixel_convert.h"
#include "platform/memory.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "graphics/graphics_hooks.h"

uint8_t* image_pixels;
uint8_t* image_scratch;
int32_t image_scratch_bytes;
int32_t gfx_climate_loaded;

const char* const gfx_pixel_file_names[4][4] = {
    {"The_empire.555", "zvmap.555", "zvmap_north.555", "zvmap_south.555"},
    {"The_empire.556", "zvmap.556", "zvmap_north.556", "zvmap_south.556"},
    {"The_empire.555", "zvmap.555", "zvmap_north.555", "zvmap_south.555"},
    {"The_empire.655", "zvmap.655", "zvmap_north.655", "zvmap_south.655"},
};
const char* const gfx_index_file_names[4] = {"zvmap.kpx", "zvmap.kpx", "zvmap_north.kpx", "zvmap_south.kpx"};
const char* const gfx_pixel_extensions[4] = {"555", "556", "565", "655"};
const char* const gfx_enemy_index_file = "zvenemy.idx";
const char* const gfx_enemy_pixel_files[4] = {"zvenemy.555", "zvenemy.556", "zvenemy.555", "zvenemy.655"};

namespace {

// The index being read; it replaces image_index only once it has been checked.
ImageIndexBlock incoming_index;
// image_pixels as gfx_load_graphics allocated it (a test may put a buffer
// of its own there).
uint8_t* large_pixels;
// Bytes of the main region holding the current climate's file (the rest is 0).
int32_t main_bytes_loaded;

// A whole file read into a fresh buffer of at most cap bytes.
struct FileBytes {
    uint8_t* data = nullptr;
    int32_t size = 0;  // bytes read; 0 missing or empty, -1 longer than cap
};

FileBytes read_bounded(const char* name, int32_t cap) {
    FileBytes f;
    f.data = static_cast<uint8_t*>(std::malloc(size_t(cap) + 1));
    if (!f.data) return f;
    int32_t got = file_read_at(name, f.data, size_t(cap) + 1, 0);
    f.size = got > cap ? -1 : got;
    if (f.size < 0) log_line("ERR:File too long for its buffer:", name, log_number(cap));
    return f;
}

const char* const* pixel_names() {
    int32_t row = screen_pixel_format >= 0 && screen_pixel_format < 4 ? screen_pixel_format : 0;
    return gfx_pixel_file_names[row];
}

// The size checks of an index file of size bytes (size + 1: longer than the
// index block); 1 when it holds exactly one block.
int index_size_fits(int64_t size, const char* name) {
    constexpr int32_t block = int32_t(sizeof(ImageIndexBlock));
    if (size <= 0) {
        log_line("ERR:Graphics index missing or empty:", name, 0);
        return 0;
    }
    if (size > block) {
        log_line("ERR:File too long for its buffer:", name, log_number(block));
        return 0;
    }
    if (size != block) {
        log_line("ERR:Graphics index truncated:", name, log_number(int32_t(size)));
        return 0;
    }
    return 1;
}

// Reads an index file into incoming_index; 1 when it could be read and fits.
// The file goes straight into place (no buffer of its own to fault in and
// copy); on a failure incoming_index may hold part of it, which nothing
// uses before the next read.
int read_index(const char* name) {
    constexpr int32_t block = int32_t(sizeof(ImageIndexBlock));
    int32_t got = file_read_at(name, &incoming_index, sizeof incoming_index, 0);
    uint8_t beyond;
    if (got == block && file_read_at(name, &beyond, 1, block) > 0) return index_size_fits(int64_t(block) + 1, name);
    return index_size_fits(got, name);
}

// The same for an index already in memory.
int stage_index(const uint8_t* data, size_t size, const char* name) {
    if (!index_size_fits(size > sizeof incoming_index ? int64_t(sizeof incoming_index) + 1 : int64_t(size), name))
        return 0;
    std::memcpy(&incoming_index, data, sizeof incoming_index);
    return 1;
}

// Makes incoming_index and the main pixel data now at image_pixels the
// current graphics.
void take_climate(int32_t size, int32_t climate) {
    // Clear what a longer earlier file left behind.
    if (main_bytes_loaded > size) std::memset(image_pixels + size, 0, size_t(main_bytes_loaded - size));
    main_bytes_loaded = size;
    std::memcpy(&image_index, &incoming_index, sizeof image_index);
    image_index_prepare();
    gfx_climate_loaded = climate;
}

// Checks incoming_index against the main pixel data and, when both are sound,
// makes them the current graphics.
int commit_climate(const uint8_t* pixels, int32_t size, int32_t climate) {
    if (!image_index_check(incoming_index, pixels, size)) return 0;
    std::memcpy(image_pixels, pixels, size_t(size));
    take_climate(size, climate);
    return 1;
}

// The size checks of a main pixel file, as read_bounded makes them.
int main_size_fits(int32_t size, int32_t climate) {
    if (size <= GFX_MAIN_BYTES) return size > 0;
    log_line("ERR:File too long for its buffer:", pixel_names()[climate + 1], log_number(GFX_MAIN_BYTES));
    return 0;
}

// The first load, when both pixel files are there and fit: each is read
// straight into its region (no copy of 9 MB through buffers of their own).
// The main region holds nothing yet, so the main file is checked in place
// and cleared again when it fails. 1 read, -1 refused, 0 when the files
// have to be read the general way.
int read_in_place(const char* const* names) {
    if (main_bytes_loaded != 0) return 0;
    int32_t main_size = file_size(names[1]), empire_size = file_size(names[0]);
    if (main_size <= 0 || main_size > GFX_MAIN_BYTES || empire_size <= 0 || empire_size > GFX_EMPIRE_BYTES) return 0;
    if (main_size != incoming_index.header.expected_pixel_length)
        log_line("OK :CAUTION DAT file length does not match kpx description.", nullptr, 0);
    int32_t got = file_read_at(names[1], image_pixels, size_t(main_size), 0);
    if (got != main_size || !image_index_check(incoming_index, image_pixels, main_size)) {
        std::memset(image_pixels, 0, size_t(main_size));
        return -1;
    }
    take_climate(main_size, 0);
    uint8_t* region = image_pixels + GFX_EMPIRE_OFFSET;
    got = file_read_at(names[0], region, size_t(empire_size), 0);
    if (got < 0) got = 0;
    std::memset(region + got, 0, size_t(GFX_EMPIRE_BYTES - got));
    return 1;
}

}  // namespace

int gfx_scratch_allocate() {
    int64_t bytes = int64_t(screen_width) * screen_height * 2;
    if (bytes <= 0 || bytes > 0x7FFFFFFF) return 0;
    uint8_t* fresh = static_cast<uint8_t*>(std::realloc(image_scratch, size_t(bytes)));
    if (!fresh) return 0;
    image_scratch = fresh;
    image_scratch_bytes = int32_t(bytes);
    return 1;
}

namespace {

int load_enemy_files(const char* index_name, const char* pixel_name) {
    constexpr int32_t records_bytes = int32_t(sizeof image_records2);
    FileBytes index = read_bounded(index_name, records_bytes);
    FileBytes pixels = read_bounded(pixel_name, GFX_ENEMY_BYTES);
    int ok = index.size == records_bytes && pixels.size > 0;
    if (index.size == 0) log_line("ERR:Enemy picture index missing or empty:", index_name, 0);
    else if (index.size != records_bytes) log_line("ERR:Enemy picture index of the wrong size:", index_name, log_number(index.size));
    if (pixels.size == 0) log_line("ERR:Enemy picture file missing or empty:", pixel_name, 0);
    static ImageRecord incoming[IMAGE_RECORD2_COUNT];
    if (ok) {
        std::memcpy(incoming, index.data, sizeof incoming);
        ok = image_index2_check(incoming, pixels.data, pixels.size);
    }
    if (ok) {
        std::free(image_pixels2);
        image_pixels2 = pixels.data;
        image_pixels2_bytes = pixels.size;
        pixels.data = nullptr;
        std::memcpy(image_records2, incoming, sizeof incoming);
        image_index2_prepare();
    }
    std::free(index.data);
    std::free(pixels.data);
    return ok;
}

int32_t pixel_format_row() { return screen_pixel_format >= 0 && screen_pixel_format < 4 ? screen_pixel_format : 0; }

}  // namespace

int32_t gfx_enemy_nation_loaded = -1;

int gfx_load_enemy_pictures() {
    int ok = load_enemy_files(gfx_enemy_index_file, gfx_enemy_pixel_files[pixel_format_row()]);
    if (ok) gfx_enemy_nation_loaded = -1;
    return ok;
}

void gfx_enemy_nation_files(int32_t nation, int32_t row, char* index, char* pixels, size_t size) {
    const char* shared = gfx_enemy_pixel_files[row >= 0 && row < 4 ? row : 0];
    const char* ext = std::strchr(shared, '.');
    std::snprintf(index, size, "zvenemy_%02d.idx", int(nation));
    std::snprintf(pixels, size, "zvenemy_%02d%s", int(nation), ext ? ext : "");
}

int gfx_load_enemy_nation(int32_t nation) {
    if (nation == gfx_enemy_nation_loaded && image_pixels2) return 1;
    char index[32], pixels[32];
    gfx_enemy_nation_files(nation, pixel_format_row(), index, pixels, sizeof index);
    if (nation < 0 || nation >= GFX_ENEMY_NATIONS || !load_enemy_files(index, pixels)) {
        log_line("ERR:Pictures of the enemy nation not loaded ", nullptr, log_number(nation));
        return 0;
    }
    gfx_enemy_nation_loaded = nation;
    return 1;
}

int gfx_dress_enemies(int32_t nation) {
    if (gfx_load_enemy_nation(nation)) return 1;
    if (gfx_enemy_nation_loaded != -1 && !gfx_load_enemy_pictures())
        log_line("ERR:Enemy pictures not loaded:", gfx_enemy_index_file, 0);
    return 0;
}

void gfx_free() {
    std::free(image_pixels2);
    image_pixels2 = nullptr;
    gfx_enemy_nation_loaded = -1;
    image_pixels2_bytes = 0;
    std::memset(image_records2, 0, sizeof image_records2);
    if (image_pixels && image_pixels == large_pixels) {
        platform_free_large(image_pixels, GFX_PIXELS_BYTES);
    } else {
        std::free(image_pixels);
    }
    large_pixels = nullptr;
    std::free(image_scratch);
    image_pixels = nullptr;
    image_scratch = nullptr;
    image_scratch_bytes = 0;
}

int gfx_load_graphics() {
    if (!read_index(gfx_index_file_names[1])) return 2;
    // The loading picture is an external image: it needs only the index and
    // the scratch buffer, before the main pixels are in. Until the index has
    // been checked against them, no internal image may be drawn.
    std::memcpy(&image_index, &incoming_index, sizeof image_index);
    for (ImageRecord& r : image_records)
        if (!r.external) r.offset = 0;
    image_cache_clear();
    // The last view of the map; a file of another size is not a geometry block.
    FileBytes geometry = read_bounded("zvmap.inf", GFX_LAST_VIEW_BYTES);
    if (graphics_hooks.last_view_read) graphics_hooks.last_view_read(geometry.data, geometry.size);
    std::free(geometry.data);
    settings_debug_view = 16;
    if (!gfx_scratch_allocate()) return 1;
    if (graphics_hooks.loading_picture) graphics_hooks.loading_picture();
    screen_present(1);
    if (!image_pixels) {
        image_pixels = static_cast<uint8_t*>(platform_alloc_large(GFX_PIXELS_BYTES));
        large_pixels = image_pixels;
        main_bytes_loaded = 0;
    }
    if (!image_pixels) return 1;
    const char* const* names = pixel_names();
    uint8_t* region = image_pixels + GFX_EMPIRE_OFFSET;
    int in_place = read_in_place(names);
    if (in_place < 0) return 2;
    if (in_place == 0) {
        FileBytes main = read_bounded(names[1], GFX_MAIN_BYTES);
        if (!main.data) return 1;
        if (main.size <= 0) {
            std::free(main.data);
            return 2;
        }
        FileBytes empire = read_bounded(names[0], GFX_EMPIRE_BYTES);
        if (!empire.data) {
            std::free(main.data);
            return 1;
        }
        if (empire.size <= 0) {
            std::free(main.data);
            std::free(empire.data);
            return 3;
        }
        if (main.size != incoming_index.header.expected_pixel_length)
            log_line("OK :CAUTION DAT file length does not match kpx description.", nullptr, 0);
        int ok = commit_climate(main.data, main.size, 0);
        std::free(main.data);
        if (!ok) {
            std::free(empire.data);
            return 2;
        }
        std::memcpy(region, empire.data, size_t(empire.size));
        std::memset(region + empire.size, 0, size_t(GFX_EMPIRE_BYTES - empire.size));
        std::free(empire.data);
    }
    pixel_convert_555_to_565(region, GFX_EMPIRE_BYTES);
    // Without the invaders' pictures the city still runs; they are not drawn.
    if (!gfx_load_enemy_pictures()) log_line("ERR:Enemy pictures not loaded:", gfx_enemy_index_file, 0);
    log_line("OK :Setup loaded DAT files.", nullptr, 0);
    return 0;
}

int gfx_load_climate(int32_t climate) {
    if (climate == gfx_climate_loaded) return 0;
    int ok = 0;
    if (climate >= 0 && climate <= 2 && image_pixels) {
        FileBytes main = read_bounded(pixel_names()[climate + 1], GFX_MAIN_BYTES);
        if (main.size == 0) log_line("ERR:Graphics file missing or empty:", pixel_names()[climate + 1], 0);
        ok = main.size > 0 && read_index(gfx_index_file_names[climate + 1]) &&
             commit_climate(main.data, main.size, climate);
        std::free(main.data);
    }
    if (!ok) log_line("ERR:Graphics of the climate not loaded ", nullptr, log_number(climate));
    return ok ? 0 : 2;
}

int gfx_load_climate_bytes(int32_t climate, const uint8_t* index, size_t index_size, const uint8_t* pixels,
                           int32_t pixel_bytes) {
    if (climate == gfx_climate_loaded) return 0;
    if (climate < 0 || climate > 2 || !image_pixels) return 2;
    int ok = main_size_fits(pixel_bytes, climate) && stage_index(index, index_size, gfx_index_file_names[climate + 1]) &&
             commit_climate(pixels, pixel_bytes, climate);
    return ok ? 0 : 2;
}

int gfx_check_climate_bytes(int32_t climate, const uint8_t* index, size_t index_size, const uint8_t* pixels,
                            int32_t pixel_bytes) {
    if (climate < 0 || climate > 2) return 0;
    return main_size_fits(pixel_bytes, climate) && stage_index(index, index_size, gfx_index_file_names[climate + 1]) &&
           image_index_check(incoming_index, pixels, pixel_bytes);
}
