// Which window each building type shows, with its text group, help message
// and sound. Types without a window keep the empty row: the window opens,
// sized, but draws nothing over the city view beyond its help and close bar.
#include <array>

#include "info/info_buildings.h"
#include "info/info_commerce.h"
#include "info/info_house.h"
#include "info/info_storage.h"
#include "info/info_window.h"
#include "map/building.h"
#include "shell/text_groups.h"

namespace {

// Valid type numbers run from 0 to 115. The highest number written below is 100 + 14 = 114, so row
// 115 keeps the empty row. A type numbered above 115 gets the empty row from info_building_window
// until this count is raised.
constexpr int TYPES = 116;

using Table = std::array<InfoBuildingWindow, TYPES>;

// Runs while compiling, since its result initialises a constexpr table, so a type number outside
// the array stops the build instead of writing past the end. Rows are placed by number and their
// order here is free, except that a row copied from another must come after its source.
constexpr Table make_table() {
    Table t{};
    for (auto& r : t) r = {nullptr, 0, 0, nullptr};
    for (int i = BUILDING_HOUSE_L0; i <= BUILDING_HOUSE_L19; i++)
        t[i] = {info_draw_house, TEXT_GROUP_INFO_HOUSE, 56, "wavs\\housing.wav"};
    t[30] = {info_draw_venue, TEXT_GROUP_INFO_AMPHITHEATRE, 72, "wavs\\ampitheatre.wav"};
    t[31] = {info_draw_venue, TEXT_GROUP_INFO_THEATRE, 71, "wavs\\theatre.wav"};
    t[32] = {info_draw_venue, TEXT_GROUP_INFO_HIPPODROME, 74, "wavs\\hippodrome.wav"};
    t[33] = {info_draw_venue, TEXT_GROUP_INFO_COLOSSEUM, 73, "wavs\\colloseum.wav"};
    t[34] = {info_draw_pit, TEXT_GROUP_INFO_GLADIATOR_PIT, 75, "wavs\\glad_pit.wav"};
    t[35] = {info_draw_pit, TEXT_GROUP_INFO_LION_PIT, 75, "wavs\\lion_pit.wav"};
    t[36] = {info_draw_pit, TEXT_GROUP_INFO_ACTOR_PIT, 75, "wavs\\art_pit.wav"};
    t[37] = {info_draw_pit, TEXT_GROUP_INFO_CHARIOT_PIT, 75, "wavs\\char_pit.wav"};
    for (int i = 41; i <= 43; i++) t[i] = {info_draw_statue, TEXT_GROUP_INFO_STATUE, 79, "wavs\\statue.wav"};
    t[46] = {info_draw_service, TEXT_GROUP_INFO_CLINIC, 65, "wavs\\clinic.wav"};
    t[47] = {info_draw_service, TEXT_GROUP_INFO_HOSPITAL, 66, "wavs\\hospital.wav"};
    t[48] = {info_draw_service, TEXT_GROUP_INFO_BATHS, 64, "wavs\\baths.wav"};
    t[49] = {info_draw_service, TEXT_GROUP_INFO_BARBER, 63, "wavs\\barber.wav"};
    t[51] = {info_draw_service, TEXT_GROUP_INFO_SCHOOL, 68, "wavs\\school.wav"};
    t[52] = {info_draw_service, TEXT_GROUP_INFO_ACADEMY, 69, "wavs\\academy.wav"};
    t[53] = {info_draw_service, TEXT_GROUP_INFO_LIBRARY, 70, "wavs\\library.wav"};
    t[55] = {info_draw_patrol, TEXT_GROUP_INFO_PREFECTURE, 86, "wavs\\prefecture.wav"};
    t[56] = {info_draw_arch, TEXT_GROUP_INFO_STATUE, 79, "wavs\\statue.wav"};
    t[54] = {info_draw_fort, TEXT_GROUP_INFO_FORT, 87, "wavs\\fort.wav"};
    t[57] = {info_draw_fort, TEXT_GROUP_INFO_FORT, 87, "wavs\\fort.wav"};
    t[58] = {info_draw_fixed_text, TEXT_GROUP_INFO_GATEHOUSE, 85, "wavs\\gatehouse.wav"};
    t[59] = {info_draw_tower, TEXT_GROUP_INFO_TOWER, 85, "wavs\\tower.wav"};
    t[94] = {info_draw_military_academy, TEXT_GROUP_INFO_MILITARY_ACADEMY, 88, "wavs\\mil_acad.wav"};
    t[95] = {info_draw_barracks, TEXT_GROUP_INFO_BARRACKS, 37, "wavs\\barracks.wav"};
    // Listed in the order of the temple text groups, starting at the farm temple. The rows keep
    // pointers to the string literals, which outlive this local array.
    constexpr const char* temple_sounds[5] = {"wavs\\temple_farm.wav", "wavs\\temple_ship.wav",
                                              "wavs\\temple_comm.wav", "wavs\\temple_war.wav",
                                              "wavs\\temple_love.wav"};
    for (int g = 0; g < 5; g++) {
        // Two types share each god's row: g = 3 fills 63 and 68 with the fourth temple group and
        // temple_war.wav. info_draw_temple gets the god back by subtracting
        // TEXT_GROUP_INFO_TEMPLE_FARM from the group, so the five groups must stay consecutive.
        t[60 + g] = {info_draw_temple, TEXT_GROUP_INFO_TEMPLE_FARM + g, 67, temple_sounds[g]};
        t[65 + g] = t[60 + g];
    }
    t[70] = {info_draw_market, TEXT_GROUP_INFO_MARKET, 2, "wavs\\market.wav"};
    t[71] = {info_draw_granary, TEXT_GROUP_INFO_GRANARY, 3, "wavs\\granary.wav"};
    t[72] = {info_draw_warehouse, TEXT_GROUP_INFO_WAREHOUSE, 4, "wavs\\warehouse.wav"};
    t[73] = t[72];
    t[74] = {info_draw_shipyard, TEXT_GROUP_INFO_SHIPYARD, 82, "wavs\\shipyard.wav"};
    t[75] = {info_draw_dock, TEXT_GROUP_INFO_DOCK, 83, "wavs\\dock.wav"};
    t[76] = {info_draw_wharf, TEXT_GROUP_INFO_WHARF, 84, "wavs\\wharf.wav"};
    for (int i = 77; i <= 79; i++) t[i] = {info_draw_governor, TEXT_GROUP_INFO_GOVERNOR, 78, "wavs\\gov_palace.wav"};
    t[81] = {info_draw_patrol, TEXT_GROUP_INFO_ENGINEER, 81, "wavs\\eng_post.wav"};
    t[80] = {info_draw_mission, TEXT_GROUP_INFO_MISSION, 8, "wavs\\mission.wav"};
    // A help number of 0 means no topic of its own: info_help_click then opens message 10.
    t[88] = {info_draw_native, TEXT_GROUP_INFO_NATIVE_HUT, 0, "wavs\\empty_land.wav"};
    t[89] = {info_draw_native, TEXT_GROUP_INFO_NATIVE_CENTRE, 0, "wavs\\empty_land.wav"};
    t[93] = {info_draw_native, TEXT_GROUP_INFO_NATIVE_CROPS, 0, "wavs\\empty_land.wav"};
    t[84] = {info_draw_government, TEXT_GROUP_INFO_SENATE, 77, "wavs\\senate.wav"};
    t[85] = t[84];
    t[86] = {info_draw_government, TEXT_GROUP_INFO_FORUM, 76, "wavs\\forum.wav"};
    t[87] = t[86];
    t[90] = {info_draw_reservoir, TEXT_GROUP_INFO_RESERVOIR, 59, "wavs\\resevoir.wav"};
    t[91] = {info_draw_fountain, TEXT_GROUP_INFO_FOUNTAIN, 61, "wavs\\fountain.wav"};
    t[92] = {info_draw_well, TEXT_GROUP_INFO_WELL, 62, "wavs\\well.wav"};
    t[98] = {info_draw_oracle, TEXT_GROUP_INFO_ORACLE, 67, "wavs\\oracle.wav"};
    t[99] = {info_draw_ruins, TEXT_GROUP_INFO_RUINS, 0, "wavs\\ruin.wav"};
    // Indexed like the sounds below by type minus 100. For i = 6, type 106 gets help 95,
    // quarry.wav and the seventh group counted from the wheat farm's, so both lists and the text
    // groups must keep the same order.
    constexpr int helps[15] = {89, 90, 90, 91, 91, 90, 95, 93, 94, 92, 96, 97, 98, 99, 1};
    constexpr const char* sounds[15] = {
        "wavs\\wheat_farm.wav", "wavs\\veg_farm.wav",         "wavs\\figs_farm.wav",
        "wavs\\olives_farm.wav", "wavs\\vines_farm.wav",      "wavs\\meat_farm.wav",
        "wavs\\quarry.wav",      "wavs\\mine.wav",            "wavs\\timber.wav",
        "wavs\\clay.wav",        "wavs\\wine_workshop.wav",   "wavs\\oil_workshop.wav",
        "wavs\\weapons_workshop.wav", "wavs\\furniture_workshop.wav", "wavs\\pottery_workshop.wav"};
    for (int i = 0; i < 15; i++) t[100 + i] = {info_draw_producer, TEXT_GROUP_INFO_WHEAT_FARM + i, helps[i], sounds[i]};
    return t;
}

constexpr Table table = make_table();
constexpr InfoBuildingWindow empty_row = {nullptr, 0, 0, nullptr};

}  // namespace

// The range test comes before the cast, so a negative type never turns into a huge index. Both
// possible results are static objects, so the reference stays valid after the call.
const InfoBuildingWindow& info_building_window(int32_t type) {
    return type >= 0 && type < TYPES ? table[static_cast<size_t>(type)] : empty_row;
}

// Looks up the row and hands it to its own drawing function, which takes its text group from it. A
// type without a drawing returns at once and leaves the help topic as it was.
void info_draw_building_window(int32_t type) {
    const InfoBuildingWindow& row = info_building_window(type);
    if (!row.draw) return;
    InfoWindowContext& c = info_context;
    // The orders page replaces the normal window for these two types, and the row's help and sound
    // are then not applied. For other types the flag has no effect here.
    if (c.info_storage_orders_open && (type == BUILDING_GRANARY || type == BUILDING_WAREHOUSE)) {
        if (type == BUILDING_GRANARY) info_draw_granary_orders();
        else info_draw_warehouse_orders();
        return;
    }
    c.info_help_topic = row.help;
    info_play_sound_once(row.sound);
    row.draw(row);
}
