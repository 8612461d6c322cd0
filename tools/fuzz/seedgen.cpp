// Writes the starting corpora of the fuzz targets: sound files made by this
// program's own writers inside the data kit (a map, a saved game of a started
// city, the settings files, the kit's texts, empire, graphics index and a few
// small WAVs), and from each of them damaged variants: truncations, bit flips,
// and every size or count field at its edges. Run by tools/fuzz/run in a copy
// of the kit: fuzz_seeds OUT writes OUT/<target>/<name>.
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/savegame.h"
#include "app/scenario_start.h"
#include "city/sim_tick.h"
#include "fuzz_kit.h"
#include "graphics/gfx_load.h"
#include "graphics/image_index.h"
#include "map/grid.h"
#include "platform/wav.h"
#include "map/scenario_settings.h"
#include "map/terrain.h"
#include "scenario/chunk.h"
#include "scenario/empire.h"
#include "scenario/mapfile.h"
#include "shell/file.h"
#include "shell/game_mode.h"
#include "shell/ini.h"
#include "shell/settings.h"
#include "shell/text.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Set once by main before the first emit; the target directories are made under it.
std::string out_dir;
// Counts the files emit could open; main prints it at the end.
int written;

// A field of a file that a reader sizes, counts or indexes by.
struct Field {
    // Counted from the start of the sound file, without the selector byte that damage puts in
    // front of a variant afterwards.
    size_t at;
    int width;  // 1, 2 or 4 bytes, little-endian
};

// Makes both directories on every call and ignores mkdir's result, since they exist after the
// first one. mkdir makes one level at a time, so the parent of out_dir must already be there. A
// file that can't be opened is skipped and left out of the count.
void emit(const char* target, const std::string& name, const Bytes& bytes) {
    std::string dir = out_dir + "/" + target;
    mkdir(out_dir.c_str(), 0777);
    mkdir(dir.c_str(), 0777);
    FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!f) return;
    // An empty seed still becomes a file of no bytes; the test keeps a possibly null data() away
    // from fwrite.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    written++;
}

// A missing file and an empty one both come back empty, so callers that need the content test for
// that.
Bytes read_whole(const char* name) {
    Bytes b;
    FILE* f = std::fopen(name, "rb");
    if (!f) return b;
    int c;
    while ((c = std::fgetc(f)) != EOF) b.push_back(uint8_t(c));
    std::fclose(f);
    return b;
}

// Stores the low width bytes of v, lowest first, and drops those that would fall past the end, so
// the file keeps its length. With width 2, -0x8000 is written as 00 80.
void put(Bytes& b, size_t at, int width, int64_t v) {
    for (int i = 0; i < width && at + size_t(i) < b.size(); i++) b[at + size_t(i)] = uint8_t(uint64_t(v) >> (8 * i));
}

// Gives 0 when fewer than four bytes are left, which lets the walks below go on over a short file.
// The copy is by memcpy because a field may start at an odd offset.
uint32_t get32(const Bytes& b, size_t at) {
    uint32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The values at the edges of a field of this width: the extremes of both
// signs, one past a small range, and the neighbours of what it holds.
std::vector<int64_t> edges(int width, int64_t now) {
    // The sums are done in 64 bits, so now + 1 can't overflow here; put then cuts the result to
    // the field, and a byte of 0xFF wraps to 0. The last four-byte value keeps the low bits and
    // sets the top one: 100 becomes 0x80000064.
    switch (width) {
    case 1: return {0x80, 0xFF, now + 1};
    case 2: return {-1, 0x7FFF, -0x8000, now + 1};
    default: return {0, -1, INT_MAX, INT_MIN, now + 1, int64_t(0x80000000u) | now};
    }
}

// Reads from the highest byte down so that the lowest ends up in the low bits; bytes past the end
// count as 0. Widths 2 and 4 are sign-extended (FF FF gives -1), while a single byte stays 0 to
// 255.
int64_t current(const Bytes& b, const Field& f) {
    int64_t v = 0;
    for (int i = f.width - 1; i >= 0; i--) v = (v << 8) | (f.at + size_t(i) < b.size() ? b[f.at + size_t(i)] : 0);
    if (f.width == 2) v = int16_t(v);
    if (f.width == 4) v = int32_t(v);
    return v;
}

// The sound file, its truncations and bit flips, and each field at its edges.
// prefix goes before every variant (the selector byte of some targets).
void damage(const char* target, const std::string& base, const Bytes& sound, const std::vector<Field>& fields,
            const Bytes& prefix = {}) {
    // Joined on after the damage is done, so cuts and flips leave the selector byte alone and
    // field offsets need no shift.
    auto with = [&](const Bytes& body) {
        Bytes b = prefix;
        b.insert(b.end(), body.begin(), body.end());
        return b;
    };
    emit(target, base, with(sound));
    // For an empty file size() - 1 wraps to a huge number; the test in the loop below throws it
    // out together with the cuts that lie past the end.
    std::vector<size_t> cuts = {0, 1, 3, 4, 5, sound.size() / 2, sound.size() - 1};
    // Ends the file inside the field: a four-byte field at 680 gives a cut at 682. A one-byte
    // field gives its own offset, so the file stops just before it.
    for (const Field& f : fields) cuts.push_back(f.at + size_t(f.width) / 2);
    int n = 0;
    for (size_t cut : cuts) {
        if (cut >= sound.size()) continue;
        emit(target, base + ".cut" + std::to_string(n++), with(Bytes(sound.begin(), sound.begin() + long(cut))));
    }
    // A fixed start makes the same flips on every run. The low three bits choose the bit and the
    // bits from 8 up the byte; the low three repeat after eight steps, so the 16 flips take each
    // bit number twice.
    uint32_t lcg = 12345;
    for (int i = 0; i < 16 && !sound.empty(); i++) {
        Bytes b = sound;
        lcg = lcg * 1103515245u + 12345u;
        size_t at = (lcg >> 8) % b.size();
        b[at] = uint8_t(b[at] ^ (1u << (lcg & 7)));
        emit(target, base + ".flip" + std::to_string(i), with(b));
    }
    // Numbers run on over all fields, so a name depends on the order of the list: a four-byte
    // field takes six numbers, a two-byte field four and a single byte three.
    n = 0;
    for (const Field& f : fields) {
        for (int64_t v : edges(f.width, current(sound, f))) {
            Bytes b = sound;
            put(b, f.at, f.width, v);
            emit(target, base + ".field" + std::to_string(n++), with(b));
        }
    }
}

// Where each row of a persistence table sits in a file written from it.
std::vector<Field> row_fields(const SaveBlockEntry* rows, const Bytes& file, std::vector<Field>* raw_rows) {
    std::vector<Field> chunks;
    // The rows lie in the file in table order without gaps, and a row of length 0 ends the table,
    // so a position is the sum of the stored sizes before it.
    size_t pos = 0;
    for (const SaveBlockEntry* r = rows; r->length && pos < file.size(); r++) {
        if (r->compressed) {
            chunks.push_back({pos, 4});
            uint32_t stored = get32(file, pos);
            // Steps over the size word and what follows it. For a row of 1000 bytes, a stored size
            // of 300 moves pos by 304; with CHUNK_RAW set the data has the row's full length and
            // pos moves by 1004.
            pos += 4 + ((stored & CHUNK_RAW) ? size_t(r->length) : stored);
        } else {
            // The first word of the row, or the whole row when it is shorter than four bytes. A
            // caller without use for plain rows may pass null.
            if (raw_rows) raw_rows->push_back({pos, r->length >= 4 ? 4 : r->length});
            pos += size_t(r->length);
        }
    }
    return chunks;
}

// Finds the row by the address of the block it saves, not by a name, so block must be the very
// object the table points to. The result is 0 when no row has it, which is also the position of
// the first row.
template <typename T>
size_t row_at(const SaveBlockEntry* rows, const Bytes& file, const T* block) {
    size_t pos = 0;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        if (r->block == block) return pos;
        // The same step as in row_fields; the two must change together, or positions from one stop
        // matching the other.
        pos += r->compressed ? 4 + ((get32(file, pos) & CHUNK_RAW) ? size_t(r->length) : get32(file, pos))
                             : size_t(r->length);
    }
    return 0;
}

// Builds a small map in the program's own globals, saves it and damages the file, then starts a
// game and does the same with its save. If the map can't be saved it returns at once, and no
// saved-game seeds are made either.
void map_and_saved_game() {
    editor_mode = 1;
    scenario_init("", 1);
    for (int32_t y = 5; y < 12; y++)
        for (int32_t x = 5; x < 20; x++) map_terrain[size_t(map_grid_offset(x, y))] = TERRAIN_TREE;
    for (int32_t x = 0; x < 60; x++) map_terrain[size_t(map_grid_offset(x, 30))] = TERRAIN_WATER;
    // Painted after the water, so the tile where the two cross, (40, 30), ends up as road.
    for (int32_t y = 0; y < 60; y++) map_terrain[size_t(map_grid_offset(40, y))] = TERRAIN_ROAD;
    ScenarioSettings& s = scenario_map_settings;
    // The two ends of the road just painted: column 40, rows 0 and 59.
    s.entry_x = 40, s.entry_y = 0, s.exit_x = 40, s.exit_y = 59;
    // One invasion and one request in slot 0, so that the schedules in the seed aren't all blank.
    s.invasion_year[0] = 1, s.invasion_type[0] = 2, s.invasion_amount[0] = 10;
    s.request_year[0] = 1, s.request_resource[0] = 3, s.request_amount[0] = 20;
    if (mapfile_save("seed.map") != 0) return;
    Bytes map = read_whole("seed.map");
    // Where the settings block starts in the file. Adding a member's offset to it gives that
    // member's place only while the row is stored plain, not as a compressed chunk.
    size_t settings = row_at(mapfile_blocks, map, &scenario_map_settings);
    std::vector<Field> fields;
    // Called for the plain rows alone; the list of chunk sizes it returns is dropped.
    row_fields(mapfile_blocks, map, &fields);
    for (size_t off : {offsetof(ScenarioSettings, map_width), offsetof(ScenarioSettings, map_height),
                       offsetof(ScenarioSettings, map_start_offset), offsetof(ScenarioSettings, map_row_skip),
                       offsetof(ScenarioSettings, initial_funds), offsetof(ScenarioSettings, earthquake_year)})
        fields.push_back({settings + off, 4});
    // For an array member the offset is that of its first element, so slot 0 is the one damaged.
    for (size_t off : {offsetof(ScenarioSettings, empire_id), offsetof(ScenarioSettings, start_year),
                       offsetof(ScenarioSettings, enemy_id), offsetof(ScenarioSettings, start_rank),
                       offsetof(ScenarioSettings, entry_x), offsetof(ScenarioSettings, river_entry_y),
                       offsetof(ScenarioSettings, invasion_type), offsetof(ScenarioSettings, invasion_from),
                       offsetof(ScenarioSettings, request_resource), offsetof(ScenarioSettings, herd_point_x),
                       offsetof(ScenarioSettings, fishing_point_x), offsetof(ScenarioSettings, invasion_point_x)})
        fields.push_back({settings + off, 2});
    for (size_t off : {offsetof(ScenarioSettings, demand_change_route), offsetof(ScenarioSettings, demand_change_resource),
                       offsetof(ScenarioSettings, price_change_resource), offsetof(ScenarioSettings, request_state)})
        fields.push_back({settings + off, 1});
    damage("mapfile_load", "seed.map", map, fields);

    // Leaves the editor mode set above before a game is started.
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    settings_autosave = 0;
    // A writable array, since scenario_start is handed the buffer together with its size.
    char name[64] = "seed";
    scenario_start(name, sizeof name);
    for (int i = 0; i < 60; i++) sim_tick_run();
    if (savegame_save("seed.sav") != 0) return;
    Bytes sav = read_whole("seed.sav");
    std::vector<Field> raw;
    std::vector<Field> chunks = row_fields(savegame_blocks, sav, &raw);
    // Every chunk's size field, and the first word of every other plain row
    // (counts, indexes and ids mostly), one edge each by turns.
    damage("savegame_load", "seed.sav", sav, chunks);
    int n = 0;
    // Rows 0, 2, 4 and 6 take the four values in order and row 8 starts again at -1. put keeps
    // just the low bytes, so in a two-byte row INT_MAX turns into 0xFFFF and INT_MIN into 0.
    for (size_t i = 0; i < raw.size(); i += 2) {
        const Field& f = raw[i];
        static const int64_t values[4] = {-1, INT_MAX, INT_MIN, 0x7FFF};
        Bytes b = sav;
        put(b, f.at, f.width, values[n % 4]);
        emit("savegame_load", "seed.sav.row" + std::to_string(n++), b);
    }
}

// Three kinds of file share this corpus, told apart by the first byte: 0 for zv.inf, 1 for
// zvmap.inf and 2 for Praxil3.ini.
void settings_files() {
    settings_load();
    // Written out by the program first, so the bytes read back next are in its own current format.
    settings_write_inf();
    Bytes inf = read_whole("zv.inf");
    std::vector<Field> fields;
    // Takes the file in four-byte words and keeps the listed ranges, such as 16, 20 and 24. The
    // words at 8 and 12 are left out because the next loop takes bytes 8 to 13 one at a time.
    for (size_t at = 0; at + 4 <= inf.size(); at += 4)
        if (at < 8 || (at >= 16 && at < 28) || (at >= 60 && at < 104) || (at >= 108 && at < 152) || at >= 544)
            fields.push_back({at, 4});
    for (size_t at = 8; at < 14; at++) fields.push_back({at, 1});
    damage("settings", "zv.inf", inf, fields, {0});

    map_geometry_set_size(100, 100);
    map_geometry.camera_x = 60;
    map_geometry.camera_y = 120;
    map_geometry.map_rotation = 2;
    // Made in memory, with no file read. The 48 bytes must hold all that map_geometry_to_bytes
    // writes; they are damaged as twelve words.
    Bytes geometry(48);
    map_geometry_to_bytes(geometry.data());
    fields.clear();
    for (size_t at = 0; at < 48; at += 4) fields.push_back({at, 4});
    damage("settings", "zvmap.inf", geometry, fields, {1});

    Bytes ini = read_whole("Praxil3.ini");
    emit("settings", "Praxil3.ini", [&] { Bytes b = {2}; b.insert(b.end(), ini.begin(), ini.end()); return b; }());
    // The numbers stand on both sides of the signed 32-bit limits: 2147483647 fits, 2147483648 and
    // -2147483649 are one too far, and the twenty nines exceed 64 bits too. The others try empty
    // values, a missing line end, spaces, lower case, hexadecimal and a byte outside ASCII.
    static const char* const lines[] = {
        "RAM=2147483647\r\nCDDrive=D\r\n", "RAM=2147483648\r\n", "RAM=-2147483649\r\n", "RAM=\r\nCDDrive=\r\n",
        "RAM=16", "ram = 8\nCDDRIVE = e\n", "[Setup]\nRAM=0x20\n", "RAM=99999999999999999999\n", "=\n=\n=\n",
        "CDDrive=\xff\r\n"};
    int n = 0;
    for (const char* text : lines) {
        Bytes b = {2};
        b.insert(b.end(), text, text + std::strlen(text));
        emit("settings", "Praxil3.ini." + std::to_string(n++), b);
    }
    Bytes longest = {2};
    // One byte over the limit without the selector, which isn't part of the ini text.
    longest.insert(longest.end(), INI_MAX_BYTES + 1, 'R');
    emit("settings", "Praxil3.ini.long", longest);
}

void text_files() {
    Bytes text = read_whole("zv_map.eng");
    std::vector<Field> fields;
    for (size_t at = 0; at < size_t(TEXT_HEADER_BYTES); at += 4) fields.push_back({at, 4});
    // The group entries are eight bytes apart and the first word of each is taken; group 9 lies 72
    // bytes after the header.
    for (size_t group : {0u, 1u, 9u, 100u, 999u}) fields.push_back({TEXT_HEADER_BYTES + group * 8, 4});
    fields.push_back({size_t(TEXT_FIXED_BYTES) - 1, 1});
    if (!text.empty()) damage("text", "zv_map.eng", text, fields, {0});
    Bytes message = read_whole("zv_map_mm.eng");
    // The offsets so far belong to the text file and would hit unrelated bytes of the message
    // file.
    fields.clear();
    for (size_t at = 0; at < size_t(MESSAGE_HEADER_BYTES); at += 4) fields.push_back({at, 4});
    for (size_t record : {0u, 1u, 200u, 399u})
        for (size_t off : {offsetof(MessageTextEntry, video_name), offsetof(MessageTextEntry, title),
                           offsetof(MessageTextEntry, subtitle), offsetof(MessageTextEntry, body)})
            fields.push_back({MESSAGE_HEADER_BYTES + record * sizeof(MessageTextEntry) + off, 4});
    fields.push_back({MESSAGE_HEADER_BYTES + offsetof(MessageTextEntry, width), 2});
    if (!message.empty()) damage("text", "zv_map_mm.eng", message, fields, {1});
}

void empire_file() {
    Bytes all = read_whole(EMPIRE_FILE);
    if (all.size() < EMPIRE_HEADER_BYTES + EMPIRE_BLOCK_BYTES) return;
    // Keeps the header and the first block and leaves off whatever follows, so the variants stay
    // small.
    Bytes first(all.begin(), all.begin() + long(EMPIRE_HEADER_BYTES + EMPIRE_BLOCK_BYTES));
    std::vector<Field> fields = {{0, 2}, {2, 2}, {4, 2}};
    // The first object of each kind, and the last slot.
    std::vector<size_t> objects;
    int seen[EMPIRE_OBJECT_KIND_COUNT] = {};
    for (size_t i = 0; i < size_t(EMPIRE_OBJECT_COUNT); i++) {
        const uint8_t* o = first.data() + EMPIRE_HEADER_BYTES + i * sizeof(EmpireObject);
        // Reads the record's first two bytes directly, as kind and in-use mark, so it depends on
        // their place in EmpireObject. The range test must come before seen is indexed, and the
        // count goes up just for slots in use.
        if (o[1] && o[0] < EMPIRE_OBJECT_KIND_COUNT && !seen[o[0]]++) objects.push_back(i);
    }
    // Added whether or not it is in use, to reach the end of the table.
    objects.push_back(EMPIRE_OBJECT_COUNT - 1);
    for (size_t i : objects) {
        size_t at = EMPIRE_HEADER_BYTES + i * sizeof(EmpireObject);
        // These eleven bytes and the nine two-byte members below make 11 * 3 + 9 * 4 = 69 damaged
        // files for each object chosen.
        for (size_t off : {offsetof(EmpireObject, kind), offsetof(EmpireObject, in_use), offsetof(EmpireObject, anim_frame),
                           offsetof(EmpireObject, city_type), offsetof(EmpireObject, city_name_id),
                           offsetof(EmpireObject, route_id), offsetof(EmpireObject, sell_list),
                           offsetof(EmpireObject, buy_list), offsetof(EmpireObject, landing_group),
                           offsetof(EmpireObject, route_city), offsetof(EmpireObject, marker_number)})
            fields.push_back({at + off, 1});
        for (size_t off : {offsetof(EmpireObject, x), offsetof(EmpireObject, y), offsetof(EmpireObject, width),
                           offsetof(EmpireObject, height), offsetof(EmpireObject, image_id),
                           offsetof(EmpireObject, second_image_id), offsetof(EmpireObject, second_x),
                           offsetof(EmpireObject, route_cost), offsetof(EmpireObject, trade_mask_15)})
            fields.push_back({at + off, 2});
    }
    damage("empire", "zv.emp", first, fields);
}

// A patch of the image index target: 3-byte offset, 1-byte length, the bytes.
void patch(Bytes& out, size_t at, const Bytes& bytes) {
    // The offset goes out lowest byte first, so 680 is A8 02 00. It must fit in 24 bits, and bytes
    // may hold at most 255, because the length has a single byte.
    out.push_back(uint8_t(at)), out.push_back(uint8_t(at >> 8)), out.push_back(uint8_t(at >> 16));
    out.push_back(uint8_t(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The low width bytes of v as a list of their own: 300 with width 2 gives 2C 01.
Bytes le(int width, int64_t v) {
    Bytes b(static_cast<size_t>(width), 0);
    put(b, 0, width, v);
    return b;
}

void image_index_patches() {
    // An input without patches leaves the kit's index as it is, so the sound case is an empty
    // file.
    emit("image_index", "sound", {});
    int n = 0;
    // Each seed carries a single patch, so a failure points to one changed field. The counter n is
    // shared with the cuts at the end.
    auto one = [&](size_t at, int width, int64_t v) {
        Bytes p;
        patch(p, at, le(width, v));
        emit("image_index", "patch" + std::to_string(n++), p);
    };
    for (int64_t v : {int64_t(-1), int64_t(0), int64_t(INT_MAX)}) one(offsetof(KpxHeader, expected_pixel_length), 4, v);
    // 9999 is the highest record id used below and 10000 the first one past it.
    for (size_t group : {0u, 1u, 4u, 26u, 299u})
        for (int64_t v : {int64_t(-1), int64_t(0x7FFF), int64_t(9999), int64_t(10000)})
            one(offsetof(KpxHeader, image_group_start) + 2 * group, 2, v);
    one(offsetof(ImageIndexBlock, bitmaps) + 199, 1, 'x');  // a name with no end
    // Records across the index: the first images, fonts, terrain, buildings, the last.
    for (size_t id : {1u, 2u, 100u, 201u, 500u, 1000u, 2000u, 3000u, 4000u, 6000u, 9999u}) {
        size_t r = offsetof(ImageIndexBlock, records) + id * sizeof(ImageRecord);
        for (int64_t v : {int64_t(-1), int64_t(INT_MAX), int64_t(GFX_MAIN_BYTES), int64_t(0)}) {
            one(r + offsetof(ImageRecord, offset), 4, v);
            one(r + offsetof(ImageRecord, length), 4, v);
            one(r + offsetof(ImageRecord, footprint_length), 4, v);
        }
        for (int64_t v : {int64_t(-1), int64_t(0x7FFF), int64_t(0), int64_t(1), int64_t(61)}) {
            one(r + offsetof(ImageRecord, width), 2, v);
            one(r + offsetof(ImageRecord, height), 2, v);
            one(r + offsetof(ImageRecord, anim_frames), 2, v);
        }
        for (int64_t v : {int64_t(0), int64_t(2), int64_t(10), int64_t(12), int64_t(13), int64_t(20), int64_t(30), int64_t(255)})
            one(r + offsetof(ImageRecord, kind), 1, v);
        for (size_t off : {offsetof(ImageRecord, rle), offsetof(ImageRecord, external), offsetof(ImageRecord, has_top),
                           offsetof(ImageRecord, bitmap_index), offsetof(ImageRecord, anim_speed)})
            for (int64_t v : {int64_t(1), int64_t(99), int64_t(255)}) one(r + off, 1, v);
    }
    // Cut short: a patch whose bytes run past the input's end ends the file at its offset.
    for (size_t at : {size_t(1), size_t(679), size_t(680), size_t(20680), sizeof(ImageIndexBlock) - 1}) {
        Bytes p;
        // The length byte promises eight bytes, but the resize leaves four of them, so the patch
        // runs past the input and turns into a cut.
        patch(p, at, Bytes(8, 0));
        p.resize(p.size() - 4);
        emit("image_index", "cut" + std::to_string(n++), p);
    }
}

// Builds a whole PCM file. extra is the number of extension bytes after the format fields, and
// list other than 0 puts an odd-sized chunk before the data.
Bytes wav_bytes(uint16_t channels, uint16_t bits, uint32_t rate, uint32_t frames, int extra, int list) {
    Bytes b;
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; i++) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); };
    // Bytes in one frame over all channels: two channels of 16 bits give 4, so 30 frames make 120
    // bytes of data.
    uint16_t align = uint16_t(channels * bits / 8);
    uint32_t data = frames * align;
    tag("RIFF");
    // Holds the place of the RIFF size, which is known once the rest has been added.
    u32(0);
    tag("WAVE");
    tag("fmt ");
    // 16 bytes of plain format, plus a two-byte count and the extension when there is one: extra =
    // 2 gives 20.
    u32(uint32_t(16 + (extra ? 2 + extra : 0)));
    u16(WAV_FORMAT_PCM), u16(channels), u32(rate), u32(rate * align), u16(align), u16(bits);
    if (extra) {
        u16(uint16_t(extra));
        b.insert(b.end(), size_t(extra), 0);
    }
    if (list) {
        tag("LIST");
        u32(3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size and its pad byte
    }
    tag("data");
    // No pad byte follows the data, so its length has to be even; the calls in wav_files give 40,
    // 120, 40 and 2.
    u32(data);
    for (uint32_t i = 0; i < data; i++) b.push_back(uint8_t(i * 7));
    // The RIFF size leaves out its own tag and size word: the first file made below is 84 bytes
    // long and stores 76.
    put(b, 4, 4, int64_t(b.size() - 8));
    return b;
}

// The size fields of a WAV: the RIFF size and each chunk's, found by walking them.
std::vector<Field> wav_fields(const Bytes& b) {
    std::vector<Field> f = {{4, 4}};
    // The first chunk follows the RIFF tag, its size and the WAVE tag, four bytes each.
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        f.push_back({pos + 4, 4});
        // Offsets count from the chunk's tag, eight bytes before its content: 10 is the channel
        // count, 20 the block align and 22 the bits per sample. The sample rate, at 12, has four
        // bytes and is added on its own.
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0)
            for (size_t off : {size_t(10), size_t(20), size_t(22)}) f.push_back({pos + off, 2});
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) f.push_back({pos + 12, 4});
        uint32_t n = get32(b, pos + 4);
        // A chunk of odd size is followed by a pad byte that its size doesn't count: the LIST
        // chunk of 3 bytes takes 8 + 3 + 1 = 12.
        pos += 8 + size_t(n) + (n & 1);
    }
    return f;
}

void wav_files() {
    int n = 0;
    // Between them the four files cover mono and stereo, 8 and 16 bits, a format extension, a
    // chunk before the data and a sound of one frame.
    for (const Bytes& b : {wav_bytes(1, 8, 11025, 40, 0, 0), wav_bytes(2, 16, 22050, 30, 0, 1),
                           wav_bytes(1, 16, 48000, 20, 2, 0), wav_bytes(2, 8, 4000, 1, 0, 1)})
        damage("wav", "made" + std::to_string(n++) + ".wav", b, wav_fields(b));
    Bytes kit = read_whole("wavs/ambient_garden.wav");
    if (!kit.empty()) emit("wav", "kit.wav", kit);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT (run in a copy of the data kit)\n");
        return 2;
    }
    out_dir = argv[1];
    // Must come first, as the steps below rely on the loaded kit and read its files from the
    // current directory. An incomplete kit ends the run with 1 before a seed is written.
    if (!fuzz_kit_load()) return 1;
    settings_files();
    text_files();
    empire_file();
    image_index_patches();
    wav_files();
    map_and_saved_game();
    std::printf("fuzz: %d seeds written to %s\n", written, out_dir.c_str());
    return 0;
}
