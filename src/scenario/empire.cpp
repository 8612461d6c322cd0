/*
 * Keeps the current empire in empire_objects and the header entries of all empires in
 * empire_file_header. A load clears the objects, fills them from a file or from bytes, and passes
 * them through take_objects, which mends, rebases and numbers them. The editing functions then
 * change lists, routes and images in memory, and empire_save patches that one empire back into the
 * working file. Objects are taken to fill the table from the front without gaps, which
 * empire_delete_object keeps up and empire_count_objects relies on.
 */
#include "scenario/empire.h"

#include <cstdio>
#include <cstring>

#include "graphics/anim_timers.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/scenario_settings.h"
#include "shell/file.h"
#include "shell/log.h"
#include "shell/display.h"
#include "shell/settings.h"

std::array<EmpireObject, EMPIRE_OBJECT_COUNT> empire_objects;
std::array<EmpireHeaderEntry, EMPIRE_COUNT> empire_file_header;
int32_t empire_current;
int32_t empire_object_count;
int32_t empire_scroll_x;
int32_t empire_scroll_y;
int32_t empire_selected_object;

namespace {

// The whole working file, patched and written back through a temporary file so that
// a failed write never leaves a broken working copy.
std::array<uint8_t, EMPIRE_FILE_BYTES> empire_file_image;

// An empire_current outside the table reads and writes empire 0 rather than an offset beyond the
// file.
int current_index() {
    return empire_current >= 0 && empire_current < EMPIRE_COUNT ? empire_current : 0;
}

size_t block_offset(int n) { return EMPIRE_HEADER_BYTES + EMPIRE_BLOCK_BYTES * size_t(n); }

// empire_objects_sanitize lets in_use be 0, 1 or 2, so after a load this means exactly 2; an
// object with 1 is in use but not placed.
bool placed(const EmpireObject& o) { return o.in_use > 1; }

bool valid_index(int32_t i) { return i >= 0 && i < EMPIRE_OBJECT_COUNT; }

int group_start(int group) { return image_group_start[group]; }

int city_group(uint8_t city_type) {
    switch (city_type) {
        case EMPIRE_CITY_HOME: return IMAGE_GROUP_EMPIRE_HOME_CITY;
        case EMPIRE_CITY_TRADE: return IMAGE_GROUP_EMPIRE_TRADE_CITY;
        case EMPIRE_CITY_FOREIGN:
        case EMPIRE_CITY_FUTURE_ROMAN: return IMAGE_GROUP_EMPIRE_FOREIGN_CITY;
        default: return IMAGE_GROUP_EMPIRE_ROMAN_CITY;
    }
}

void set_image(EmpireObject& o, int id) {
    o.image_id = static_cast<int16_t>(id);
    const ImageRecord* r = image_record(id);
    o.width = r ? r->width : 0;
    o.height = r ? r->height : 0;
}

// Reads the working file into empire_file_image; a missing or short file leaves
// the rest zero. Returns the bytes read.
int32_t read_file_image(const char* name) {
    empire_file_image.fill(0);
    int32_t n = file_read_at(name, empire_file_image.data(), EMPIRE_FILE_BYTES, 0);
    return n < 0 ? 0 : n;
}

// A bubble sort towards ascending values with zeros last, which also zeroes an equal neighbour.
// The list 5 0 3 5 becomes 3 5 0 5 after the first pass and 3 5 0 0 after the second.
void sort_list(uint8_t* list, int n) {
    for (int pass = 0; pass < 10; pass++) {
        for (int j = n - 1; j >= 1; j--) {
            if (!list[j]) continue;
            if (list[j] == list[j - 1]) list[j] = 0;
            else if (!list[j - 1] || list[j - 1] > list[j]) {
                uint8_t t = list[j];
                list[j] = list[j - 1];
                list[j - 1] = t;
            }
        }
    }
}

// Empty slots hold 0, so asking for resource 0 matches any empty slot.
int list_has(const uint8_t* list, int n, int32_t resource) {
    for (int k = 0; k < n; k++)
        if (list[k] == resource) return 1;
    return 0;
}

// The objects just read from name made the current empire's: mended, their
// pictures moved to this graphics index, the markers numbered.
void take_objects(const char* name) {
    int32_t mended = empire_objects_sanitize();
    if (mended) log_line("ERR:Empire objects out of range, mended ", name, log_number(mended));
    empire_rebase_images();
    // The distant battle walks the markers by number: whatever file they came
    // from, the play copy counts the markers of this empire. The map copy keeps
    // what the map file says.
    empire_number_legion_markers(1);
    empire_number_enemy_markers(1);
}

}  // namespace

void empire_load(int from_working_copy) {
    const char* name = from_working_copy ? EMPIRE_WORKING_FILE : EMPIRE_FILE;
    empire_objects.fill(EmpireObject{});
    // The header goes through a local copy so that a short read leaves the previous one whole,
    // while a short read of the objects leaves the rest cleared.
    std::array<EmpireHeaderEntry, EMPIRE_COUNT> header;
    if (file_read_at(name, header.data(), EMPIRE_HEADER_BYTES, 0) == int32_t(EMPIRE_HEADER_BYTES))
        empire_file_header = header;
    file_read_at(name, empire_objects.data(), EMPIRE_BLOCK_BYTES,
                 int32_t(block_offset(current_index())));
    take_objects(name);
}

void empire_load_bytes(const uint8_t* data, size_t size, const char* name) {
    empire_objects.fill(EmpireObject{});
    if (size >= EMPIRE_HEADER_BYTES) std::memcpy(empire_file_header.data(), data, EMPIRE_HEADER_BYTES);
    size_t at = block_offset(current_index());
    // A block cut short by size is copied as far as it goes; the remaining objects stay cleared.
    if (size > at) {
        size_t n = size - at < EMPIRE_BLOCK_BYTES ? size - at : EMPIRE_BLOCK_BYTES;
        std::memcpy(empire_objects.data(), data + at, n);
    }
    take_objects(name);
}

int empire_save() {
    // The file is read back first so that the other empires' blocks survive. If it is missing or
    // short, what could not be read is written as zeros.
    read_file_image(EMPIRE_WORKING_FILE);
    std::memcpy(empire_file_image.data(), empire_file_header.data(), EMPIRE_HEADER_BYTES);
    std::memcpy(empire_file_image.data() + block_offset(current_index()), empire_objects.data(),
                EMPIRE_BLOCK_BYTES);
    return file_write_replace(EMPIRE_WORKING_FILE, empire_file_image.data(), EMPIRE_FILE_BYTES);
}

// n counts from 0. The header entry comes from memory but the objects from the working file, so
// copying the current empire onto itself brings back its saved objects. The result is saved at
// once.
int empire_copy_from(int32_t n) {
    if (n < 0 || n >= EMPIRE_COUNT) return 0;
    empire_file_header[current_index()] = empire_file_header[n];
    empire_objects.fill(EmpireObject{});
    file_read_at(EMPIRE_WORKING_FILE, empire_objects.data(), EMPIRE_BLOCK_BYTES,
                 int32_t(block_offset(n)));
    empire_objects_sanitize();
    empire_rebase_images();
    return empire_save();
}

// The first placed home city is the yardstick: if it holds image 3300 and its group now starts at
// 3350, each nonzero image id moves by 50. This relies on the empire's pictures keeping their
// distances from one another; without a home city nothing moves.
void empire_rebase_images() {
    for (const EmpireObject& o : empire_objects) {
        if (!placed(o) || o.kind != EMPIRE_OBJECT_CITY || o.city_type != EMPIRE_CITY_HOME) continue;
        int now = group_start(IMAGE_GROUP_EMPIRE_HOME_CITY);
        if (o.image_id <= 0 || o.image_id == now) return;
        int shift = now - o.image_id;
        for (EmpireObject& p : empire_objects) {
            if (p.image_id) p.image_id = static_cast<int16_t>(p.image_id + shift);
            if (p.second_image_id) p.second_image_id = static_cast<int16_t>(p.second_image_id + shift);
        }
        return;
    }
}

void empire_assign_city_images() {
    for (EmpireObject& o : empire_objects)
        if (placed(o) && o.kind == EMPIRE_OBJECT_CITY) set_image(o, group_start(city_group(o.city_type)));
}

void empire_assign_images() {
    for (EmpireObject& o : empire_objects) {
        if (!placed(o)) continue;
        int id = 0;
        switch (o.kind) {
            case EMPIRE_OBJECT_PICTURE:
            case EMPIRE_OBJECT_2:
                id = group_start(o.anim_frame ? IMAGE_GROUP_EMPIRE_OBJECTS : IMAGE_GROUP_EMPIRE_PICTURES);
                break;
            case EMPIRE_OBJECT_CITY: id = group_start(city_group(o.city_type)); break;
            case EMPIRE_OBJECT_LANDING_POINT: id = group_start(IMAGE_GROUP_EMPIRE_LANDING_POINT); break;
            // A route's image_id is read here as a number counted from 17, so 19 gives the group
            // start plus 2. set_image then overwrites it with the full image id, so this pass must
            // meet each route piece only once.
            case EMPIRE_OBJECT_LAND_ROUTE: id = group_start(IMAGE_GROUP_EMPIRE_LAND_ROUTE) + o.image_id - 17; break;
            case EMPIRE_OBJECT_SEA_ROUTE: id = group_start(IMAGE_GROUP_EMPIRE_SEA_ROUTE) + o.image_id - 17; break;
            case EMPIRE_OBJECT_LEGION_MARKER: id = group_start(IMAGE_GROUP_EMPIRE_LEGION_MARKER); break;
            default: id = group_start(IMAGE_GROUP_EMPIRE_ENEMY_MARKER); break;
        }
        set_image(o, id);
        o.second_image_id = o.image_id;
    }
}

void empire_count_objects() {
    // Counts the unbroken run of placed objects at the front. The result stops one short of the
    // table size even when the table is full.
    int32_t n = 0;
    while (n < EMPIRE_OBJECT_COUNT && placed(empire_objects[n])) n++;
    empire_object_count = n > EMPIRE_OBJECT_COUNT - 1 ? EMPIRE_OBJECT_COUNT - 1 : n;
}

// Closes the gap by moving the rest of the run down one slot, so an index above i means a
// different object afterwards. The slot left over at the end is cleared.
void empire_delete_object(int32_t i) {
    if (!valid_index(i) || !empire_objects[i].in_use) return;
    int32_t j = i;
    while (j + 1 < EMPIRE_OBJECT_COUNT && empire_objects[j + 1].in_use) {
        empire_objects[j] = empire_objects[j + 1];
        j++;
    }
    empire_objects[j] = EmpireObject{};
}

void empire_object_clear_trade_lists(int32_t i) {
    if (!valid_index(i)) return;
    std::memset(empire_objects[i].sell_list, 0, EMPIRE_SELL_SLOTS);
    std::memset(empire_objects[i].buy_list, 0, EMPIRE_BUY_SLOTS);
}

void empire_object_sort_trade_lists(int32_t i) {
    if (!valid_index(i)) return;
    sort_list(empire_objects[i].sell_list, EMPIRE_SELL_SLOTS);
    sort_list(empire_objects[i].buy_list, EMPIRE_BUY_SLOTS);
}

void empire_keep_one_home_city() {
    int homes = 0;
    for (EmpireObject& o : empire_objects) {
        if (!placed(o)) continue;
        // Markers count down before the homes are judged, and a home city whose marker is still
        // above 0 is spared. With markers 2 and 0, the first drops to 1 and stays home, while the
        // second becomes Roman with empty trade lists.
        if (o.edit_marker) o.edit_marker--;
        if (o.kind == EMPIRE_OBJECT_CITY && o.city_type == EMPIRE_CITY_HOME) homes++;
    }
    empire_file_header[current_index()].edited = 1;
    if (homes == 1) return;
    for (int32_t i = 0; i < EMPIRE_OBJECT_COUNT; i++) {
        EmpireObject& o = empire_objects[i];
        if (placed(o) && o.kind == EMPIRE_OBJECT_CITY && o.city_type == EMPIRE_CITY_HOME &&
            !o.edit_marker) {
            o.city_type = EMPIRE_CITY_ROMAN;
            empire_object_clear_trade_lists(i);
        }
    }
}

// The first placed city with the same route_id is taken; without one the piece keeps its old link.
void empire_route_link_city(int32_t i) {
    if (!valid_index(i)) return;
    EmpireObject& piece = empire_objects[i];
    for (int32_t c = 0; c < EMPIRE_OBJECT_COUNT; c++) {
        const EmpireObject& o = empire_objects[c];
        if (placed(o) && o.kind == EMPIRE_OBJECT_CITY && o.route_id == piece.route_id) {
            piece.route_city = static_cast<uint8_t>(c);
            piece.city_name_id = o.city_name_id;
            return;
        }
    }
}

void empire_route_pieces_sync_open() {
    for (EmpireObject& o : empire_objects) {
        if (!placed(o) || (o.kind != EMPIRE_OBJECT_LAND_ROUTE && o.kind != EMPIRE_OBJECT_SEA_ROUTE))
            continue;
        // Follows the link that empire_route_link_city stores, so pieces must be linked before
        // their state is synchronised.
        if (o.route_city < EMPIRE_OBJECT_COUNT) o.route_open = empire_objects[o.route_city].route_open;
    }
}

int empire_city_sells(int32_t i, int32_t resource) {
    return valid_index(i) && list_has(empire_objects[i].sell_list, EMPIRE_SELL_SLOTS, resource);
}

int empire_city_buys(int32_t i, int32_t resource) {
    return valid_index(i) && list_has(empire_objects[i].buy_list, EMPIRE_BUY_SLOTS, resource);
}

void empire_fill_after_state() {
    for (EmpireObject& o : empire_objects) {
        if (!placed(o)) {
            if (!o.in_use) o.second_x = o.second_y = 0;
            continue;
        }
        // No second image, or a second position of 0, 0, counts as no second state. Position and
        // image are then copied together from the first state, so the two never mix.
        if (o.second_image_id == 0 || (o.second_x == 0 && o.second_y == 0)) {
            o.second_x = o.x;
            o.second_y = o.y;
            o.second_image_id = o.image_id;
        }
    }
}

int empire_rebuild_working_copy() {
    static std::array<uint8_t, EMPIRE_FILE_BYTES> shipped;
    shipped.fill(0);
    // An incomplete shipped file ends the rebuild before the working copy is touched.
    if (file_read_at(EMPIRE_FILE, shipped.data(), EMPIRE_FILE_BYTES, 0) != int32_t(EMPIRE_FILE_BYTES))
        return 0;
    read_file_image(EMPIRE_WORKING_FILE);
    // 1-based pairs of shipped empire to working empire.
    auto copy = [](int from, int to) {
        std::memcpy(empire_file_image.data() + (to - 1) * sizeof(EmpireHeaderEntry),
                    shipped.data() + (from - 1) * sizeof(EmpireHeaderEntry), sizeof(EmpireHeaderEntry));
        std::memcpy(empire_file_image.data() + block_offset(to - 1),
                    shipped.data() + block_offset(from - 1), EMPIRE_BLOCK_BYTES);
    };
    // Shipped empires 25 to 40 go to 22 to 37, and 1 to 3 go to 38 to 40. Working empires 1 to 21
    // keep what they had.
    for (int k = 0; k < 16; k++) copy(25 + k, 22 + k);
    copy(1, 38);
    copy(2, 39);
    copy(3, 40);
    return file_write_replace(EMPIRE_WORKING_FILE, empire_file_image.data(), EMPIRE_FILE_BYTES);
}

int empire_reset_working_copy() {
    settings_block.reserved_68 = 0;
    empire_current = 0;
    empire_file_image.fill(0);
    return file_write_replace(EMPIRE_WORKING_FILE, empire_file_image.data(), EMPIRE_FILE_BYTES);
}

namespace {
// Any nonzero in_use counts here, not just placed objects. Numbers run from 1 in table order.
int number_markers(uint8_t kind) {
    int n = 0;
    for (EmpireObject& o : empire_objects)
        if (o.in_use && o.kind == kind) o.marker_number = static_cast<uint8_t>(++n);
    return n;
}
}  // namespace

// The markers are renumbered either way; to_play only picks which settings receive the count.
void empire_number_legion_markers(int to_play) {
    ScenarioSettings& s = to_play ? scenario_settings : scenario_map_settings;
    s.legion_marker_count = static_cast<uint8_t>(number_markers(EMPIRE_OBJECT_LEGION_MARKER));
}

void empire_number_enemy_markers(int to_play) {
    ScenarioSettings& s = to_play ? scenario_settings : scenario_map_settings;
    s.enemy_marker_count = static_cast<uint8_t>(number_markers(EMPIRE_OBJECT_ENEMY_MARKER));
}

// Bit 7 marks a frame on the way down. With 3 frames that reverse, successive due calls give 1, 2,
// 3, 0x83, 0x82, 0x81 and 1 again; a nonzero reverse turns the climb round early, 3 going straight
// to 0x82. While the image's timer is not due the frame comes back unchanged, but at least 1.
int32_t empire_image_next_frame(int reverse, int32_t image, int32_t frame) {
    if (frame < 1) frame = 1;
    const ImageRecord* r = image_record(image);
    if (!r || r->anim_speed > IMAGE_ANIM_SPEED_MAX || !anim_timer_due[r->anim_speed]) return frame;
    int32_t count = r->anim_frames > 0 ? r->anim_frames : 1;
    if (!r->anim_reverses) return frame + 1 > count ? 1 : frame + 1;
    if (!(frame & 0x80) && !reverse) return frame + 1 > count ? (count | 0x80) : frame + 1;
    // On the way down the last frame is shown twice, as the first is on the way up:
    // 1 with bit 7 set comes before the plain 1 that starts the climb again.
    int32_t now = frame & 0x7F;
    return now <= 1 ? 1 : ((now - 1) | 0x80);
}

// A bad kind or in_use clears the whole object and counts once; otherwise each field out of range
// is zeroed and counted on its own. Zero is a valid index in each table, so later lookups stay in
// range.
int32_t empire_objects_sanitize() {
    int32_t mended = 0;
    auto fix = [&mended](uint8_t& v, int limit) {
        if (v > limit) {
            v = 0;
            mended++;
        }
    };
    for (EmpireObject& o : empire_objects) {
        if (o.kind >= EMPIRE_OBJECT_KIND_COUNT || o.in_use > 2) {
            o = EmpireObject{};
            mended++;
            continue;
        }
        fix(o.city_type, EMPIRE_CITY_TYPE_COUNT - 1);
        fix(o.route_id, EMPIRE_ROUTE_COUNT - 1);
        fix(o.route_city, EMPIRE_OBJECT_COUNT - 1);
        for (uint8_t& r : o.sell_list) fix(r, EMPIRE_RESOURCE_MAX);
        for (uint8_t& r : o.buy_list) fix(r, EMPIRE_RESOURCE_MAX);
    }
    return mended;
}

void empire_clamp_scroll() {
    // The upper limit turns negative when the view is larger than the map, so the test against 0
    // has to come last.
    auto clamp = [](int32_t& v, int32_t highest) {
        if (v > highest) v = highest;
        if (v < 0) v = 0;
    };
    clamp(empire_scroll_x, EMPIRE_WIDTH - (screen_width - 32) - 1);
    clamp(empire_scroll_y, EMPIRE_HEIGHT - (screen_height - 136) - 1);
}

// Directions run clockwise from 0, which is up: 2 is right, 4 down and 6 left. A step may leave
// the map until the clamp brings it back.
void empire_scroll_step(int32_t direction) {
    static constexpr int8_t dx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int8_t dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    if (direction < 0 || direction > 7) return;
    empire_scroll_x += 20 * dx[direction];
    empire_scroll_y += 20 * dy[direction];
    empire_clamp_scroll();
}
