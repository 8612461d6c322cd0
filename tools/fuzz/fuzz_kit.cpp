/*
 * Gives the fuzz targets the program's data without a display. The set-up runs once per process
 * and loads the texts, graphics and model from the current directory. Raw files are read once and
 * kept in memory, and the remaining helpers combine those bytes with a run's input, either as a
 * patched graphics index or as a text pair with one file replaced.
 */
#include "fuzz_kit.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/floor_hooks.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "map/model.h"
#include "shell/display.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/settings.h"
#include "shell/text.h"

namespace {

// screen_pixels points into this buffer, so it must not be resized once the set-up is done.
std::vector<uint16_t> screen;

struct KitFile {
    std::string name;
    std::vector<uint8_t> bytes;
};
// A deque: the bytes handed out stay where they are as more files come in.
std::deque<KitFile> kit_files;

}  // namespace

int fuzz_kit_load() {
    // -1 means not tried yet; afterwards the first outcome, 0 or 1, is returned without loading
    // again.
    static int loaded = -1;
    if (loaded >= 0) return loaded;
    floor_hooks_install();
    file_remember_start_dir();
    log_reset();
    screen.assign(size_t(SCREEN_MAX_WIDTH) * SCREEN_MAX_HEIGHT, 0);
    screen_pixels = screen.data();
    screen_set_geometry(640, 480);
    // The pitch is in bytes: 640 pixels of 2 bytes make 1280.
    screen_pitch = 2 * 640;
    screen_pixel_format = PIXEL_FORMAT_555;
    // No display in a fuzz run: a fixed desktop keeps the start-up limits the same.
    settings_set_desktop_probe([] { return int32_t(1024); });
    settings_load();
    gfx_climate_loaded = -1;
    // gfx_load_graphics reports success with 0, unlike its neighbours; the first failure skips the
    // loads after it.
    loaded = text_files_load("zv_map.eng", "zv_map_mm.eng") && gfx_load_graphics() == 0 && model_load();
    if (!loaded) std::fprintf(stderr, "fuzz: no data kit in the current directory; the targets run without it\n");
    return loaded;
}

const std::vector<uint8_t>& fuzz_kit_file(const char* name) {
    for (const KitFile& f : kit_files)
        if (f.name == name) return f.bytes;
    // A file that cannot be opened is also stored, with no bytes, so later calls get the empty
    // entry and do not try the disk again.
    KitFile f{name, {}};
    if (FILE* in = std::fopen(name, "rb")) {
        uint8_t part[65536];
        size_t n;
        while ((n = std::fread(part, 1, sizeof part, in)) > 0) f.bytes.insert(f.bytes.end(), part, part + n);
        std::fclose(in);
    }
    kit_files.push_back(std::move(f));
    return kit_files.back().bytes;
}

int fuzz_write(const char* name, const uint8_t* data, size_t size) {
    return file_write_whole(name, data, size);
}

// The input is a list of patches: a 3-byte offset, low byte first, a length byte, then that many
// bytes. So 10 00 00 02 AA BB in hex writes AA BB at offset 16.
void fuzz_patch_index(const uint8_t* data, size_t size, std::vector<uint8_t>* index, std::vector<int32_t>* touched) {
    const std::vector<uint8_t>& kit = fuzz_kit_file(gfx_index_file_names[2]);
    index->assign(sizeof(ImageIndexBlock), 0);
    std::memcpy(index->data(), kit.data(), kit.size() < index->size() ? kit.size() : index->size());
    touched->clear();
    size_t pos = 0;
    while (pos + 4 <= size) {
        size_t at = size_t(data[pos]) | size_t(data[pos + 1]) << 8 | size_t(data[pos + 2]) << 16;
        size_t n = data[pos + 3];
        pos += 4;
        if (at >= index->size()) at %= index->size();
        // A patch that promises more bytes than are left cuts the index off at its offset instead,
        // which gives truncated index files too.
        if (pos + n > size) {
            index->resize(at);
            break;
        }
        // Only the part that fits is copied, but the whole patch is consumed, so the next header
        // is read from the right place.
        size_t fit = at + n <= index->size() ? n : index->size() - at;
        std::memcpy(index->data() + at, data + pos, fit);
        pos += n;
        // Notes the record in which the patch starts; the same record can be listed more than
        // once.
        if (at >= offsetof(ImageIndexBlock, records))
            touched->push_back(int32_t((at - offsetof(ImageIndexBlock, records)) / sizeof(ImageRecord)));
    }
}

int fuzz_load_text_pair(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<uint8_t>& text = fuzz_kit_file("zv_map.eng");
    const std::vector<uint8_t>& messages = fuzz_kit_file("zv_map_mm.eng");
    const uint8_t* file = data + 1;
    size_t n = size - 1;
    // An odd first byte puts the input in place of the messages file, an even one in place of the
    // text file; the other half of the pair comes from the kit.
    if (data[0] & 1) return text_files_load_bytes(text.data(), text.size(), file, n, "zv_map.eng", "fuzz.eng");
    return text_files_load_bytes(file, n, messages.data(), messages.size(), "fuzz.eng", "zv_map_mm.eng");
}

// Loads both texts from the cached kit bytes, replacing what fuzz_load_text_pair loaded.
void fuzz_load_kit_texts() {
    const std::vector<uint8_t>& text = fuzz_kit_file("zv_map.eng");
    const std::vector<uint8_t>& messages = fuzz_kit_file("zv_map_mm.eng");
    text_files_load_bytes(text.data(), text.size(), messages.data(), messages.size(), "zv_map.eng", "zv_map_mm.eng");
}
