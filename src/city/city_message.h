// City messages: the 1000-entry saved message list with its posting, sorting
// and pop-up queue, the per-kind counters and cooldowns the posters keep, and
// the problem-message state. The simulation and the map events post; the ui
// shows pop-ups through the hooks below and lists the entries.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t CITY_MESSAGE_COUNT = 1000;
inline constexpr int32_t CITY_MESSAGE_QUEUE = 20;
inline constexpr int32_t CITY_MESSAGE_POPUP_WAIT = 5;  // map-view frames between two pop-ups
inline constexpr int32_t CITY_MESSAGE_TYPE_MAX = 200;  // the last type with a text record

// One list entry, stored in saved games.
struct CityMessage {
    int32_t param1;
    int16_t year;
    int16_t param2;    // place messages: the grid offset of the place
    int16_t type;      // CityMessageType, 0 = free
    int16_t sequence;  // posting order
    uint8_t read;
    uint8_t month;
    uint8_t unused_14[2];
};
static_assert(sizeof(CityMessage) == 16);
static_assert(offsetof(CityMessage, year) == 4);
static_assert(offsetof(CityMessage, param2) == 6);
static_assert(offsetof(CityMessage, type) == 8);
static_assert(offsetof(CityMessage, sequence) == 10);
static_assert(offsetof(CityMessage, read) == 12);
static_assert(offsetof(CityMessage, month) == 13);

extern CityMessage city_messages[CITY_MESSAGE_COUNT];
extern int32_t city_message_count;
extern int32_t city_message_sequence;
extern int32_t city_message_last;   // entry last posted or last clicked, -1 none
extern int32_t city_message_shown;  // entry shown in the message window
extern int32_t city_message_text;   // its message record
extern int32_t city_message_popup_flag;  // set right before a post to ask for a pop-up
extern int32_t city_message_sound_on;    // 0 right before a post silences it
// Queued pop-ups: (sequence & 0xFFFF) + 1, 0 = free slot, so that the message of sequence 0 is kept too.
extern int32_t city_message_popup_queue[CITY_MESSAGE_QUEUE];
extern int32_t city_message_popup_cooldown;
extern int32_t city_message_problem_flag;
extern int32_t city_message_problem_cycle;
extern int32_t city_message_counts[20];
extern int32_t city_message_cooldowns[20];
extern uint8_t city_message_milestones[10];

// Set by the ui at start-up (null in tests). The pop-up hook shows the entry
// at once and returns 1 when the map view is up, else returns 0 and the
// entry waits in the queue; the posted hook follows every post.
extern int (*city_message_popup_hook)(int32_t entry);
extern void (*city_message_posted_hook)(int32_t entry, int problem);

// Entry index, -1 when the list is full.
int32_t city_message_post(int32_t type, int32_t param1, int32_t param2);
// The message record of a type: t + 99 up to 50, t + 199 above; -1 for a type without one.
int32_t city_message_text_index(int32_t type);
// Text kind and urgency of a type's record (0 for a type without one).
int32_t city_message_kind(int32_t type);
int32_t city_message_urgent(int32_t type);
int32_t city_message_find_free();
// Used entries first, newest first; recounts.
void city_messages_sort();
// The entry holding a queued number, -1 when it is gone.
int32_t city_message_find_queued(int32_t queued);
// The oldest queued number, its slot cleared; 0 when the queue is empty.
int32_t city_message_queue_take();
// Entries of a type without a text record (from a saved game) are freed; returns how many.
int32_t city_messages_mend();
void city_messages_reset();
void city_message_problems_reset();
void city_message_cooldowns_tick();

enum CityMessageType : int32_t {
    MESSAGE_POPULATION_500 = 2,
    MESSAGE_RIOT = 11,
    MESSAGE_FIRE = 12,
    MESSAGE_COLLAPSE = 13,
    MESSAGE_WORKERS_NEEDED = 37,
    MESSAGE_FESTIVAL_SIZE1 = 38,
    MESSAGE_FESTIVAL_SIZE2 = 39,
    MESSAGE_FESTIVAL_SIZE3 = 40,
    MESSAGE_CURSE_GOD0 = 41,
    MESSAGE_CURSE_GOD1 = 42,
    MESSAGE_CURSE_GOD2 = 43,
    MESSAGE_CURSE_GOD3 = 44,
    MESSAGE_CURSE_GOD4 = 45,
    MESSAGE_MOOD_LOW = 46,
    MESSAGE_MOOD_VERY_LOW = 47,
    MESSAGE_MOOD_CRITICAL = 48,
    MESSAGE_THEFT = 52,
    MESSAGE_FIRE_FIRST = 53,
    MESSAGE_COLLAPSE_FIRST = 54,
    MESSAGE_GODS_UNHAPPY = 55,
    MESSAGE_GRANARY_STOCKED = 56,
    MESSAGE_TUTORIAL_POPULATION_250 = 57,
    MESSAGE_CAMPAIGN_HINT = 58,
    MESSAGE_TUTORIAL_POPULATION_GOAL = 59,
    MESSAGE_TUTORIAL_POPULATION_450 = 60,
    MESSAGE_POTTERY_STORED = 61,
    MESSAGE_EARTHQUAKE = 62,
    MESSAGE_GLADIATOR_REVOLT = 63,
    MESSAGE_DATED = 64,
    MESSAGE_LAND_TRADE_STOPPED_SAND = 65,
    MESSAGE_SEA_TRADE_STOPPED = 66,
    MESSAGE_LAND_TRADE_STOPPED = 67,
    MESSAGE_WAGES_UP = 68,
    MESSAGE_WAGES_DOWN = 69,
    MESSAGE_CONTAMINATED_WATER = 70,
    MESSAGE_MINE_COLLAPSED = 71,
    MESSAGE_CLAY_PIT_FLOODED = 72,
    MESSAGE_GLADIATOR_REVOLT_OVER = 73,
    MESSAGE_BUILDING_REMOVED_FOR_ACCESS = 80,
    MESSAGE_CURSE_SHIPS_SUNK = 81,
    MESSAGE_CURSE_LEGION_DISBANDED = 82,
    MESSAGE_SMALL_CURSE_GOD0 = 91,
    MESSAGE_SMALL_CURSE_GOD1 = 92,
    MESSAGE_SMALL_CURSE_GOD2 = 93,
    MESSAGE_SMALL_CURSE_GOD3 = 94,
    MESSAGE_SMALL_CURSE_GOD4 = 95,
    MESSAGE_BLESSING_GOD0 = 96,
    MESSAGE_BLESSING_GOD1 = 97,
    MESSAGE_BLESSING_GOD2 = 98,
    MESSAGE_BLESSING_GOD3 = 99,
    MESSAGE_BLESSING_GOD4 = 100,
    MESSAGE_GODS_ANGRY = 101,
    MESSAGE_OUTBREAK_CONTAINED = 102,
    MESSAGE_OUTBREAK = 103,
    MESSAGE_OUTBREAK_NO_CARE = 104,
    MESSAGE_PEOPLE_LEAVING = 111,
    MESSAGE_MISSION_LOST = 112,
    MESSAGE_ENTRY_ROUTE_BLOCKED = 116,
    MESSAGE_TUTORIAL_HEALTH = 119,
};
