// The figure array: 1000 saved records of 128 bytes (slot 0 is the scratch
// record of the line-of-flight test, never handed out), the FigureType
// numbering with its combat table, creation, deletion, names and the serials
// that validate kept ids. Buildings, migration, trade and invasions create
// figures; the figure tick deletes them after their action.
#pragma once
#include <cstddef>
#include <cstdint>

// Ids run from 1 to 999, as slot 0 is not a usable id. The array takes 1000 * 128 = 128000 bytes.
inline constexpr int FIGURE_CAPACITY = 1000;
// Sizes both the properties table and the name group table, so a new type needs a row in each.
inline constexpr int FIGURE_TYPE_COUNT = 80;
inline constexpr int FIGURE_NAME_GROUPS = 21;

// The numbers are stored in the saved type byte and index the type tables, and the sound code in
// combat.cpp switches on them as plain numbers. Renumbering a type would break all three.
enum FigureType : uint8_t {
    FIGURE_NONE = 0,
    FIGURE_IMMIGRANT = 1,
    FIGURE_EMIGRANT = 2,
    FIGURE_HOMELESS = 3,
    FIGURE_CART_PUSHER = 4,
    FIGURE_LABOUR_SEEKER = 5,
    FIGURE_EXPLOSION = 6,
    FIGURE_TAX_COLLECTOR = 7,
    FIGURE_ENGINEER = 8,
    FIGURE_STORAGE_CART = 9,
    FIGURE_PREFECT = 10,
    // Types 11 to 13 are tested as a range when a death may set off the war cry, so they must stay
    // together.
    FIGURE_LEGION_JAVELIN = 11,
    FIGURE_LEGION_FAST = 12,
    FIGURE_LEGION_HEAVY = 13,
    FIGURE_LEGION_STANDARD = 14,
    FIGURE_ACTOR = 15,
    FIGURE_GLADIATOR = 16,
    FIGURE_LION_TAMER = 17,
    FIGURE_CHARIOTEER = 18,
    FIGURE_TRADE_CARAVAN = 19,
    FIGURE_TRADE_SHIP = 20,
    FIGURE_TRADE_CARAVAN_DONKEY = 21,
    FIGURE_PROTESTER = 22,
    FIGURE_CRIMINAL = 23,
    FIGURE_RIOTER = 24,
    FIGURE_FISHING_BOAT = 25,
    FIGURE_MARKET_TRADER = 26,
    FIGURE_PRIEST = 27,
    FIGURE_SCHOOL_CHILD = 28,
    FIGURE_TEACHER = 29,
    FIGURE_LIBRARIAN = 30,
    FIGURE_BARBER = 31,
    FIGURE_BATHHOUSE_WORKER = 32,
    FIGURE_DOCTOR = 33,
    FIGURE_SURGEON = 34,
    FIGURE_TYPE_35 = 35,
    FIGURE_MAP_FLAG = 36,
    FIGURE_RIVER_DRIFTER = 37,
    FIGURE_DOCKER = 38,
    FIGURE_MARKET_BUYER = 39,
    FIGURE_PATRICIAN = 40,
    FIGURE_NATIVE = 41,
    FIGURE_TOWER_SENTRY = 42,
    // Types 43 to 57 form the matching range on the enemy side.
    FIGURE_ENEMY_43 = 43,
    FIGURE_ENEMY_44 = 44,
    FIGURE_ENEMY_45 = 45,
    FIGURE_ENEMY_CAMEL = 46,
    FIGURE_ENEMY_ELEPHANT = 47,
    FIGURE_ENEMY_48 = 48,
    FIGURE_ENEMY_49 = 49,
    FIGURE_ENEMY_50 = 50,
    FIGURE_ENEMY_51 = 51,
    FIGURE_ENEMY_52 = 52,
    FIGURE_ENEMY_53 = 53,
    FIGURE_REBEL_GLADIATOR = 54,
    FIGURE_ENEMY_LEGION_JAVELIN = 55,
    FIGURE_ENEMY_LEGION_FAST = 56,
    FIGURE_ENEMY_LEGION_HEAVY = 57,
    FIGURE_NATIVE_TRADER = 58,
    FIGURE_ENEMY_ARROW = 59,
    FIGURE_JAVELIN = 60,
    FIGURE_BALLISTA_BOLT = 61,
    FIGURE_BALLISTA = 62,
    FIGURE_TYPE_63 = 63,
    FIGURE_MISSIONARY = 64,
    FIGURE_FISHING_MARKER = 65,
    FIGURE_DELIVERY_BOY = 66,
    FIGURE_SHIPWRECK = 67,
    FIGURE_SHEEP = 68,
    FIGURE_WOLF = 69,
    FIGURE_ZEBRA = 70,
    FIGURE_ENEMY_JAVELIN = 71,
    FIGURE_HIPPODROME_CHARIOT = 72,
    FIGURE_TYPE_73 = 73,
    FIGURE_TYPE_74 = 74,
    FIGURE_TYPE_75 = 75,
    FIGURE_TYPE_76 = 76,
    FIGURE_TYPE_77 = 77,
    FIGURE_TYPE_78 = 78,
    FIGURE_TYPE_79 = 79,
};

// Free must be 0, because zeroing a record is how a slot is released. A figure marked for removal
// still holds its slot and its links until figure_delete runs.
enum FigureState : uint8_t {
    FIGURE_STATE_FREE = 0,
    FIGURE_STATE_ALIVE = 1,
    FIGURE_STATE_REMOVE = 2,
};

// The values begin just past the compass directions 0..7, so one signed byte can hold either a
// direction or a result.
enum FigureMoveResult : int8_t {
    FIGURE_MOVE_ARRIVED = 8,
    FIGURE_MOVE_BLOCKED = 9,
    FIGURE_MOVE_NO_ROUTE = 10,
    FIGURE_MOVE_ATTACKING = 11,
};

// Dying and fighting are actions, not states: the record stays in FIGURE_STATE_ALIVE through both,
// so code that looks for living figures has to test for dying as well.
inline constexpr uint8_t FIGURE_ACTION_DYING = 149;
inline constexpr uint8_t FIGURE_ACTION_FIGHTING = 150;

// The order matters: figure_engage_tile lets the range from citizen to hostile through and turns
// the rest away before it looks for a target.
enum FigureCategory : uint8_t {
    FIGURE_CATEGORY_NONE = 0,
    FIGURE_CATEGORY_CITIZEN = 1,
    FIGURE_CATEGORY_ARMED = 2,
    FIGURE_CATEGORY_HOSTILE = 3,
    FIGURE_CATEGORY_CRIMINAL = 4,
    FIGURE_CATEGORY_NATIVE = 5,
};

struct FigureTypeProperties {
    uint8_t category;  // FigureCategory
    // A figure dies when its damage goes above this: with 50 it survives 50 points and dies at 51.
    uint8_t max_damage;
    // A blow takes away attack minus defence, never less than 0, after the bonuses that combat.cpp
    // adds for position and formation.
    uint8_t attack;
    uint8_t defence;
    uint8_t missile_defence;
    uint8_t missile_attack;
    uint8_t missile_range;
    uint8_t reload_delay;
    // Fills the row up to the 10 bytes asserted below.
    uint8_t unused[2];
};
static_assert(sizeof(FigureTypeProperties) == 10);
extern const FigureTypeProperties figure_type_properties[FIGURE_TYPE_COUNT];
// The row of a type read from a file: row 0 for a value outside the table.
const FigureTypeProperties& figure_properties(int32_t type);

// Little-endian, 128 bytes, saved whole.
struct FigureRecord {
    uint8_t reroute_index;
    uint8_t anim_frame;
    uint8_t enemy_images;
    uint8_t skip_tick;
    int16_t image;
    int16_t cart_image;
    // Id of the next figure on the same tile, 0 at the end. The tile's entry in map_figure_ids
    // starts the list.
    int16_t next_on_tile;
    uint8_t type;
    uint8_t resource;
    uint8_t free_position;
    uint8_t is_friendly;
    // A FigureState, telling whether the slot is taken; what the figure is doing is in
    // action_state.
    uint8_t state;
    uint8_t ruler;
    // Saved when a fight starts and put back by figure_fight_end; it has no meaning outside a
    // fight.
    uint8_t action_before_fight;
    int8_t direction;
    int8_t previous_direction;
    // The compass direction 0..7 a fighter faces. Comparing it between two fighters, or with the
    // formation's direction, decides the bonuses of a strike.
    int8_t attack_direction;
    // Tile coordinates in a byte; a figure placed off the map with -1 holds 255 here, so
    // grid_offset is the field to test.
    uint8_t x;
    uint8_t y;
    // A fight takes its facing from the previous tiles, except that a target standing on its
    // destination is faced where it is.
    uint8_t previous_x;
    uint8_t previous_y;
    uint8_t missile_height;
    // Harm taken so far, counting up from 0 and held at 255; it is not the health left.
    uint8_t damage;
    // Index of the figure's tile in the map grids, -1 when it is off the map. Check it with
    // map_offset_valid before indexing.
    int16_t grid_offset;
    uint8_t destination_x;
    uint8_t destination_y;
    int16_t destination_grid_offset;
    uint8_t source_x;
    uint8_t source_y;
    uint8_t formation_position_x;
    uint8_t formation_position_y;
    // Spare bytes that keep wait_ticks at 0x26.
    uint8_t reserved_0024[2];
    // A counter whose meaning depends on the action. For a dying figure it is the dying count,
    // which figure_dying_frame turns into a picture.
    int16_t wait_ticks;
    // What the figure is doing now. 149 and 150 have the same meaning whatever the type.
    uint8_t action_state;
    // A new figure starts at 15. A fight begun at 5 or less lets the figure move on until it
    // reaches 6.
    int8_t progress_on_tile;
    // Must still be in place when figure_release_route is called, so deletion gives the route back
    // before the record is zeroed.
    int16_t route_id;
    int16_t route_step;
    int16_t route_length;
    uint8_t in_building_ticks;
    uint8_t on_road;
    int16_t max_roam_length;
    int16_t roam_length;
    uint8_t roam_at_junctions;
    uint8_t roam_branch_counter;
    int8_t roam_turn_step;
    int8_t roam_junctions_left;
    // Position in fifteenths of a tile, set to tile * 15 at creation.
    int16_t exact_x;
    int16_t exact_y;
    int16_t line_target_x;
    int16_t line_target_y;
    int16_t line_left_x;
    int16_t line_left_y;
    int16_t line_error;
    uint8_t line_major_axis;
    uint8_t speed_multiplier;
    // Id of the home building. The building points back through a field that depends on the
    // figure's type, and deletion clears that field only if it still holds this figure's id.
    int16_t agent_for;
    // Id of the house a migrant has reserved, 0 for none. Deletion gives up the reservation if the
    // house still names this figure.
    int16_t immigrant_to;
    // For a trade ship this is the dock, which forgets its boat when the ship is sunk.
    int16_t destination_building;
    // Leads to the formation whose facing, layout and closed ranks change strike and defence, and
    // to the enemy kind that picks an invader's name group.
    int16_t formation_id;
    uint8_t index_in_formation;
    uint8_t use_square_layout;
    uint8_t people;
    uint8_t ghost;
    uint8_t service_value_seen;
    uint8_t cart_problem;  // non-zero when a cart pusher's goods found no destination
    int16_t leader_id;
    // Counts up once per fight step and triggers a strike at 24. It restarts at 12 instead of 0
    // against citizens and criminals.
    uint8_t attack_timer;
    uint8_t reload_ticks;
    int8_t cart_offset_x;
    int8_t cart_offset_y;
    // Non-zero for a trader counted by that city; deletion then takes the figure off the city's
    // list.
    uint8_t empire_city_id;
    uint8_t trip_loads_bought;
    int16_t name;
    uint8_t route_class;
    uint8_t trip_loads_sold;
    uint8_t is_boat;
    uint8_t raised_ticks;
    uint8_t current_height;
    uint8_t target_height;
    uint8_t fetch_index;
    uint8_t dock_wait_ticks;
    // Starts at 0..3 and, at creation, equals phrase_city_index, since both come from the same
    // random bits.
    uint8_t phrase_own_index;
    int8_t phrase_id;
    uint8_t phrase_city_index;
    uint8_t trader_id;
    uint8_t target_search_ticks;
    uint8_t reserved_006f[1];
    // Trust this id only together with target_creation_serial: the slot may have been given to a
    // new figure since. figure_target_is_valid makes that check, and treats 0 and negative ids as
    // no target.
    int16_t target_figure_id;
    int16_t targeted_by_figure_id;
    // The low 16 bits of the serial counter at creation. Compare it as unsigned, as
    // figure_serial_matches does.
    int16_t creation_serial;
    // Must be copied from the target's creation_serial whenever target_figure_id is set, or the
    // target counts as lost.
    int16_t target_creation_serial;
    uint8_t tile_depth;
    // How many attacker slots are in use, 0 to 2. A fighter with 0 leaves the fight on its next
    // step.
    uint8_t num_attackers;
    int16_t attacker_id1;
    int16_t attacker_id2;
    // The attacker this figure strikes at. When it drops out, the other attacker takes its place,
    // and with none left the fight ends.
    int16_t opponent_id;
};
// Records are saved whole, so the size and field order are the file format. Changing either would
// make older saves unreadable.
static_assert(sizeof(FigureRecord) == 128);
// Fixing each offset as well catches a swap or a shifted field that leaves the total at 128.
static_assert(offsetof(FigureRecord, reroute_index) == 0x0);
static_assert(offsetof(FigureRecord, anim_frame) == 0x1);
static_assert(offsetof(FigureRecord, enemy_images) == 0x2);
static_assert(offsetof(FigureRecord, skip_tick) == 0x3);
static_assert(offsetof(FigureRecord, image) == 0x4);
static_assert(offsetof(FigureRecord, cart_image) == 0x6);
static_assert(offsetof(FigureRecord, next_on_tile) == 0x8);
static_assert(offsetof(FigureRecord, type) == 0xa);
static_assert(offsetof(FigureRecord, resource) == 0xb);
static_assert(offsetof(FigureRecord, free_position) == 0xc);
static_assert(offsetof(FigureRecord, is_friendly) == 0xd);
static_assert(offsetof(FigureRecord, state) == 0xe);
static_assert(offsetof(FigureRecord, ruler) == 0xf);
static_assert(offsetof(FigureRecord, action_before_fight) == 0x10);
static_assert(offsetof(FigureRecord, direction) == 0x11);
static_assert(offsetof(FigureRecord, previous_direction) == 0x12);
static_assert(offsetof(FigureRecord, attack_direction) == 0x13);
static_assert(offsetof(FigureRecord, x) == 0x14);
static_assert(offsetof(FigureRecord, y) == 0x15);
static_assert(offsetof(FigureRecord, previous_x) == 0x16);
static_assert(offsetof(FigureRecord, previous_y) == 0x17);
static_assert(offsetof(FigureRecord, missile_height) == 0x18);
static_assert(offsetof(FigureRecord, damage) == 0x19);
static_assert(offsetof(FigureRecord, grid_offset) == 0x1a);
static_assert(offsetof(FigureRecord, destination_x) == 0x1c);
static_assert(offsetof(FigureRecord, destination_y) == 0x1d);
static_assert(offsetof(FigureRecord, destination_grid_offset) == 0x1e);
static_assert(offsetof(FigureRecord, source_x) == 0x20);
static_assert(offsetof(FigureRecord, source_y) == 0x21);
static_assert(offsetof(FigureRecord, formation_position_x) == 0x22);
static_assert(offsetof(FigureRecord, formation_position_y) == 0x23);
// Two reserved bytes lie between 0x23 and this field.
static_assert(offsetof(FigureRecord, wait_ticks) == 0x26);
static_assert(offsetof(FigureRecord, action_state) == 0x28);
static_assert(offsetof(FigureRecord, progress_on_tile) == 0x29);
static_assert(offsetof(FigureRecord, route_id) == 0x2a);
static_assert(offsetof(FigureRecord, route_step) == 0x2c);
static_assert(offsetof(FigureRecord, route_length) == 0x2e);
static_assert(offsetof(FigureRecord, in_building_ticks) == 0x30);
static_assert(offsetof(FigureRecord, on_road) == 0x31);
static_assert(offsetof(FigureRecord, max_roam_length) == 0x32);
static_assert(offsetof(FigureRecord, roam_length) == 0x34);
static_assert(offsetof(FigureRecord, roam_at_junctions) == 0x36);
static_assert(offsetof(FigureRecord, roam_branch_counter) == 0x37);
static_assert(offsetof(FigureRecord, roam_turn_step) == 0x38);
static_assert(offsetof(FigureRecord, roam_junctions_left) == 0x39);
static_assert(offsetof(FigureRecord, exact_x) == 0x3a);
static_assert(offsetof(FigureRecord, exact_y) == 0x3c);
static_assert(offsetof(FigureRecord, line_target_x) == 0x3e);
static_assert(offsetof(FigureRecord, line_target_y) == 0x40);
static_assert(offsetof(FigureRecord, line_left_x) == 0x42);
static_assert(offsetof(FigureRecord, line_left_y) == 0x44);
static_assert(offsetof(FigureRecord, line_error) == 0x46);
static_assert(offsetof(FigureRecord, line_major_axis) == 0x48);
static_assert(offsetof(FigureRecord, speed_multiplier) == 0x49);
static_assert(offsetof(FigureRecord, agent_for) == 0x4a);
static_assert(offsetof(FigureRecord, immigrant_to) == 0x4c);
static_assert(offsetof(FigureRecord, destination_building) == 0x4e);
static_assert(offsetof(FigureRecord, formation_id) == 0x50);
static_assert(offsetof(FigureRecord, index_in_formation) == 0x52);
static_assert(offsetof(FigureRecord, use_square_layout) == 0x53);
static_assert(offsetof(FigureRecord, people) == 0x54);
static_assert(offsetof(FigureRecord, ghost) == 0x55);
static_assert(offsetof(FigureRecord, service_value_seen) == 0x56);
static_assert(offsetof(FigureRecord, cart_problem) == 0x57);
static_assert(offsetof(FigureRecord, leader_id) == 0x58);
static_assert(offsetof(FigureRecord, attack_timer) == 0x5a);
static_assert(offsetof(FigureRecord, reload_ticks) == 0x5b);
static_assert(offsetof(FigureRecord, cart_offset_x) == 0x5c);
static_assert(offsetof(FigureRecord, cart_offset_y) == 0x5d);
static_assert(offsetof(FigureRecord, empire_city_id) == 0x5e);
static_assert(offsetof(FigureRecord, trip_loads_bought) == 0x5f);
static_assert(offsetof(FigureRecord, name) == 0x60);
static_assert(offsetof(FigureRecord, route_class) == 0x62);
static_assert(offsetof(FigureRecord, trip_loads_sold) == 0x63);
static_assert(offsetof(FigureRecord, is_boat) == 0x64);
static_assert(offsetof(FigureRecord, raised_ticks) == 0x65);
static_assert(offsetof(FigureRecord, current_height) == 0x66);
static_assert(offsetof(FigureRecord, target_height) == 0x67);
static_assert(offsetof(FigureRecord, fetch_index) == 0x68);
static_assert(offsetof(FigureRecord, dock_wait_ticks) == 0x69);
static_assert(offsetof(FigureRecord, phrase_own_index) == 0x6a);
static_assert(offsetof(FigureRecord, phrase_id) == 0x6b);
static_assert(offsetof(FigureRecord, phrase_city_index) == 0x6c);
static_assert(offsetof(FigureRecord, trader_id) == 0x6d);
static_assert(offsetof(FigureRecord, target_search_ticks) == 0x6e);
// One reserved byte at 0x6f puts this 16-bit field on an even offset without hidden padding.
static_assert(offsetof(FigureRecord, target_figure_id) == 0x70);
static_assert(offsetof(FigureRecord, targeted_by_figure_id) == 0x72);
static_assert(offsetof(FigureRecord, creation_serial) == 0x74);
static_assert(offsetof(FigureRecord, target_creation_serial) == 0x76);
static_assert(offsetof(FigureRecord, tile_depth) == 0x78);
static_assert(offsetof(FigureRecord, num_attackers) == 0x79);
static_assert(offsetof(FigureRecord, attacker_id1) == 0x7a);
static_assert(offsetof(FigureRecord, attacker_id2) == 0x7c);
// The last field ends at 0x7e + 2 = 0x80, so the record has no padding at its end.
static_assert(offsetof(FigureRecord, opponent_id) == 0x7e);

// The index is the figure's id. Use figure_get for ids from saved data or other records; direct
// indexing needs an id already checked.
extern FigureRecord figure_records[FIGURE_CAPACITY];
extern int32_t figure_current_id;
extern int32_t figure_live_count;
// No slot above this has been filled by figure_create since the last figure_clear_all.
extern int32_t figure_highest_id;
extern int32_t figure_serial_counter;  // next creation serial; compared in 16 bits
// The next name to give in each group, counted from the group's base.
extern int32_t figure_name_counters[FIGURE_NAME_GROUPS];

// False for 0, the value used for no figure, and for negative ids, so it guards every index into
// figure_records.
inline int figure_id_valid(int32_t id) { return id > 0 && id < FIGURE_CAPACITY; }
// The record of id 1..999; nullptr for 0 and any id out of range.
FigureRecord* figure_get(int32_t id);

// 0 when all slots 1..999 are in use. x = -1 puts the figure off the map.
int32_t figure_create(int32_t city, int32_t type, int32_t x, int32_t y, int32_t direction);
// Does nothing for an invalid id. The id may go to the next figure created, so holders that keep
// it must also keep the serial.
void figure_delete(int32_t id);
void figure_clear_all();

// A kept reference is still the same figure: the id names a live slot whose
// creation serial equals the kept one in 16 bits.
int figure_serial_matches(int32_t id, int32_t serial);
// The figure's target_figure_id is alive, not dying and has the kept serial.
int figure_target_is_valid(int32_t id);

// The sea god's curse: live trade ships and fishing boats become wrecks and
// their dock or wharf forgets its boat.
void figure_sink_ships();

void figure_names_randomise();
// Reads the type and the formation's enemy kind, so both should be set first. Each call uses up
// one name of the group, even for a figure that already has one.
void figure_assign_name(int32_t id);

// Name groups: a figure's name is item base + counter of text group 65;
// groups 19 and 20 of the saved counters are never advanced.
inline constexpr int FIGURE_NAME_GROUPS_USED = 19;
// The names of a group run from base to base + cycle - 1: base 100 with cycle 20 covers 100 to
// 119, then starts over.
struct FigureNameGroup {
    int16_t base;
    int16_t cycle;
};
// -2 stands for a group chosen by enemy kind, so read this table through figure_name_group rather
// than directly.
extern const int8_t figure_name_group_by_type[FIGURE_TYPE_COUNT];
// Has fewer rows than there are counters, so a group number must be checked for being negative and
// stay below 19 before it is used here.
extern const FigureNameGroup figure_name_groups[FIGURE_NAME_GROUPS_USED];
// The group of a type (with its army's enemy kind for invaders), -1 for none.
int32_t figure_name_group(int32_t type, int32_t enemy_kind);
