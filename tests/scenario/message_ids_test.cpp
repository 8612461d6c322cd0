// The numbers of the messages the empire, the emperor, invasions, requests,
// trade and boats post: the message file is indexed by them, and every scene
// that checks a message names it by the same constant.
#include <gtest/gtest.h>

#include "figures/action_fishing.h"
#include "figures/action_ship.h"
#include "scenario/emperor.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"

namespace {

// Pins each listed constant to a literal number, so renumbering one breaks this test even when the
// program and its other tests still agree with each other through the constant. The numbers on the
// right are written out and not derived from the constants, because a value computed from them
// would move along with the change. The listed numbers leave gaps, such as 35 to 74 and 115 to
// 117, and a constant from a gap is not checked here.
TEST(MessageIds, EachMessageHasItsNumberInTheMessageFile) {
    // Each pair holds the constant first and its expected number second. The expected numbers all
    // differ, so two constants that trade values give two failures.
    const int32_t ids[][2] = {
        {MESSAGE_SHIP_CANNOT_REACH_DOCK, 15},
        {MESSAGE_DEBT_BAILOUT, 16},
        {MESSAGE_DEBT_STAGE_2, 17},
        {MESSAGE_DEBT_STAGE_3, 18},
        {MESSAGE_EMPEROR_WARNING, 19},
        {MESSAGE_EMPEROR_ARMY_STAYS, 20},
        {MESSAGE_EMPEROR_ARMY_RECALLED, 21},
        {MESSAGE_UPRISING, 22},
        {MESSAGE_ENEMY_INVASION, 23},
        {MESSAGE_EMPEROR_ARMY, 24},
        {MESSAGE_INVASION_WARNING_CLASS3, 25},
        {MESSAGE_INVASION_WARNING_CLASS2, 26},
        {MESSAGE_INVASION_WARNING_CLASS1, 27},
        {MESSAGE_REQUEST_NEW, 28},
        {MESSAGE_REQUEST_MONEY, 29},
        {MESSAGE_REQUEST_TROOPS, 30},
        {MESSAGE_REQUEST_REMINDER, 31},
        {MESSAGE_REQUEST_RECEIVED, 32},
        {MESSAGE_REQUEST_OVERDUE, 33},
        {MESSAGE_REQUEST_FAILED, 34},
        {MESSAGE_REQUEST_RECEIVED_LATE, 35},
        {MESSAGE_TRADE_DEMAND_UP, 74},
        {MESSAGE_TRADE_DEMAND_DOWN, 75},
        {MESSAGE_TRADE_DEMAND_NONE, 76},
        {MESSAGE_EMPIRE_CHANGED, 77},
        {MESSAGE_PRICE_RISE, 78},
        {MESSAGE_PRICE_FALL, 79},
        {MESSAGE_DISTANT_BATTLE_NO_ARMY, 84},
        {MESSAGE_DISTANT_BATTLE_TOO_LATE, 85},
        {MESSAGE_DISTANT_BATTLE_LOST, 86},
        {MESSAGE_DISTANT_BATTLE_WON, 87},
        {MESSAGE_LEGIONS_RETURN_DEFEATED, 88},
        {MESSAGE_LEGIONS_RETURN_VICTORIOUS, 89},
        {MESSAGE_DISTANT_CITY_THREATENED_AGAIN, 90},
        {MESSAGE_EMPEROR_ARMY_DEFEATED_1, 106},
        {MESSAGE_EMPEROR_ARMY_DEFEATED_2, 107},
        {MESSAGE_EMPEROR_ARMY_DEFEATED_3, 108},
        {MESSAGE_ENEMY_INVASION_FOREIGN, 114},
        {MESSAGE_REQUEST_CAN_COMPLY, 115},
        {MESSAGE_NO_WORKING_DOCK, 117},
        {MESSAGE_BOAT_CANNOT_REACH_WHARF, 118},
        {MESSAGE_CURSE_UPRISING, 121},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong pairs. The
    // failure shows two values and no constant name; look up the second value in the list to find
    // it.
    for (const auto& m : ids) EXPECT_EQ(m[0], m[1]);
}

}  // namespace
