/*
 * Runs the monthly festival clock on the current city's record. Both cool-downs fall first,
 * whether or not a festival is planned, then the planned one counts down and on its month gives
 * its bonus, restarts the festival clocks, posts the message and clears the plan.
 */
#include "city/festival.h"

#include <algorithm>

#include "map/city_record.h"
#include "city/city_message.h"
#include "city/gods.h"
#include "city/population.h"
#include "city/sentiment.h"

namespace {

constexpr int32_t festival_bonus[FESTIVAL_SIZES] = {7, 9, 12};
constexpr int32_t festival_small_bonus[FESTIVAL_SIZES] = {2, 3, 5};
constexpr int32_t FESTIVAL_BONUS_MONTHS = 12;

}  // namespace

void festival_update_monthly() {
    CityRecord& c = city_current_record();
    if (c.festival_bonus_cooldown > 0) c.festival_bonus_cooldown--;
    if (c.festival_small_bonus_cooldown > 0) c.festival_small_bonus_cooldown--;
    if (c.festival_planned_size <= 0) return;
    if (--c.festival_months_to_go > 0) return;

    int32_t size = std::clamp(c.festival_planned_size, 1, FESTIVAL_SIZES);
    // A grand festival adds 12, a second within the year 5 and a third nothing, until a cool-down
    // has run out.
    if (c.festival_bonus_cooldown <= 0) {
        c.festival_bonus_cooldown = FESTIVAL_BONUS_MONTHS;
        house_sentiment_add(festival_bonus[size - 1]);
    } else if (c.festival_small_bonus_cooldown <= 0) {
        c.festival_small_bonus_cooldown = FESTIVAL_BONUS_MONTHS;
        house_sentiment_add(festival_small_bonus[size - 1]);
    }
    c.months_since_festival = 1;
    // A festival may name no valid god; then no god's clock restarts.
    if (c.festival_god >= 0 && c.festival_god < GOD_COUNT) c.god_months_since_festival[c.festival_god] = 0;
    city_message_popup_flag = 1;
    city_message_post(MESSAGE_FESTIVAL_SIZE1 + size - 1, 0, 0);
    c.festival_planned_size = 0;
    c.festival_months_to_go = 0;
}
