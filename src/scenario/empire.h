// Empire objects of the current empire and the empire files zv.emp (shipped) and
// zv2.emp (working copy). Owns empire_objects, empire_file_header and the empire
// globals; loaded with maps and saved games, written by the empire editor.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int EMPIRE_COUNT = 40;
inline constexpr int EMPIRE_OBJECT_COUNT = 200;
inline constexpr int EMPIRE_WIDTH = 2000;  // pixels of the empire picture
inline constexpr int EMPIRE_HEIGHT = 1000;
inline constexpr int EMPIRE_SELL_SLOTS = 10;
inline constexpr int EMPIRE_BUY_SLOTS = 8;
inline constexpr int EMPIRE_ROUTE_COUNT = 20;  // route ids 0..19
inline constexpr int EMPIRE_RESOURCE_MAX = 15;
inline constexpr const char* EMPIRE_FILE = "zv.emp";
inline constexpr const char* EMPIRE_WORKING_FILE = "zv2.emp";

enum EmpireObjectKind : uint8_t {
    EMPIRE_OBJECT_PICTURE = 0,
    EMPIRE_OBJECT_CITY = 1,
    EMPIRE_OBJECT_2 = 2,
    EMPIRE_OBJECT_LANDING_POINT = 3,
    EMPIRE_OBJECT_LAND_ROUTE = 4,
    EMPIRE_OBJECT_SEA_ROUTE = 5,
    EMPIRE_OBJECT_LEGION_MARKER = 6,
    EMPIRE_OBJECT_ENEMY_MARKER = 7,
    EMPIRE_OBJECT_KIND_COUNT = 8,
};

enum EmpireCityType : uint8_t {
    EMPIRE_CITY_ROMAN = 0,
    EMPIRE_CITY_HOME = 1,
    EMPIRE_CITY_TRADE = 2,
    EMPIRE_CITY_FUTURE_TRADE = 3,
    EMPIRE_CITY_FOREIGN = 4,
    EMPIRE_CITY_THREATENED = 5,
    EMPIRE_CITY_FUTURE_ROMAN = 6,
    EMPIRE_CITY_TYPE_COUNT = 7,
};

// in_use: 0 free, 1 being placed, 2 placed.
struct EmpireObject {
    uint8_t kind;
    uint8_t in_use;
    uint8_t anim_frame;  // bit 7 while running backwards
    uint8_t reserved_3;
    int16_t x, y;
    int16_t width, height;
    int16_t image_id;
    int16_t second_image_id;
    uint8_t reserved_16;
    uint8_t marker_number;
    uint8_t reserved_18[2];
    int16_t second_x, second_y;
    uint8_t city_type;
    uint8_t city_name_id;
    uint8_t route_id;
    uint8_t route_open;
    int16_t route_cost;
    uint8_t sell_list[EMPIRE_SELL_SLOTS];
    uint8_t route_city;
    uint8_t edit_marker;
    uint8_t buy_list[EMPIRE_BUY_SLOTS];
    uint8_t landing_group;
    uint8_t landing_number;
    int16_t trade_mask_15;
    int16_t trade_mask_25;
    int16_t trade_mask_40;
    uint8_t reserved_58[6];
};
static_assert(sizeof(EmpireObject) == 64);
static_assert(offsetof(EmpireObject, x) == 4);
static_assert(offsetof(EmpireObject, image_id) == 12);
static_assert(offsetof(EmpireObject, marker_number) == 17);
static_assert(offsetof(EmpireObject, second_x) == 20);
static_assert(offsetof(EmpireObject, city_type) == 24);
static_assert(offsetof(EmpireObject, route_cost) == 28);
static_assert(offsetof(EmpireObject, sell_list) == 30);
static_assert(offsetof(EmpireObject, route_city) == 40);
static_assert(offsetof(EmpireObject, buy_list) == 42);
static_assert(offsetof(EmpireObject, landing_group) == 50);
static_assert(offsetof(EmpireObject, trade_mask_15) == 52);
static_assert(offsetof(EmpireObject, trade_mask_40) == 56);

struct EmpireHeaderEntry {
    int16_t scroll_x;  // saved view origin of the empire window
    int16_t scroll_y;
    int16_t edited;
    uint8_t reserved[26];
};
static_assert(sizeof(EmpireHeaderEntry) == 32);

inline constexpr size_t EMPIRE_HEADER_BYTES = sizeof(EmpireHeaderEntry) * EMPIRE_COUNT;
inline constexpr size_t EMPIRE_BLOCK_BYTES = sizeof(EmpireObject) * EMPIRE_OBJECT_COUNT;
inline constexpr size_t EMPIRE_FILE_BYTES = EMPIRE_HEADER_BYTES + EMPIRE_BLOCK_BYTES * EMPIRE_COUNT;
static_assert(EMPIRE_HEADER_BYTES == 1280 && EMPIRE_FILE_BYTES == 513280);

extern std::array<EmpireObject, EMPIRE_OBJECT_COUNT> empire_objects;
extern std::array<EmpireHeaderEntry, EMPIRE_COUNT> empire_file_header;
extern int32_t empire_current;
extern int32_t empire_object_count;
extern int32_t empire_scroll_x;
extern int32_t empire_scroll_y;
extern int32_t empire_selected_object;  // 1-based, 0 none

// Reads the header and block empire_current of zv2.emp (1) or zv.emp (0).
void empire_load(int from_working_copy);
// The same for an empire file already in memory (data[0..size) laid out as the
// file, labelled name in the log): what it holds of the header and of block
// empire_current is read; what it lacks of the block stays empty.
void empire_load_bytes(const uint8_t* data, size_t size, const char* name);
// Writes the header and block empire_current into zv2.emp; 1 on success.
int empire_save();
// Copies empire n of the working file over the current one and saves; 0 when n is
// outside 0..39.
int empire_copy_from(int32_t n);
void empire_rebase_images();
void empire_assign_city_images();
void empire_assign_images();
void empire_count_objects();
void empire_delete_object(int32_t i);
void empire_object_clear_trade_lists(int32_t i);
void empire_object_sort_trade_lists(int32_t i);
void empire_keep_one_home_city();
void empire_route_link_city(int32_t i);
void empire_route_pieces_sync_open();
int empire_city_sells(int32_t i, int32_t resource);
int empire_city_buys(int32_t i, int32_t resource);
void empire_fill_after_state();
// Maintenance of the working file from the shipped one; 1 on success.
int empire_rebuild_working_copy();
int empire_reset_working_copy();
// Numbers the placed legion (enemy) markers 1, 2, 3 ... in object order and stores
// their count in the play copy (1) or the map copy (0) of the scenario block.
void empire_number_legion_markers(int to_play);
void empire_number_enemy_markers(int to_play);
// The next frame of an animated empire image once its speed class is due; images
// that run back and forth keep bit 7 set on the way down (or go down when reverse).
int32_t empire_image_next_frame(int reverse, int32_t image, int32_t frame);
// Keeps the view origin of the empire windows on the picture for the screen
// size (the map area is the screen less 32 px across and 136 px down).
void empire_clamp_scroll();
// Moves the view 20 px in a screen direction 0 (up) .. 7 clockwise; 8 none.
void empire_scroll_step(int32_t direction);
// Brings every stored value that indexes a table back into range; returns the
// number of fields that had to be mended (each load logs when it is not 0).
int32_t empire_objects_sanitize();
