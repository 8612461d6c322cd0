#include "map/scenario_settings.h"

#include <utility>

ScenarioSettings scenario_map_settings;
ScenarioSettings scenario_settings;

namespace {

template <typename T>
void swap_pair(T* column, int a, int b) {
    std::swap(column[a], column[b]);
}

// The classic bubble from the end: 20 passes over positions 19..1, pair
// (j-1, j) swapped when `later(j - 1, j)` says j belongs first. Equal keys
// never swap, which keeps the sort stable.
template <typename Later, typename Swap>
void bubble_from_end(Later later, Swap swap) {
    for (int pass = 0; pass < SCENARIO_SCHEDULE_COUNT; pass++) {
        for (int j = SCENARIO_SCHEDULE_COUNT - 1; j > 0; j--) {
            if (later(j - 1, j)) swap(j - 1, j);
        }
    }
}

}  // namespace

void scenario_sort_requests() {
    ScenarioSettings& s = scenario_map_settings;
    bubble_from_end(
        [&](int a, int b) {
            return s.request_resource[b] != 0 &&
                   (s.request_resource[a] == 0 || s.request_year[a] > s.request_year[b]);
        },
        [&](int a, int b) {
            swap_pair(s.request_year, a, b);
            swap_pair(s.request_resource, a, b);
            swap_pair(s.request_amount, a, b);
            swap_pair(s.request_deadline_years, a, b);
            swap_pair(s.request_favour, a, b);
        });
}

void scenario_sort_invasions() {
    ScenarioSettings& s = scenario_map_settings;
    bubble_from_end(
        [&](int a, int b) {
            return s.invasion_type[b] != 0 &&
                   (s.invasion_type[a] == 0 || s.invasion_year[a] > s.invasion_year[b]);
        },
        [&](int a, int b) {
            swap_pair(s.invasion_year, a, b);
            swap_pair(s.invasion_type, a, b);
            swap_pair(s.invasion_amount, a, b);
            swap_pair(s.invasion_from, a, b);
            swap_pair(s.invasion_attack_type, a, b);
        });
}

namespace {

// Demand and price changes key on the year itself: an entry without a
// resource first loses its year, then year 0 sorts behind every dated entry.
// The play-only month columns stay where they are.
template <typename Swap>
void sort_dated_changes(int16_t* year, const uint8_t* resource, Swap swap) {
    for (int i = 0; i < SCENARIO_SCHEDULE_COUNT; i++) {
        if (resource[i] == 0) year[i] = 0;
    }
    bubble_from_end([&](int a, int b) { return year[b] != 0 && (year[a] == 0 || year[a] > year[b]); },
                    swap);
}

}  // namespace

void scenario_sort_demand_changes() {
    ScenarioSettings& s = scenario_map_settings;
    sort_dated_changes(s.demand_change_year, s.demand_change_resource, [&](int a, int b) {
        swap_pair(s.demand_change_year, a, b);
        swap_pair(s.demand_change_resource, a, b);
        swap_pair(s.demand_change_route, a, b);
        swap_pair(s.demand_change_is_rise, a, b);
    });
}

void scenario_sort_price_changes() {
    ScenarioSettings& s = scenario_map_settings;
    sort_dated_changes(s.price_change_year, s.price_change_resource, [&](int a, int b) {
        swap_pair(s.price_change_year, a, b);
        swap_pair(s.price_change_resource, a, b);
        swap_pair(s.price_change_amount, a, b);
        swap_pair(s.price_change_is_rise, a, b);
    });
}
