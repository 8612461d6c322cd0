// The city's monthly eating: every house eats a portion of each food type
// its level needs from its own food slots, refilled by market walkers.
#include "map/building.h"
#include "map/city_record.h"
#include "city/granary.h"
#include "city/storage.h"
#include "map/model.h"
#include "map/scenario_settings.h"

// Portions are half the residents, split evenly over the food types the level needs: 85 people
// needing two types eat 42 / 2 = 21 of each. The city's variety figure is the best result of a
// single house, not an average.
void city_consume_food() {
    CityRecord& c = city_current_record();
    granary_update_food_stock(city_current);
    c.food_types_eaten_max = 0;
    int32_t consumed = 0;
    for (BuildingRecord& h : building_records) {
        if (h.state != BUILDING_STATE_IN_USE || !h.house_size) continue;
        int32_t needed = house_model_row(h.type - BUILDING_HOUSE_L0).food_types;
        int32_t portion = h.house_population * 50 / 100;
        if (needed > 1) portion /= needed;
        h.house_food_types_eaten = 0;
        // Here the first slot is set to a full portion and nothing is eaten or added to the
        // consumption. This comes before the check on needed, so levels that need no food are
        // supplied too.
        if (scenario_settings.rome_supplies_wheat) {
            h.house_food[0] = static_cast<int16_t>(portion);
            h.house_food_types_eaten = 1;
            c.food_types_eaten_max = 1;
            c.food_types_available = 1;
            continue;
        }
        if (needed <= 0) continue;
        int32_t eaten = 0;
        // Slots are tried in order until enough types are found. Empty ones are passed over, and
        // one holding less than a portion is emptied but still counts as a type eaten.
        for (int32_t slot = 0; slot < 4 && eaten < needed; slot++) {
            int16_t& food = h.house_food[slot];
            if (food >= portion) food = static_cast<int16_t>(food - portion);
            else if (food > 0) food = 0;
            else continue;
            eaten++;
            consumed += portion;
        }
        h.house_food_types_eaten = static_cast<uint8_t>(eaten);
        if (eaten > c.food_types_eaten_max) c.food_types_eaten_max = eaten;
    }
    c.food_consumed_last_month = consumed;
    // Copied before the reset, so that deliveries start from 0 for the coming month.
    c.food_delivered_last_month = c.food_delivered_this_month;
    c.food_delivered_this_month = 0;
}
