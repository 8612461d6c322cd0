/*
 * Works out which build menu items are offered and sets the group buttons to match. Each type in
 * buildmenu_items is tested against the scenario's allowed buildings, the tutorial stage in force
 * and, for production sites, what can be produced; the result goes into buildmenu_enabled. The
 * buttons of both side panel forms are derived from that table, so code that changes it must call
 * buildmenu_buttons_update afterwards. The table is a snapshot: a changed tutorial flag or
 * scenario setting takes effect only at the next buildmenu_compute_enables.
 */
#include "ui/buildmenu.h"

#include <array>

#include "map/building.h"
#include "map/city_record.h"
#include "city/tutorial.h"
#include "map/scenario_settings.h"
#include "scenario/trade.h"
#include "shell/settings.h"
#include "ui/build_menu_list.h"
#include "ui/sidepanel.h"

namespace {

// The allowed-building entry of each type the scenario can forbid; -1 none.
constexpr std::array<int8_t, 116> allowed_entry = [] {
    std::array<int8_t, 116> e{};
    e.fill(-1);
    // Several types may share one entry: 41, 42 and 43 all map to 18, so a single scenario flag
    // forbids or allows the three together.
    const int8_t pairs[][2] = {
        {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {8, 6},   {91, 6},  {30, 8},  {31, 9},
        {32, 10}, {33, 11}, {34, 12}, {35, 13}, {36, 14}, {37, 15}, {39, 16}, {38, 17}, {41, 18}, {42, 18},
        {43, 18}, {46, 19}, {47, 20}, {48, 21}, {49, 22}, {51, 23}, {52, 24}, {53, 25}, {55, 26}, {57, 27},
        {58, 28}, {59, 29}, {96, 30}, {97, 31}, {70, 32}, {71, 33}, {72, 34}, {75, 36}, {74, 37}, {76, 37},
        {77, 38}, {78, 38}, {79, 38}, {81, 39}, {85, 40}, {86, 41}, {92, 42}, {98, 43}, {80, 44}, {82, 45},
        {83, 45}, {95, 46}, {94, 47}, {50, 48},
    };
    for (const auto& p : pairs) e[static_cast<size_t>(p[0])] = p[1];
    return e;
}();

// Types offered whatever the scenario or the tutorial stage says.
int always(int32_t type) { return type == BUILDING_CLEAR_LAND || (type >= BUILDING_HOUSE_L0 && type <= BUILDING_HOUSE_L19); }

// Types without an entry count as not allowed here, so a type missing from the pairs can be
// offered only through another rule, such as always() or the default of the later groups.
int allowed(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(allowed_entry.size())) return 0;
    int8_t entry = allowed_entry[static_cast<size_t>(type)];
    return entry >= 0 && scenario_settings.allowed_buildings[entry] == 1;
}

// A view of one of the static lists below: it owns nothing, and a count of 0 makes in_stage match
// no type.
struct Stage {
    const int16_t* types;
    int32_t count;
};

template <size_t N>
constexpr Stage stage(const std::array<int16_t, N>& t) {
    return {t.data(), static_cast<int32_t>(N)};
}

// The order inside a list has no effect, as in_stage scans it whole. Being listed is not enough:
// the scenario must also allow the type, so 70 in first_fire still needs allowed entry 32.
constexpr std::array<int16_t, 3> first_start = {92, 9, 5};
constexpr std::array<int16_t, 5> first_fire = {92, 55, 70, 9, 5};
constexpr std::array<int16_t, 7> first_collapse = {9, 5, 92, 55, 81, 70, 85};
constexpr std::array<int16_t, 9> second_granary = {9, 5, 92, 55, 81, 71, 2, 70, 85};
constexpr std::array<int16_t, 1> second_granary_temples = {96};
constexpr std::array<int16_t, 13> second_250 = {9, 5, 92, 7, 8, 91, 55, 81, 2, 71, 70, 85, 96};
constexpr std::array<int16_t, 18> second_450 = {9, 5, 92, 7, 8, 91, 55, 81, 2, 71, 70, 85, 96, 39, 36, 31, 48, 51};
constexpr std::array<int16_t, 24> second_pottery = {9, 5, 92, 7, 8, 91, 55, 81, 2, 71, 70, 85,
                                                    96, 39, 36, 31, 48, 51, 3, 4, 72, 86, 30, 34};

// The tutorial stage in force, if any: the types it offers (houses always).
int tutorial_stage(Stage* out, Stage* extra) {
    *extra = {nullptr, 0};
    // The first goal not yet reached picks the list. Once the last goal of a rank is met, or at a
    // higher rank, the result is 0 and the scenario's settings alone decide.
    if (scenario_rank == 0) {
        if (!tutorial_fire_done && !tutorial_riot_done) *out = stage(first_start);
        else if (!tutorial_collapse_done) *out = stage(first_fire);
        else if (!tutorial_population_goal_done) *out = stage(first_collapse);
        else return 0;
        return 1;
    }
    if (scenario_rank == 1) {
        if (!tutorial_granary_done) {
            *out = stage(second_granary);
            *extra = stage(second_granary_temples);
        } else if (!tutorial_population_250_done) *out = stage(second_250);
        else if (!tutorial_population_450_done) *out = stage(second_450);
        else if (!tutorial_pottery_done) *out = stage(second_pottery);
        else return 0;
        return 1;
    }
    return 0;
}

// Farms and raw-material sites are offered only while their resource can be
// made now; workshops while their product can be made at all.
struct Producer {
    int16_t type;
    int16_t resource;
    int16_t now;
};
constexpr Producer producers[] = {
    {100, 1, 1},  {101, 2, 1},  {102, 3, 1},  {103, 4, 1},  {104, 5, 1},  {105, 6, 1},  {109, 11, 1}, {106, 12, 1},
    {107, 9, 1},  {108, 10, 1}, {110, 7, 0},  {111, 8, 0},  {112, 13, 0}, {113, 14, 0}, {114, 15, 0},
};

// Types not in the table pass. Type 100 asks whether resource 1 can be made now, while type 110
// only asks whether product 7 can be made at all.
int can_produce(int32_t type) {
    for (const Producer& p : producers)
        if (p.type == type) return p.now ? trade_can_produce_now(p.resource) : trade_can_produce(p.resource);
    return 1;
}

int in_stage(const Stage& s, int32_t type) {
    for (int32_t i = 0; i < s.count; i++)
        if (s.types[i] == type) return 1;
    return 0;
}

}  // namespace

// Also sets the unused slots behind a group's last item, so readers of the flags must stop at the
// first item of 0 or less.
void buildmenu_enable_all() {
    for (auto& group : buildmenu_enabled)
        for (int32_t& e : group) e = 1;
    // The group buttons follow, or a new map in the editor after a played
    // city would keep that city's greyed groups.
    buildmenu_buttons_update();
}

void buildmenu_compute_enables() {
    Stage s{}, extra{};
    int tutorial = tutorial_stage(&s, &extra);
    const CityRecord& city = city_current_record();
    for (int32_t g = 0; g < BUILDMENU_GROUPS; g++)
        for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS; j++) {
            int32_t type = buildmenu_items[g][j];
            int32_t& e = buildmenu_enabled[g][j];
            // Groups from 12 on (sub-menus and editor tools) start out offered and skip the
            // allowed and tutorial tests in effect; only can_produce below can still switch their
            // items off.
            e = g >= 12;
            if (tutorial) {
                if (always(type) || ((in_stage(s, type) || in_stage(extra, type)) && (allowed(type) || type == BUILDING_CLEAR_LAND)))
                    e = 1;
            } else {
                if (always(type) || allowed(type)) e = 1;
                // An arch is offered per one earned: with 2 earned and 1 placed it is available,
                // with 2 placed it is not unless the scenario allows it. A tutorial stage leaves
                // this rule out.
                if (type == BUILDING_ARCH && city.triumphal_arches_earned > city.triumphal_arches_placed) e = 1;
            }
            // Comes last so that it overrides every grant above.
            if (e && !can_produce(type)) e = 0;
        }
    buildmenu_buttons_update();
}

void buildmenu_buttons_update() {
    // Group i belongs to button i in both tables, so the first 12 groups must keep the buttons'
    // order. One offered item is enough to enable the button.
    for (int32_t i = 0; i < 12; i++) {
        int any = 0;
        for (int32_t j = 0; j < BUILDMENU_GROUP_ITEMS && buildmenu_items[i][j] > 0; j++) any |= buildmenu_enabled[i][j] != 0;
        sidepanel_main_buttons[i].enabled = static_cast<uint8_t>(any);
        sidepanel_collapsed_buttons[i].enabled = static_cast<uint8_t>(any);
    }
}
