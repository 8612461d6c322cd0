// The tile box of the overlay views: a phrase that rates the building or tile
// under the mouse by the overlay's value, shown at once and following the mouse.
#include <cstdio>

#include "map/building.h"
#include "cityview/overlay.h"
#include "shell/text_format.h"
#include "map/grid.h"
#include "map/terrain.h"
#include "map/model.h"
#include "shell/calc.h"
#include "shell/frame_clock.h"
#include "shell/game_mode.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "ui/tooltip.h"
#include "ui/window.h"

namespace {

// The four phrases of a service countdown from base: never, fresh, often, running out.
int32_t access_phrase(int32_t base, uint8_t countdown) {
    // Zero is tested first because it is also below 20 and would otherwise read as running out.
    // With base 75, a countdown of 50 gives 77 and one of 19 gives 78.
    if (countdown == 0) return base;
    if (countdown >= 80) return base + 1;
    if (countdown >= 20) return base + 2;
    return base + 3;
}

// Finds the overlay's row and copies that house field into *countdown. An overlay without a row
// returns -1 and leaves *countdown alone, which sends building_phrase on to its switch.
int32_t access_base(int32_t overlay, const BuildingRecord& b, uint8_t* countdown) {
    struct Access {
        int32_t overlay, base;
        uint8_t BuildingRecord::*field;
    };
    // Each base must be followed by three more phrases of the same service, since access_phrase
    // adds up to 3: the baths use 8 to 11, the school 19 to 22.
    static constexpr Access table[] = {
        {OVERLAY_THEATRE, 75, &BuildingRecord::house_theatre},
        {OVERLAY_AMPHITHEATRE, 79, &BuildingRecord::house_amphitheatre_actor},
        {OVERLAY_COLOSSEUM, 83, &BuildingRecord::house_colosseum_gladiator},
        {OVERLAY_HIPPODROME, 87, &BuildingRecord::house_hippodrome},
        {OVERLAY_SCHOOL, 19, &BuildingRecord::house_school},
        {OVERLAY_LIBRARY, 23, &BuildingRecord::house_library},
        {OVERLAY_ACADEMY, 27, &BuildingRecord::house_academy},
        {OVERLAY_BARBER, 31, &BuildingRecord::house_barber},
        {OVERLAY_BATHS, 8, &BuildingRecord::house_bathhouse},
        {OVERLAY_CLINIC, 35, &BuildingRecord::house_clinic},
        {OVERLAY_HOSPITAL, 39, &BuildingRecord::house_hospital},
    };
    for (const Access& a : table) {
        if (a.overlay != overlay) continue;
        *countdown = b.*a.field;
        return a.base;
    }
    return -1;
}

// Rates the house's four food stocks against its population. An empty house returns -1, so no box
// appears, and a house whose model row asks for no food types gets 104 before any division by
// need. A percentage of 200 still gives 6, while 201 gives 7.
int32_t food_phrase(const BuildingRecord& b) {
    if (b.house_population <= 0) return -1;
    int32_t need = house_model_row(b.sub_type).food_types != 0 ? b.house_population : 0;
    if (need <= 0) return 104;
    int32_t stock = b.house_food[0] + b.house_food[1] + b.house_food[2] + b.house_food[3];
    int32_t pct = calc_percentage(stock, need);
    if (pct > 200) return 7;
    if (pct >= 100) return 6;
    return pct > 0 ? 5 : 4;
}

// The first band whose limit the value does not pass; the last phrase above all.
int32_t banded(int32_t value, const int32_t* limits, int32_t count, int32_t first) {
    // Limits must ascend and are inclusive. For fire, a risk of 20 stops at the second limit and
    // gives 47, 21 gives 48, and anything above 80 falls through to 51.
    for (int32_t i = 0; i < count; i++)
        if (value <= limits[i]) return first + i;
    return first + count;
}

int32_t building_phrase(int32_t overlay, const BuildingRecord& b, int32_t* number) {
    uint8_t countdown = 0;
    int32_t base = access_base(overlay, b, &countdown);
    // Service overlays end here; the switch below sees only overlays that access_base does not
    // know.
    if (base >= 0) return access_phrase(base, countdown);
    switch (overlay) {
        case OVERLAY_RELIGION: {
            // The cast makes a stored byte of 128 or more negative, so it lands in the lowest
            // phrase. Values 1 to 5 give 13 to 17, and 6 upwards stay at 18.
            int32_t v = static_cast<int8_t>(b.house_religion);
            return v <= 0 ? 12 : v >= 6 ? 18 : 12 + v;
        }
        case OVERLAY_FIRE: {
            static constexpr int32_t limits[5] = {0, 20, 40, 60, 80};
            return banded(b.fire_risk, limits, 5, 46);
        }
        case OVERLAY_DAMAGE: {
            static constexpr int32_t limits[5] = {0, 40, 80, 120, 160};
            return banded(b.damage_risk, limits, 5, 52);
        }
        case OVERLAY_CRIME: {
            // The phrase numbers run against the sentiment: 0 or less gives 63, 10 gives 62, 11
            // gives 61, and 50 or more gives 58.
            int32_t v = b.sentiment;
            if (v <= 0) return 63;
            if (v <= 10) return 62;
            if (v <= 20) return 61;
            if (v <= 30) return 60;
            return v < 50 ? 59 : 58;
        }
        case OVERLAY_ENTERTAINMENT: {
            int32_t v = static_cast<int8_t>(b.house_entertainment);
            if (v <= 0) return 64;
            // Steps of ten: 9 gives 65, 10 gives 66, 89 gives 73. The cap at 90 keeps larger
            // values from running past 74.
            return v >= 90 ? 74 : 65 + v / 10;
        }
        case OVERLAY_EDUCATION: {
            int32_t v = static_cast<int8_t>(b.house_education);
            return v >= 0 && v <= 3 ? 100 + v : 0;
        }
        case OVERLAY_TAX_INCOME: {
            int32_t v = overlay_house_tax(b);
            // Without tax to show, the coverage picks between 43 and 44, and *number stays -1 so
            // that no amount is printed.
            if (v <= 0) return b.house_tax_coverage == 0 ? 43 : 44;
            *number = v;
            return 45;
        }
        case OVERLAY_FOOD_STOCKS: return food_phrase(b);
        case OVERLAY_LABOUR: {
            if (b.houses_covered <= 0) return 94;
            static constexpr int32_t limits[4] = {20, 40, 60, 80};
            // Coverage is measured against 300 houses: 150 covered is 50 percent, which falls in
            // the third band and gives 97.
            return banded(calc_percentage(b.houses_covered, 300), limits, 4, 95);
        }
        default: return -1;
    }
}

}  // namespace

// Water and desirability are read from the tile itself, so they are answered before the building
// lookup and also work on bare ground. Other overlays need a building under the mouse.
int32_t tooltip_tile_phrase(int32_t overlay, int32_t grid_offset, int32_t* number) {
    *number = -1;
    if (!map_offset_valid(grid_offset)) return -1;
    size_t t = static_cast<size_t>(grid_offset);
    if (overlay == OVERLAY_WATER) {
        bool reservoir = map_terrain[t] & TERRAIN_RESERVOIR_RANGE, fountain = map_terrain[t] & TERRAIN_FOUNTAIN_RANGE;
        if (reservoir && fountain) return 2;
        if (reservoir) return 1;
        return fountain ? 3 : -1;
    }
    if (overlay == OVERLAY_DESIRABILITY) {
        int32_t d = map_desirability[t];
        return d < 0 ? 91 : d == 0 ? 92 : 93;
    }
    if (overlay == OVERLAY_NATIVES || overlay == OVERLAY_PROBLEMS) return -1;
    const BuildingRecord* b = building_get(map_building_ids[t]);
    if (!b) return -1;
    bool any = overlay == OVERLAY_FIRE || overlay == OVERLAY_DAMAGE;
    // Labour rates only buildings that are not houses, the remaining overlays only houses. Fire
    // and damage skip this test and rate both.
    if (!any && (overlay == OVERLAY_LABOUR) != (b->house_size == 0)) return -1;
    return building_phrase(overlay, *b, number);
}

int tooltip_update_city() {
    int32_t style = map_style, g = map_geometry.cursor_grid_offset;
    // Every early return leaves the tooltip state as it was; it is written only once a phrase has
    // been found. Grid offset 0 counts as no tile.
    if (settings_mouse_help == 0 || mouse_right_down || ui_window_id != WINDOW_CITY || editor_mode || g == 0) return 0;
    if (style == 0 || style == 1 || style == 3 || style == 5 || style == 6 || style == 7) return 0;
    int32_t number = -1;
    int32_t phrase = tooltip_tile_phrase(style, g, &number);
    if (phrase < 0) return 0;
    text_select(TEXT_GROUP_TILE_PHRASES, phrase);
    const char* words = text_current ? text_current : "";
    // Bounded: a long phrase from a foreign text file is cut, never overrun.
    if (number >= 0) {
        // The amount goes directly before the phrase, with no space added between them.
        text_format_int(number, 0, 0);
        std::snprintf(tooltip_text, sizeof tooltip_text, "%s%s", text_number_buffer, words);
    } else {
        std::snprintf(tooltip_text, sizeof tooltip_text, "%s", words);
    }
    tooltip_saved_window = ui_window_id;
    tooltip_id = 1;
    tooltip_kind = TOOLTIP_TILE;
    // The box moves with the mouse and nothing beneath it is saved, so the frame has to be
    // redrawn.
    ui_redraw = 1;
    return 1;
}
