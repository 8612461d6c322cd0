// The building array: 2000 saved records of 128 bytes (id 0 none, record 0
// never handed out), the BuildingType numbering with its per-type table, and
// creation, freeing and the highest-id recount. Construction, house merging,
// natives and undo create records; the tick-40 clean-up and undo free them.
#pragma once
#include <cstddef>
#include <cstdint>

// Valid ids are 1..1999, since building_id_valid refuses both 0 and 2000. At 128 bytes a record
// the array takes 256000 bytes, and because records are saved whole, another capacity changes the
// size of the saved block.
inline constexpr int BUILDING_CAPACITY = 2000;
// The tool codes count here too, so building_type_info must have a row for each of 0..129. A type
// of 130 or more is outside the table and gets row 0 from building_type_row.
inline constexpr int BUILDING_TYPE_COUNT = 130;  // 0..115 buildings, 116..129 editor tool codes
// Limits how many records building_main_part looks at. Links read from a damaged file could form a
// ring; with this limit the walk ends with 0 instead of running forever.
inline constexpr int BUILDING_PART_CHAIN_MAX = 9;

// The numbers are stored in BuildingRecord::type and index building_type_info, so renumbering an
// entry breaks saved data and the table together. Code also tests ranges of them, so the order
// inside a group matters as much as the values. The underlying int16_t matches the width of the
// record's field.
enum BuildingType : int16_t {
    BUILDING_NONE = 0,
    BUILDING_TYPE_1 = 1,
    BUILDING_MENU_FARMS = 2,
    BUILDING_MENU_RAW_MATERIALS = 3,
    BUILDING_MENU_WORKSHOPS = 4,
    BUILDING_ROAD = 5,
    BUILDING_WALL = 6,
    // A drag tool, not the type of what it leaves behind: place_tool lays the aqueduct and then
    // creates up to two buildings of type BUILDING_RESERVOIR, one at each end of the drag.
    BUILDING_AQUEDUCT_RESERVOIR = 7,
    BUILDING_AQUEDUCT = 8,
    // Also a tool only. It goes through build_place like the others, but skips the check for
    // enemies nearby.
    BUILDING_CLEAR_LAND = 9,
    // Doubles as the housing tool: the drag cases in construction name only this level, so a
    // higher level given as a tool would go down the single-building path.
    BUILDING_HOUSE_L0 = 10,
    BUILDING_HOUSE_L1 = 11,
    BUILDING_HOUSE_L2 = 12,
    BUILDING_HOUSE_L3 = 13,
    BUILDING_HOUSE_L4 = 14,
    BUILDING_HOUSE_L5 = 15,
    BUILDING_HOUSE_L6 = 16,
    BUILDING_HOUSE_L7 = 17,
    BUILDING_HOUSE_L8 = 18,
    BUILDING_HOUSE_L9 = 19,
    BUILDING_HOUSE_L10 = 20,
    BUILDING_HOUSE_L11 = 21,
    BUILDING_HOUSE_L12 = 22,
    BUILDING_HOUSE_L13 = 23,
    BUILDING_HOUSE_L14 = 24,
    BUILDING_HOUSE_L15 = 25,
    BUILDING_HOUSE_L16 = 26,
    BUILDING_HOUSE_L17 = 27,
    BUILDING_HOUSE_L18 = 28,
    BUILDING_HOUSE_L19 = 29,
    BUILDING_AMPHITHEATRE = 30,
    BUILDING_THEATRE = 31,
    BUILDING_HIPPODROME = 32,
    BUILDING_COLOSSEUM = 33,
    BUILDING_GLADIATOR_PIT = 34,
    BUILDING_LION_PIT = 35,
    BUILDING_ACTOR_PIT = 36,
    BUILDING_CHARIOT_PIT = 37,
    BUILDING_PLAZA = 38,
    BUILDING_GARDENS = 39,
    BUILDING_FORT_HEAVY = 40,
    BUILDING_STATUE_SMALL = 41,
    BUILDING_STATUE_MEDIUM = 42,
    BUILDING_STATUE_LARGE = 43,
    BUILDING_FORT_JAVELIN = 44,
    BUILDING_FORT_FAST = 45,
    BUILDING_CLINIC = 46,
    BUILDING_HOSPITAL = 47,
    BUILDING_BATHS = 48,
    BUILDING_BARBER = 49,
    BUILDING_TYPE_50 = 50,
    BUILDING_SCHOOL = 51,
    BUILDING_ACADEMY = 52,
    BUILDING_LIBRARY = 53,
    BUILDING_FORT_GROUND = 54,
    BUILDING_PREFECTURE = 55,
    // The one tool after which build_place does not arm the undo.
    BUILDING_ARCH = 56,
    BUILDING_FORT = 57,
    BUILDING_GATEHOUSE = 58,
    BUILDING_TOWER = 59,
    BUILDING_SMALL_TEMPLE_FARM = 60,
    BUILDING_SMALL_TEMPLE_SHIP = 61,
    BUILDING_SMALL_TEMPLE_COMMERCE = 62,
    BUILDING_SMALL_TEMPLE_WAR = 63,
    BUILDING_SMALL_TEMPLE_LOVE = 64,
    // The five large temples, 65..69, must stay contiguous: build_place recognises them by range
    // when it asks for temple goods and when it takes them.
    BUILDING_LARGE_TEMPLE_FARM = 65,
    BUILDING_LARGE_TEMPLE_SHIP = 66,
    BUILDING_LARGE_TEMPLE_COMMERCE = 67,
    BUILDING_LARGE_TEMPLE_WAR = 68,
    BUILDING_LARGE_TEMPLE_LOVE = 69,
    BUILDING_MARKET = 70,
    BUILDING_GRANARY = 71,
    BUILDING_WAREHOUSE = 72,
    BUILDING_WAREHOUSE_SPACE = 73,
    BUILDING_SHIPYARD = 74,
    BUILDING_DOCK = 75,
    BUILDING_WHARF = 76,
    BUILDING_GOV_PALACE_SMALL = 77,
    BUILDING_GOV_PALACE_MEDIUM = 78,
    BUILDING_GOV_PALACE_LARGE = 79,
    BUILDING_MISSION_POST = 80,
    BUILDING_ENGINEER_POST = 81,
    BUILDING_LOW_BRIDGE = 82,
    BUILDING_TALL_BRIDGE = 83,
    BUILDING_SENATE_2 = 84,
    BUILDING_SENATE = 85,
    BUILDING_FORUM = 86,
    BUILDING_FORUM_2 = 87,
    BUILDING_NATIVE_HUT = 88,
    BUILDING_NATIVE_CENTRE = 89,
    // The building the reservoir tool creates. It covers 3 x 3 tiles around the clicked one, so a
    // click on (20, 20) creates it from (19, 19).
    BUILDING_RESERVOIR = 90,
    BUILDING_FOUNTAIN = 91,
    BUILDING_WELL = 92,
    BUILDING_NATIVE_CROPS = 93,
    BUILDING_MILITARY_ACADEMY = 94,
    BUILDING_BARRACKS = 95,
    BUILDING_MENU_SMALL_TEMPLES = 96,
    BUILDING_MENU_LARGE_TEMPLES = 97,
    BUILDING_ORACLE = 98,
    BUILDING_RUINS = 99,
    // The farms, 100..105, must stay contiguous with wheat first and meat last, because
    // build_tool_rules sets the meadow rule for that range.
    BUILDING_WHEAT_FARM = 100,
    BUILDING_VEGETABLE_FARM = 101,
    BUILDING_FIG_FARM = 102,
    BUILDING_OLIVE_FARM = 103,
    BUILDING_VINE_FARM = 104,
    BUILDING_MEAT_FARM = 105,
    BUILDING_QUARRY = 106,
    BUILDING_MINE = 107,
    BUILDING_TIMBER_YARD = 108,
    BUILDING_CLAY_PIT = 109,
    BUILDING_WINE_WORKSHOP = 110,
    BUILDING_OIL_WORKSHOP = 111,
    BUILDING_WEAPONS_WORKSHOP = 112,
    BUILDING_FURNITURE_WORKSHOP = 113,
    BUILDING_POTTERY_WORKSHOP = 114,
    BUILDING_TYPE_115 = 115,
};

// Stored as the first byte of each record, so these values are part of the saved data. Only FREE,
// which is 0, makes a slot count as available in free_building_slots; a building in any other
// state, including those on their way out, still occupies its slot. A zeroed record therefore
// reads as free.
enum BuildingState : uint8_t {
    BUILDING_STATE_FREE = 0,
    BUILDING_STATE_IN_USE = 1,
    BUILDING_STATE_TO_REMOVE = 2,
    BUILDING_STATE_CREATED = 3,
    BUILDING_STATE_DESTROYED = 4,
    BUILDING_STATE_COLLAPSED = 5,
    BUILDING_STATE_CLEARED = 6,
};

// One row per BuildingType: footprint size (0 = never a building), the
// fire-proof flag, and the image group and offset of its graphic.
struct BuildingTypeInfo {
    // The side of a square footprint in tiles. build_estimate_cost copies it to
    // build_footprint_size for the tool in hand, so tool codes need a sensible value here as well.
    int32_t size;
    int32_t fire_proof;
    int32_t image_group;
    int32_t image_offset;
};
// Index it directly only with a type known to be 0..129; values that come from a file or a tool go
// through building_type_row.
extern const BuildingTypeInfo building_type_info[BUILDING_TYPE_COUNT];

// A type read from a file or a tool code: the row, or the empty row 0 for a
// value outside the table.
const BuildingTypeInfo& building_type_row(int32_t type);

// Little-endian, 128 bytes, saved whole. Several fields mean different things
// by type; those share bytes through the unions below, each name at the
// offset its users know it by.
struct BuildingRecord {
    // Held as a plain byte, so a loaded file can put values here that BuildingState does not name.
    uint8_t state;  // BuildingState
    uint8_t city_id;
    uint8_t city_kind;
    uint8_t size;
    uint8_t house_is_merged;
    uint8_t house_size;  // 0 for every non-house: the test whether a building is a house
    // Tile coordinates in one byte each, so neither can pass 255. square_around subtracts a radius
    // from them; the arithmetic is done in int, so 2 - 5 gives -3, which is then clipped to the
    // map, and does not wrap round to 253.
    uint8_t x;
    uint8_t y;
    int16_t grid_offset;
    // A BuildingType kept as a plain int16_t. It decides which view of the unions below is
    // meaningful, so look at it before reading a field that belongs to one kind of building.
    int16_t type;
    int16_t sub_type;
    uint8_t road_network_id;
    // Takes up offset 0xf so that creation_serial starts at the even offset 0x10. Naming the gap
    // keeps it a visible part of the saved layout instead of padding left to the compiler.
    uint8_t reserved_000f[1];
    int16_t creation_serial;
    int16_t houses_covered;
    int16_t labour_share;
    int16_t house_population;
    int16_t house_population_room;
    int16_t distance_from_entry;
    int16_t house_max_population;
    int16_t no_contact_with_rome;
    uint8_t road_access_x;
    uint8_t road_access_y;
    int16_t figure_id;
    int16_t figure_id2;
    int16_t immigrant_figure_id;
    // Two names for the same two bytes at 0x28: a value written as house_tax_income reads back as
    // figure_id4. Clear or rewrite the field when a record changes from a house to one of the
    // other kinds.
    union {
        int16_t house_tax_income;
        int16_t figure_id4;  // a tower's ballista; the prefect attending a burning ruin
    };
    uint8_t figure_spawn_delay;
    uint8_t reserved_002b[1];
    uint8_t figure_roam_direction;
    uint8_t has_water_access;
    uint8_t water_dep;
    uint8_t reserved_002f[1];
    // Zero or less marks the first part of a building. building_main_part follows this link
    // backwards: if 12 points to 11, 11 to 10, and 10 holds 0, a query for 12, 11 or 10 gives 10.
    int16_t prev_part_building_id;
    int16_t next_part_building_id;
    int16_t loads_stored;
    uint8_t reserved_0036[1];
    // map_mark_well_supply only sets this to 1 and never clears it. A building that has lost its
    // well keeps the old value unless the flags are reset before the wells are marked again.
    uint8_t has_well_access;
    int16_t num_workers;
    uint8_t labour_category;
    uint8_t output_resource_id;
    uint8_t has_road_access;
    uint8_t house_criminal_active;
    int16_t damage_risk;
    int16_t fire_risk;
    int16_t fire_duration;
    uint8_t fire_proof;
    uint8_t house_random;
    uint8_t house_tax_coverage;
    uint8_t reserved_0047[1];
    int16_t formation_id;
    // 0x4a..0x73: by type. Padding names say where the view resumes.
    union {
        // The house view, and the one that sets the size of the union: 8 bytes of food, 8 of goods
        // and 26 single-byte fields make 42, from 0x4a through 0x73. The other views may be
        // shorter but must not grow past that, or every field after the union moves.
        struct {
            int16_t house_food[4];
            int16_t house_goods[4];
            uint8_t house_theatre;
            uint8_t house_amphitheatre_actor;
            uint8_t house_amphitheatre_gladiator;
            uint8_t house_colosseum_gladiator;
            uint8_t house_colosseum_lion;
            uint8_t house_hippodrome;
            uint8_t house_school;
            uint8_t house_library;
            uint8_t house_academy;
            uint8_t house_barber;
            uint8_t house_clinic;
            uint8_t house_bathhouse;
            uint8_t house_hospital;
            uint8_t house_temple_farm;
            uint8_t house_temple_ship;
            uint8_t house_temple_commerce;
            uint8_t house_temple_war;
            uint8_t house_temple_love;
            uint8_t house_no_space_to_expand;
            uint8_t house_food_types_eaten;
            uint8_t house_entertainment;
            uint8_t house_education;
            uint8_t house_health;
            uint8_t house_religion;
            uint8_t house_evolve_countdown;
            uint8_t evolve_status;
        };
        // The progress sits at 0x4a on top of house_food[0], and the later bytes fall on the
        // house's temple fields. Nothing of one view survives a write through another, so a record
        // that changes its kind must have this area set afresh.
        struct {  // farms, raw-material sites and workshops
            int16_t industry_progress;
            // Pads are written as end offset minus start offset. Here that is 0x67 - 0x4c = 27
            // bytes, which puts the next field at 0x67. When a field is added inside a gap, move
            // the start and leave the end alone.
            uint8_t industry_pad_4c[0x67 - 0x4c];
            uint8_t industry_blessing_weeks;
            uint8_t industry_pad_68;
            uint8_t industry_has_raw_materials;
            uint8_t industry_pad_6a;
            uint8_t industry_curse_weeks;
        };
        // Eight stocks at 0x4c..0x5b, the same bytes as market_inventory. The two leading pad
        // bytes leave 0x4a untouched by this view.
        struct {
            uint8_t granary_pad_4a[2];
            int16_t granary_stock[8];  // [0] free space, then food stocks by Resource
        };
        struct {
            // Skips 0x4a and 0x4b, so the inventory begins at 0x4c as in the granary view. The
            // four demands follow at 0x5c..0x63 without a gap, and six more pad bytes lead to the
            // slot at 0x6a.
            uint8_t market_pad_4a[2];
            int16_t market_inventory[8];
            int16_t market_demand_pottery;
            int16_t market_demand_furniture;
            int16_t market_demand_oil;
            int16_t market_demand_wine;
            uint8_t market_pad_64[0x6a - 0x64];
            uint8_t market_fetch_slot;
        };
        // Uses only the four bytes 0x64..0x67, after 26 bytes of padding. The last of them,
        // theatre_play, is the same byte as industry_blessing_weeks and house_temple_farm.
        struct {  // theatres, amphitheatres, colosseums, hippodromes
            uint8_t venue_pad_4a[0x64 - 0x4a];
            uint8_t venue_shows_running;
            uint8_t venue_days_1;
            uint8_t venue_days_2;
            uint8_t theatre_play;
        };
        struct {
            int16_t dock_shipside_docker;
            uint8_t dock_pad_4c[0x65 - 0x4c];
            uint8_t dock_shipside_ticks;
            uint8_t dock_pad_66[2];
            // Offset 0x68 is free for this second use because the industry, market and wharf views
            // pad over it, while the granary and venue views end before it. In a house the byte is
            // house_temple_ship, so no orientation can be kept there.
            uint8_t dock_orientation;  // other types: their orientation at placement
            // Three bytes, 0x69..0x6b, bring the docker ids to the even offset 0x6c. The three ids
            // end at 0x71, right before the boat.
            uint8_t dock_pad_69[3];
            int16_t dock_docker_ids[3];
            int16_t dock_boat_id;
        };
        // wharf_boat_id lies at 0x72, the same place as dock_boat_id. In a house those two bytes
        // are house_evolve_countdown and evolve_status.
        struct {
            uint8_t wharf_pad_4a[0x58 - 0x4a];
            int16_t wharf_catch_loads;
            uint8_t wharf_pad_5a[0x72 - 0x5a];
            int16_t wharf_boat_id;
        };
    };
    // The union ends at 0x74, a multiple of four, so this 32-bit field follows it with no hidden
    // padding.
    int32_t government_treasury_share;
    // From here on eight single bytes fill 0x78..0x7f and complete the 128. A new field has to
    // replace a reserved byte or padding, not be appended.
    uint8_t house_hunger_months;
    uint8_t ruin_plague;
    // Signed, unlike most of the bytes around it: reading it through a uint8_t would turn -3 into
    // 253.
    int8_t desirability;
    uint8_t marked_for_clearing;
    uint8_t near_water;
    uint8_t storage_id;
    int8_t sentiment;
    uint8_t show_on_problem_overlay;
};
// The size and offset checks together pin the saved layout at compile time. The size alone would
// not be enough: two swapped fields of equal width still add up to 128, but would load each
// other's values.
static_assert(sizeof(BuildingRecord) == 128);
// One check per named field of the common part and the house view. Reserved bytes have none of
// their own; a wrong gap shows up as a failure on the field that follows it. Add a line here for
// each field you carve out of a gap.
static_assert(offsetof(BuildingRecord, state) == 0x0);
static_assert(offsetof(BuildingRecord, city_id) == 0x1);
static_assert(offsetof(BuildingRecord, city_kind) == 0x2);
static_assert(offsetof(BuildingRecord, size) == 0x3);
static_assert(offsetof(BuildingRecord, house_is_merged) == 0x4);
static_assert(offsetof(BuildingRecord, house_size) == 0x5);
static_assert(offsetof(BuildingRecord, x) == 0x6);
static_assert(offsetof(BuildingRecord, y) == 0x7);
static_assert(offsetof(BuildingRecord, grid_offset) == 0x8);
static_assert(offsetof(BuildingRecord, type) == 0xa);
static_assert(offsetof(BuildingRecord, sub_type) == 0xc);
static_assert(offsetof(BuildingRecord, road_network_id) == 0xe);
static_assert(offsetof(BuildingRecord, creation_serial) == 0x10);
static_assert(offsetof(BuildingRecord, houses_covered) == 0x12);
static_assert(offsetof(BuildingRecord, labour_share) == 0x14);
static_assert(offsetof(BuildingRecord, house_population) == 0x16);
static_assert(offsetof(BuildingRecord, house_population_room) == 0x18);
static_assert(offsetof(BuildingRecord, distance_from_entry) == 0x1a);
static_assert(offsetof(BuildingRecord, house_max_population) == 0x1c);
static_assert(offsetof(BuildingRecord, no_contact_with_rome) == 0x1e);
static_assert(offsetof(BuildingRecord, road_access_x) == 0x20);
static_assert(offsetof(BuildingRecord, road_access_y) == 0x21);
static_assert(offsetof(BuildingRecord, figure_id) == 0x22);
static_assert(offsetof(BuildingRecord, figure_id2) == 0x24);
static_assert(offsetof(BuildingRecord, immigrant_figure_id) == 0x26);
static_assert(offsetof(BuildingRecord, house_tax_income) == 0x28);
static_assert(offsetof(BuildingRecord, figure_spawn_delay) == 0x2a);
static_assert(offsetof(BuildingRecord, figure_roam_direction) == 0x2c);
static_assert(offsetof(BuildingRecord, has_water_access) == 0x2d);
static_assert(offsetof(BuildingRecord, water_dep) == 0x2e);
static_assert(offsetof(BuildingRecord, prev_part_building_id) == 0x30);
static_assert(offsetof(BuildingRecord, next_part_building_id) == 0x32);
static_assert(offsetof(BuildingRecord, loads_stored) == 0x34);
static_assert(offsetof(BuildingRecord, has_well_access) == 0x37);
static_assert(offsetof(BuildingRecord, num_workers) == 0x38);
static_assert(offsetof(BuildingRecord, labour_category) == 0x3a);
static_assert(offsetof(BuildingRecord, output_resource_id) == 0x3b);
static_assert(offsetof(BuildingRecord, has_road_access) == 0x3c);
static_assert(offsetof(BuildingRecord, house_criminal_active) == 0x3d);
static_assert(offsetof(BuildingRecord, damage_risk) == 0x3e);
static_assert(offsetof(BuildingRecord, fire_risk) == 0x40);
static_assert(offsetof(BuildingRecord, fire_duration) == 0x42);
static_assert(offsetof(BuildingRecord, fire_proof) == 0x44);
static_assert(offsetof(BuildingRecord, house_random) == 0x45);
static_assert(offsetof(BuildingRecord, house_tax_coverage) == 0x46);
static_assert(offsetof(BuildingRecord, formation_id) == 0x48);
static_assert(offsetof(BuildingRecord, house_food) == 0x4a);
static_assert(offsetof(BuildingRecord, house_goods) == 0x52);
static_assert(offsetof(BuildingRecord, house_theatre) == 0x5a);
static_assert(offsetof(BuildingRecord, house_amphitheatre_actor) == 0x5b);
static_assert(offsetof(BuildingRecord, house_amphitheatre_gladiator) == 0x5c);
static_assert(offsetof(BuildingRecord, house_colosseum_gladiator) == 0x5d);
static_assert(offsetof(BuildingRecord, house_colosseum_lion) == 0x5e);
static_assert(offsetof(BuildingRecord, house_hippodrome) == 0x5f);
static_assert(offsetof(BuildingRecord, house_school) == 0x60);
static_assert(offsetof(BuildingRecord, house_library) == 0x61);
static_assert(offsetof(BuildingRecord, house_academy) == 0x62);
static_assert(offsetof(BuildingRecord, house_barber) == 0x63);
static_assert(offsetof(BuildingRecord, house_clinic) == 0x64);
static_assert(offsetof(BuildingRecord, house_bathhouse) == 0x65);
static_assert(offsetof(BuildingRecord, house_hospital) == 0x66);
static_assert(offsetof(BuildingRecord, house_temple_farm) == 0x67);
static_assert(offsetof(BuildingRecord, house_temple_ship) == 0x68);
static_assert(offsetof(BuildingRecord, house_temple_commerce) == 0x69);
static_assert(offsetof(BuildingRecord, house_temple_war) == 0x6a);
static_assert(offsetof(BuildingRecord, house_temple_love) == 0x6b);
static_assert(offsetof(BuildingRecord, house_no_space_to_expand) == 0x6c);
static_assert(offsetof(BuildingRecord, house_food_types_eaten) == 0x6d);
static_assert(offsetof(BuildingRecord, house_entertainment) == 0x6e);
static_assert(offsetof(BuildingRecord, house_education) == 0x6f);
static_assert(offsetof(BuildingRecord, house_health) == 0x70);
static_assert(offsetof(BuildingRecord, house_religion) == 0x71);
static_assert(offsetof(BuildingRecord, house_evolve_countdown) == 0x72);
static_assert(offsetof(BuildingRecord, evolve_status) == 0x73);
static_assert(offsetof(BuildingRecord, government_treasury_share) == 0x74);
static_assert(offsetof(BuildingRecord, house_hunger_months) == 0x78);
static_assert(offsetof(BuildingRecord, ruin_plague) == 0x79);
static_assert(offsetof(BuildingRecord, desirability) == 0x7a);
static_assert(offsetof(BuildingRecord, marked_for_clearing) == 0x7b);
static_assert(offsetof(BuildingRecord, near_water) == 0x7c);
static_assert(offsetof(BuildingRecord, storage_id) == 0x7d);
static_assert(offsetof(BuildingRecord, sentiment) == 0x7e);
static_assert(offsetof(BuildingRecord, show_on_problem_overlay) == 0x7f);
// The remaining checks cover the names that share bytes with those above, so equal offsets are
// intended: figure_id4 and house_tax_income are both 0x28, granary_stock and market_inventory both
// 0x4c. They fail when a pad in one view is resized even if the house view stays correct.
static_assert(offsetof(BuildingRecord, figure_id4) == 0x28);
static_assert(offsetof(BuildingRecord, industry_progress) == 0x4a);
static_assert(offsetof(BuildingRecord, industry_blessing_weeks) == 0x67);
static_assert(offsetof(BuildingRecord, industry_has_raw_materials) == 0x69);
static_assert(offsetof(BuildingRecord, industry_curse_weeks) == 0x6b);
static_assert(offsetof(BuildingRecord, granary_stock) == 0x4c);
static_assert(offsetof(BuildingRecord, market_inventory) == 0x4c);
static_assert(offsetof(BuildingRecord, market_demand_pottery) == 0x5c);
static_assert(offsetof(BuildingRecord, market_demand_furniture) == 0x5e);
static_assert(offsetof(BuildingRecord, market_demand_oil) == 0x60);
static_assert(offsetof(BuildingRecord, market_demand_wine) == 0x62);
static_assert(offsetof(BuildingRecord, market_fetch_slot) == 0x6a);
static_assert(offsetof(BuildingRecord, venue_shows_running) == 0x64);
static_assert(offsetof(BuildingRecord, venue_days_1) == 0x65);
static_assert(offsetof(BuildingRecord, venue_days_2) == 0x66);
static_assert(offsetof(BuildingRecord, theatre_play) == 0x67);
static_assert(offsetof(BuildingRecord, dock_shipside_docker) == 0x4a);
static_assert(offsetof(BuildingRecord, dock_shipside_ticks) == 0x65);
static_assert(offsetof(BuildingRecord, dock_orientation) == 0x68);
static_assert(offsetof(BuildingRecord, dock_docker_ids) == 0x6c);
static_assert(offsetof(BuildingRecord, dock_boat_id) == 0x72);
static_assert(offsetof(BuildingRecord, wharf_catch_loads) == 0x58);
static_assert(offsetof(BuildingRecord, wharf_boat_id) == 0x72);

// A record does not store its own id; the id is its index here. Code that holds only a pointer
// gets the id as the distance from the start of the array. The array never moves, so a pointer
// stays usable as an address, though its slot may later hold a different building.
extern BuildingRecord building_records[BUILDING_CAPACITY];
// Gives an order of age that ids cannot give, since a freed slot can be handed out again and a low
// id may belong to the newest building.
extern int32_t building_created_count;  // copied into creation_serial, then advanced
extern int32_t last_building;           // highest id not free, recounted at tick 10
// Unlike last_building it does not fall when buildings at the top of the array are freed, so the
// two differ after demolition.
extern int32_t ever;                    // largest last_building since the array was cleared

// The record of id 1..1999; nullptr for 0 and for any id out of range (ids
// come from tiles, figures and files). Inline: the draw passes ask for it
// on every tile.
inline int building_id_valid(int32_t id) { return id > 0 && id < BUILDING_CAPACITY; }
// Checks the range only, not the state: the id of a free slot gives a non-null pointer to a dead
// record. A caller that needs a standing building has to test state as well. For -1, 0 and 2000
// the answer is nullptr, so results must be tested before use.
inline BuildingRecord* building_get(int32_t id) { return building_id_valid(id) ? &building_records[id] : nullptr; }

// Every building and its store settings gone.
void building_clear_all();
// The only way a record comes to life; 0 when no slot is free.
int32_t building_create(int32_t city, int32_t type, int32_t x, int32_t y);
// The per-type clean-up of the records that point at a building: its storage
// settings (storage_id cleared with them), the city's senate, docks, barracks,
// fort legion and hippodrome. Run by building_free, and by whatever turns a
// building into something else (collapse into ruins) without freeing it.
void building_release_links(int32_t id);
void building_free(int32_t id);
void building_update_highest_id();
