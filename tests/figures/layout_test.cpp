/*
 * Fills one zeroed figure record with distinct and extreme values, then reads its raw bytes back
 * through record_read_le, so that a field which moved or changed its width gives a wrong number.
 * It ends with the size of the whole figure table.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "figures/figure.h"
#include "record_bytes.h"

namespace {

TEST(FigureRecordLayout, FieldsLandAtTheirSavedOffsets) {
    FigureRecord f{};
    f.anim_frame = 11;
    f.image = 4000;
    f.next_on_tile = 998;
    f.type = FIGURE_MAP_FLAG;
    f.state = FIGURE_STATE_REMOVE;
    f.direction = FIGURE_MOVE_NO_ROUTE;
    f.grid_offset = -1;
    f.action_state = FIGURE_ACTION_FIGHTING;
    f.exact_y = 2385;
    f.agent_for = 1999;
    f.name = 579;
    f.phrase_id = -1;
    f.creation_serial = -32768;
    f.target_creation_serial = 32767;
    f.tile_depth = 20;
    f.opponent_id = 5;
    // One-byte reads come back signed: FIGURE_ACTION_FIGHTING is expected as -106, that is 150 -
    // 256.
    const RecordByteCase cases[] = {
        {0x01, 1, 11},  {0x04, 2, 4000}, {0x08, 2, 998},   {0x0a, 1, 36},   {0x0e, 1, 2},
        {0x11, 1, 10},  {0x1a, 2, -1},   {0x28, 1, -106},  {0x3c, 2, 2385}, {0x4a, 2, 1999},
        {0x60, 2, 579}, {0x6b, 1, -1},   {0x74, 2, -32768}, {0x76, 2, 32767}, {0x78, 1, 20},
        {0x7e, 2, 5},
    };
    for (const RecordByteCase& c : cases) EXPECT_EQ(record_read_le(&f, c.offset, c.width), c.value) << std::hex << c.offset;
    EXPECT_EQ(sizeof figure_records, 128000u);
}

}  // namespace
