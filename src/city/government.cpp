/*
 * Splits a positive player treasury by weight among working forums and senates: 8 for
 * BUILDING_SENATE, 5 for BUILDING_SENATE_2, 2 for BUILDING_FORUM_2 and 1 for BUILDING_FORUM. The
 * working counts must be current before the call, because the size of one share comes from them
 * and not from the record loop.
 */
#include "city/government.h"

#include "map/building.h"
#include "city/building_count.h"
#include "map/city_record.h"

void government_update_shares() {
    int32_t treasury = city_records[CITY_PLAYER].treasury;
    int32_t w = building_count_forum_working + building_count_senate_2_working * 5 + building_count_senate_working * 8 +
                building_count_forum_2_working * 2;
    int32_t s = 0, r = 0;
    if (treasury > 0 && w > 0) {
        // With 1000 in the treasury, one working senate and one working forum, w is 9, s is 111
        // and r is 1, so the senate shows 889 and the forum 111.
        s = treasury / w;
        r = treasury - w * s;
    }
    int senate = building_count_senate_working > 0, senate_2 = building_count_senate_2_working > 0;
    int forum_2 = building_count_forum_2_working > 0;
    // The remainder goes to the first building of the highest rank that works.
    auto take_rest = [&r](int32_t base, int may) {
        if (!may) return base;
        int32_t v = base + r;
        r = 0;
        return v;
    };
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE) continue;
        // Cleared before the staffing test, so a building that lost its workers does not keep an
        // old share.
        b.government_treasury_share = 0;
        if (b.house_size || b.num_workers <= 0) continue;
        switch (b.type) {
            case BUILDING_SENATE: b.government_treasury_share = take_rest(8 * s, 1); break;
            case BUILDING_SENATE_2: b.government_treasury_share = take_rest(5 * s, !senate); break;
            case BUILDING_FORUM: b.government_treasury_share = take_rest(s, !senate && !senate_2 && !forum_2); break;
            case BUILDING_FORUM_2: b.government_treasury_share = take_rest(2 * s, !senate && !senate_2); break;
            default: break;
        }
    }
}
