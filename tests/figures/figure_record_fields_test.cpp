// The figure record as a saved game stores it, every named field at its own
// byte offset; the per-type combat table row by row; and the name group of
// every figure type.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/savegame.h"
#include "figures/figure.h"
#include "record_bytes.h"
#include "scenario/save_rows.h"

namespace {

// A value of its own for every field: both bytes of a 16-bit field differ
// from every other field's bytes, so a field moved or widened shows.
int32_t value_for(size_t offset, int width) {
    // The added one keeps the field at offset 0 from getting 0, a value a cleared record would
    // hold anyway. The largest one-byte value is 0x7a, for offset 0x79, so it reads the same from
    // a signed or an unsigned field.
    int32_t low = int32_t(offset) + 1;
    if (width == 1) return low;
    // The shift binds before the or: offset 0x04 gives low byte 0x05 and high byte 0x84, so
    // 0x8405, which is -31739 as int16_t. The high byte starts at 0x80, so each two-byte value is
    // negative and a lost sign shows. Low bytes stay below 0x80, so a low half cannot pass for a
    // high half.
    return int16_t(uint16_t(low | (0x80 + offset) << 8));
}

// Ties a place in the saved record to the member that must land there. The offset and width are
// written out by hand instead of being taken from the struct, so a change to the struct cannot
// move the expectation along with it.
struct Field {
    size_t offset;
    int width;
    // A plain function pointer is enough because the setters capture nothing; it hides whether the
    // member is signed and how wide it is.
    void (*set)(FigureRecord&, int32_t);
};

// The member name has to be pasted into the code, so these are macros; each makes a lambda that
// narrows the value to the member's type. They are undefined after the table to keep such short
// names from leaking.
#define U8(name) [](FigureRecord& f, int32_t v) { f.name = static_cast<uint8_t>(v); }
#define I8(name) [](FigureRecord& f, int32_t v) { f.name = static_cast<int8_t>(v); }
#define I16(name) [](FigureRecord& f, int32_t v) { f.name = static_cast<int16_t>(v); }

// The rows run in offset order, and the two-byte fields all start at even offsets. Bytes 0x24,
// 0x25, 0x57 and 0x6f belong to no row. A new field needs a row here, or the test below expects
// its bytes to be zero.
const Field fields[] = {
    {0x00, 1, U8(reroute_index)},         {0x01, 1, U8(anim_frame)},
    {0x02, 1, U8(enemy_images)},          {0x03, 1, U8(skip_tick)},
    {0x04, 2, I16(image)},                {0x06, 2, I16(cart_image)},
    {0x08, 2, I16(next_on_tile)},         {0x0a, 1, U8(type)},
    {0x0b, 1, U8(resource)},              {0x0c, 1, U8(free_position)},
    {0x0d, 1, U8(is_friendly)},           {0x0e, 1, U8(state)},
    {0x0f, 1, U8(ruler)},                 {0x10, 1, U8(action_before_fight)},
    {0x11, 1, I8(direction)},             {0x12, 1, I8(previous_direction)},
    {0x13, 1, I8(attack_direction)},      {0x14, 1, U8(x)},
    {0x15, 1, U8(y)},                     {0x16, 1, U8(previous_x)},
    {0x17, 1, U8(previous_y)},            {0x18, 1, U8(missile_height)},
    {0x19, 1, U8(damage)},                {0x1a, 2, I16(grid_offset)},
    {0x1c, 1, U8(destination_x)},         {0x1d, 1, U8(destination_y)},
    {0x1e, 2, I16(destination_grid_offset)}, {0x20, 1, U8(source_x)},
    {0x21, 1, U8(source_y)},              {0x22, 1, U8(formation_position_x)},
    {0x23, 1, U8(formation_position_y)},  {0x26, 2, I16(wait_ticks)},
    {0x28, 1, U8(action_state)},          {0x29, 1, I8(progress_on_tile)},
    {0x2a, 2, I16(route_id)},             {0x2c, 2, I16(route_step)},
    {0x2e, 2, I16(route_length)},         {0x30, 1, U8(in_building_ticks)},
    {0x31, 1, U8(on_road)},               {0x32, 2, I16(max_roam_length)},
    {0x34, 2, I16(roam_length)},          {0x36, 1, U8(roam_at_junctions)},
    {0x37, 1, U8(roam_branch_counter)},   {0x38, 1, I8(roam_turn_step)},
    {0x39, 1, I8(roam_junctions_left)},   {0x3a, 2, I16(exact_x)},
    {0x3c, 2, I16(exact_y)},              {0x3e, 2, I16(line_target_x)},
    {0x40, 2, I16(line_target_y)},        {0x42, 2, I16(line_left_x)},
    {0x44, 2, I16(line_left_y)},          {0x46, 2, I16(line_error)},
    {0x48, 1, U8(line_major_axis)},       {0x49, 1, U8(speed_multiplier)},
    {0x4a, 2, I16(agent_for)},            {0x4c, 2, I16(immigrant_to)},
    {0x4e, 2, I16(destination_building)}, {0x50, 2, I16(formation_id)},
    {0x52, 1, U8(index_in_formation)},    {0x53, 1, U8(use_square_layout)},
    {0x54, 1, U8(people)},                {0x55, 1, U8(ghost)},
    {0x56, 1, U8(service_value_seen)},    {0x58, 2, I16(leader_id)},
    {0x5a, 1, U8(attack_timer)},          {0x5b, 1, U8(reload_ticks)},
    {0x5c, 1, I8(cart_offset_x)},         {0x5d, 1, I8(cart_offset_y)},
    {0x5e, 1, U8(empire_city_id)},        {0x5f, 1, U8(trip_loads_bought)},
    {0x60, 2, I16(name)},                 {0x62, 1, U8(route_class)},
    {0x63, 1, U8(trip_loads_sold)},       {0x64, 1, U8(is_boat)},
    {0x65, 1, U8(raised_ticks)},          {0x66, 1, U8(current_height)},
    {0x67, 1, U8(target_height)},         {0x68, 1, U8(fetch_index)},
    {0x69, 1, U8(dock_wait_ticks)},       {0x6a, 1, U8(phrase_own_index)},
    {0x6b, 1, I8(phrase_id)},             {0x6c, 1, U8(phrase_city_index)},
    {0x6d, 1, U8(trader_id)},             {0x6e, 1, U8(target_search_ticks)},
    {0x70, 2, I16(target_figure_id)},     {0x72, 2, I16(targeted_by_figure_id)},
    {0x74, 2, I16(creation_serial)},      {0x76, 2, I16(target_creation_serial)},
    {0x78, 1, U8(tile_depth)},            {0x79, 1, U8(num_attackers)},
    {0x7a, 2, I16(attacker_id1)},         {0x7c, 2, I16(attacker_id2)},
    {0x7e, 2, I16(opponent_id)},
};

#undef U8
#undef I8
#undef I16

// Fills one record through the setters, gathers the whole saved game into memory, and reads the
// record back from the raw bytes. Setting all fields before reading any also reveals two members
// that share a byte, since the later one would overwrite the earlier.
TEST(FigureRecordFields, EveryFieldIsSavedAtItsOwnOffset) {
    // The figure records are row 16 of the saved game; the rows before it
    // hold 2 words and 14 tile grids.
    const size_t figures_at = 4 + 4 + 52488 + 26244 + 52488 + 52488 + 26244 + 52488 + 26244 + 26244 + 26244 +
                              26244 + 26244 + 26244 + 26244 + 26244;
    // The offset sum above holds only while the figure records are row 16. If a row is inserted
    // before them this stops the test at once, instead of letting some hundred byte comparisons
    // fail with no clear cause.
    ASSERT_EQ(savegame_blocks[16].block, static_cast<const void*>(figure_records));
    // A slot well inside the array also checks the record size: with 128 bytes each, slot 417
    // starts 53376 bytes into the row, so a record of another size would put the read in the wrong
    // place.
    const int32_t slot = 417;
    const FigureRecord saved = figure_records[slot];
    // Starting from a cleared record is what lets the last loop expect zero in the unnamed bytes.
    figure_records[slot] = FigureRecord{};
    for (const Field& f : fields) f.set(figure_records[slot], value_for(f.offset, f.width));
    std::vector<uint8_t> rows(SAVEGAME_BLOCK_BYTES);
    ASSERT_EQ(save_rows_gather(savegame_blocks, rows.data(), rows.size()), SAVEGAME_BLOCK_BYTES);
    // The array is global, so the slot gets its old contents back. The checks below need only the
    // gathered copy in rows.
    figure_records[slot] = saved;
    const uint8_t* record = rows.data() + figures_at + slot * 128;
    // Marks the bytes covered by the table. A two-byte field marks two, so what stays false is the
    // padding between fields.
    bool named[128] = {};
    for (const Field& f : fields) {
        // The comparison is little-endian: the value 0x8405 must be stored as 05 first, then 84.
        // The offset is printed in hex to match the table.
        EXPECT_EQ(record_read_le(record, f.offset, f.width), value_for(f.offset, f.width)) << std::hex << f.offset;
        for (int i = 0; i < f.width; i++) named[f.offset + i] = true;
    }
    // The bytes no field names stay as a cleared record leaves them.
    for (size_t b = 0; b < 128; b++) {
        // Byte 0x57 is exempt, so this test sets no expectation for it; 0x24, 0x25 and 0x6f are
        // the ones compared with zero.
        if (!named[b] && b != 0x57) {
            EXPECT_EQ(record[b], 0) << std::hex << b;
        }
    }
}

// The expected values for one figure type, in the column order of the table below. Row 11, for
// example, reads category 2, max_damage 80, attack 4, no defences, missile_attack 4, missile_range
// 10 and reload 100.
struct TypeRow {
    int32_t category, max_damage, attack, defence, missile_defence, missile_attack, missile_range, reload;
};

// One row per figure type 0..79.
const TypeRow type_rows[FIGURE_TYPE_COUNT] = {
    {0, 0, 0, 0, 0, 0, 0, 0},      {1, 20, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},     {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},      {1, 20, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {2, 40, 4, 0, 0, 0, 0, 0},     {2, 80, 4, 0, 0, 4, 10, 100},
    {2, 120, 8, 0, 0, 0, 0, 0},    {2, 150, 10, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {2, 100, 9, 2, 0, 0, 0, 0},    {2, 100, 15, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {1, 10, 0, 0, 0, 0, 0, 0},     {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 10, 0, 0, 0, 0, 0, 0},     {4, 12, 0, 0, 0, 0, 0, 0},     {4, 12, 0, 0, 0, 0, 0, 0},
    {4, 12, 0, 0, 0, 0, 0, 0},     {0, 0, 0, 0, 0, 0, 0, 0},      {1, 20, 0, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {1, 10, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},      {0, 0, 0, 0, 0, 0, 0, 0},      {1, 20, 0, 0, 0, 0, 0, 0},
    {1, 20, 0, 0, 0, 0, 0, 0},     {1, 10, 0, 0, 0, 0, 0, 0},     {5, 40, 6, 0, 0, 0, 0, 0},
    {2, 50, 6, 0, 0, 6, 20, 50},   {3, 70, 5, 0, 0, 4, 10, 70},   {3, 90, 7, 0, 0, 0, 0, 0},
    {3, 120, 12, 2, 2, 0, 0, 0},   {3, 120, 7, 1, 0, 5, 10, 70},  {3, 200, 20, 5, 8, 6, 10, 70},
    {3, 120, 15, 4, 4, 0, 0, 0},   {3, 90, 7, 1, 0, 0, 0, 0},     {3, 110, 10, 1, 2, 0, 0, 0},
    {3, 70, 5, 0, 0, 3, 10, 100},  {3, 100, 6, 1, 0, 4, 10, 70},  {3, 120, 15, 2, 3, 0, 0, 0},
    {3, 100, 9, 2, 0, 0, 0, 0},    {3, 90, 4, 0, 0, 4, 10, 100},  {3, 100, 8, 0, 0, 0, 0, 0},
    {3, 150, 13, 2, 0, 0, 0, 0},   {5, 40, 0, 0, 0, 0, 0, 0},     {0, 100, 0, 0, 0, 12, 0, 0},
    {0, 100, 0, 0, 0, 20, 0, 0},   {0, 100, 0, 0, 0, 200, 0, 0},  {0, 100, 0, 0, 0, 0, 15, 200},
    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},
    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},    {1, 10, 0, 0, 0, 0, 0, 0},
    {3, 80, 8, 0, 0, 0, 0, 0},     {1, 20, 0, 0, 0, 0, 0, 0},     {0, 100, 0, 0, 0, 10, 0, 0},
    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},
    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},
    {0, 100, 0, 0, 0, 0, 0, 0},    {0, 100, 0, 0, 0, 0, 0, 0},
};

// Compares the game's table with the expected rows by index, so inserting a type in the middle
// shifts the later rows and fails here. The trace puts the type number into each failure message.
TEST(FigureTypeTable, EveryTypeHasItsRow) {
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) {
        SCOPED_TRACE(t);
        const TypeRow& r = type_rows[t];
        const FigureTypeProperties& p = figure_type_properties[t];
        EXPECT_EQ(p.category, r.category);
        EXPECT_EQ(p.max_damage, r.max_damage);
        EXPECT_EQ(p.attack, r.attack);
        EXPECT_EQ(p.defence, r.defence);
        EXPECT_EQ(p.missile_defence, r.missile_defence);
        EXPECT_EQ(p.missile_attack, r.missile_attack);
        EXPECT_EQ(p.missile_range, r.missile_range);
        EXPECT_EQ(p.reload_delay, r.reload);
        // The or is zero only when both spare values are zero.
        EXPECT_EQ(p.unused[0] | p.unused[1], 0);
        // Comparing addresses shows that the lookup returns the table entry itself and not a copy.
        EXPECT_EQ(&figure_properties(t), &p);
    }
    // Type 80 is the first one past the table; the lookup answers with row 0 instead of reading
    // beyond the end.
    EXPECT_EQ(&figure_properties(80), &figure_type_properties[0]);
}

// Checks the type-to-group mapping, the range of each group, and then the second argument, which
// matters for the invader types 43..53.
TEST(FigureNames, EveryTypeNamesFromItsGroup) {
    // The group of each type 0..79 (invaders 43..53 of no named kind); -1: no name.
    const int8_t group_of[FIGURE_TYPE_COUNT] = {
        0,  0,  0,  0,  0,  0,  -1, 3,  4,  0,   // 0..9
        5,  6,  7,  8,  -1, 9,  10, 11, 12, 17,  // 10..19
        18, 17, 0,  0,  0,  18, 2,  1,  0,  1,   // 20..29
        1,  0,  2,  1,  1,  0,  0,  0,  0,  2,   // 30..39
        1,  13, 5,  13, 13, 13, 13, 13, 13, 13,  // 40..49
        13, 13, 13, 13, 0,  6,  7,  8,  13, 0,   // 50..59
        0,  0,  0,  -1, 1,  -1, 0,  0,  0,  0,   // 60..69
        0,  0,  -1, 0,  0,  0,  0,  0,  0,  0,   // 70..79
    };
    // A group covers base to base + cycle - 1: group 0 runs from 1 to 64 and group 11 from 396 to
    // 411. The next base skips one index, so 65 and 412 belong to no group.
    const FigureNameGroup groups[FIGURE_NAME_GROUPS_USED] = {
        {1, 64},   {66, 32},  {99, 32},  {132, 32}, {165, 32}, {198, 32}, {231, 32},
        {264, 32}, {297, 32}, {330, 32}, {363, 32}, {396, 16}, {413, 16}, {430, 32},
        {463, 32}, {496, 32}, {529, 32}, {562, 16}, {579, 16},
    };
    for (int32_t g = 0; g < FIGURE_NAME_GROUPS_USED; g++) {
        EXPECT_EQ(figure_name_groups[g].base, groups[g].base) << g;
        EXPECT_EQ(figure_name_groups[g].cycle, groups[g].cycle) << g;
    }
    // With kind 0 an invader gets group 13, the value its entries hold above.
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) EXPECT_EQ(figure_name_group(t, 0), group_of[t]) << t;
    // An invader names by its army's kind; the other types ignore it.
    const int32_t by_kind[][2] = {{1, 16}, {2, 13}, {3, 13}, {4, 13}, {5, 16}, {6, 13},
                                  {7, 5},  {8, 14}, {9, 15}, {10, 16}, {11, 13}};
    // Each invader type is tried with each kind, since the group must follow the kind alone.
    // Groups 14, 15 and 16 appear nowhere in group_of and are reached only this way.
    for (int32_t t = FIGURE_ENEMY_43; t <= FIGURE_ENEMY_53; t++)
        for (const auto& k : by_kind) EXPECT_EQ(figure_name_group(t, k[0]), k[1]) << t << " kind " << k[0];
    // Kind 8 would give an invader group 14, which no entry of group_of holds, so a type that
    // wrongly heeded the kind would fail here.
    for (int32_t t : {FIGURE_REBEL_GLADIATOR, FIGURE_ENEMY_LEGION_JAVELIN, FIGURE_NATIVE, FIGURE_PREFECT})
        EXPECT_EQ(figure_name_group(t, 8), group_of[t]) << t;
}

}  // namespace
