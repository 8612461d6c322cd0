/*
 * Picks at most one ambient city sound per tick from the buildings reported as seen, and chooses
 * the music track separately. Each reported building type maps to a channel, whose sightings and
 * pan counts build up until citysound_tick finds it ready and plays the one silent longest. Two
 * tables built at compile time supply the mapping from type to channel and from channel to effect
 * slot. citysound_init must run before the first tick, as it sets the thresholds and time stamps.
 * The music half shares only the player's city record and keeps its own choice and countdown.
 */
#include "city/citysound.h"

#include <cstring>

#include "map/city_record.h"
#include "shell/frame_clock.h"
#include "shell/settings.h"
#include "shell/sound.h"

// Entry 0 stands for "no sound", so loops start at 1 and lookups that give 0 are dropped.
CitySoundChannel city_sound_channels[CITY_SOUND_CHANNELS];
// Time of the last play on any channel, which spaces sounds apart across the whole city; each
// channel also has its own stamp.
uint32_t city_sound_last_play_ms;
int32_t city_sound_current;
int32_t city_music_choice;
// Counts calls of citysound_music_update, not milliseconds.
int32_t city_music_countdown;

// Indexed by city_music_choice, so the order must match the values citysound_music_for returns.
const char* const city_music_files[8] = {
    nullptr,
    "wavs\\rome1.wav",
    "wavs\\rome2.wav",
    "wavs\\rome3.wav",
    "wavs\\rome4.wav",
    "wavs\\rome5.wav",
    "wavs\\Combat_Long.wav",
    "wavs\\Combat_short.wav",
};

namespace {

// With step 0 the whole run shares one channel; with step 1 each type gets its own. The fifth type
// of a run starting at channel 25 gets 25 + 1 * 4 = 29.
struct TypeChannel {
    int16_t first, last;  // building types
    int32_t channel;      // of the first; the others follow one by one when step is 1
    int32_t step;
};

// Runs of types with their channels, as the table below is built from.
constexpr TypeChannel type_channels[] = {
    {BUILDING_HOUSE_L0, BUILDING_HOUSE_L5, 1, 0},
    {BUILDING_HOUSE_L6, BUILDING_HOUSE_L9, 2, 0},
    {BUILDING_HOUSE_L10, BUILDING_HOUSE_L13, 3, 0},
    {BUILDING_HOUSE_L14, BUILDING_HOUSE_L17, 4, 0},
    {BUILDING_HOUSE_L18, BUILDING_HOUSE_L19, 5, 0},
    {BUILDING_AMPHITHEATRE, BUILDING_CHARIOT_PIT, 6, 1},
    {BUILDING_GARDENS, BUILDING_GARDENS, 14, 0},
    {BUILDING_CLINIC, BUILDING_BARBER, 15, 1},
    {BUILDING_SCHOOL, BUILDING_SCHOOL, 19, 0},
    {BUILDING_ACADEMY, BUILDING_ACADEMY, 20, 0},
    {BUILDING_LIBRARY, BUILDING_LIBRARY, 21, 0},
    {BUILDING_PREFECTURE, BUILDING_PREFECTURE, 22, 0},
    {BUILDING_FORT, BUILDING_FORT, 23, 0},
    {BUILDING_GATEHOUSE, BUILDING_TOWER, 24, 0},
    {BUILDING_SMALL_TEMPLE_FARM, BUILDING_SMALL_TEMPLE_LOVE, 25, 1},
    {BUILDING_LARGE_TEMPLE_FARM, BUILDING_LARGE_TEMPLE_LOVE, 25, 1},
    {BUILDING_MARKET, BUILDING_WAREHOUSE, 30, 1},
    {BUILDING_SHIPYARD, BUILDING_WHARF, 33, 1},
    {BUILDING_GOV_PALACE_SMALL, BUILDING_GOV_PALACE_LARGE, 36, 0},
    {BUILDING_ENGINEER_POST, BUILDING_ENGINEER_POST, 37, 0},
    {BUILDING_SENATE_2, BUILDING_SENATE, 38, 0},
    {BUILDING_FORUM, BUILDING_FORUM_2, 39, 0},
    {BUILDING_RESERVOIR, BUILDING_RESERVOIR, 40, 0},
    {BUILDING_MILITARY_ACADEMY, BUILDING_MILITARY_ACADEMY, 43, 0},
    {BUILDING_ORACLE, BUILDING_ORACLE, 44, 0},
    {BUILDING_RUINS, BUILDING_RUINS, 45, 0},
    {BUILDING_WHEAT_FARM, BUILDING_MEAT_FARM, 46, 1},
    {BUILDING_QUARRY, BUILDING_CLAY_PIT, 52, 1},
    {BUILDING_WINE_WORKSHOP, BUILDING_POTTERY_WORKSHOP, 56, 1},
    {BUILDING_MISSION_POST, BUILDING_MISSION_POST, 63, 0},
};

struct ChannelTable {
    int32_t by_type[BUILDING_TYPE_COUNT];
};

// Types that no row covers keep the zero from the initialiser and stay silent.
constexpr ChannelTable make_channel_table() {
    ChannelTable t{};
    for (const TypeChannel& r : type_channels)
        for (int32_t type = r.first; type <= r.last; type++) t.by_type[type] = r.channel + r.step * (type - r.first);
    return t;
}
constexpr ChannelTable channel_table = make_channel_table();

// Channel 6 onward by the effect slots; runs of consecutive slots.
struct EffectRun {
    // Works like TypeChannel, but slot_step may exceed 1: channel 5 in the first run gets 30 + 4 *
    // (5 - 1) = 46.
    int32_t first_channel, last_channel, first_slot, slot_step;
};
constexpr EffectRun effect_runs[] = {
    {1, 5, 30, 4},    {6, 13, 50, 1},  {14, 14, 58, 0},  {15, 21, 62, 1},  {22, 22, 69, 0},
    {23, 23, 70, 0},  {24, 24, 74, 0}, {25, 29, 78, 1},  {30, 30, 83, 0},  {31, 31, 87, 0},
    {32, 32, 89, 0},  {33, 33, 91, 0}, {34, 34, 93, 0},  {35, 35, 95, 0},  {36, 40, 97, 1},
    {41, 41, 102, 0}, {42, 42, 106, 0}, {43, 60, 110, 1}, {61, 61, 128, 0}, {62, 62, 132, 0},
    {63, 63, 133, 0},
};

struct EffectTable {
    int32_t slot[CITY_SOUND_CONFIGURED + 1];
};
constexpr EffectTable make_effect_table() {
    EffectTable t{};
    for (const EffectRun& r : effect_runs)
        for (int32_t c = r.first_channel; c <= r.last_channel; c++) t.slot[c] = r.first_slot + r.slot_step * (c - r.first_channel);
    return t;
}
constexpr EffectTable effect_table = make_effect_table();

// Spot checks at the ends of runs: they stop the build if a change to the building types or a row
// shifts the numbering.
static_assert(channel_table.by_type[BUILDING_TOWER] == 24);
static_assert(channel_table.by_type[BUILDING_LARGE_TEMPLE_LOVE] == 29);
static_assert(channel_table.by_type[BUILDING_POTTERY_WORKSHOP] == 60);
static_assert(channel_table.by_type[BUILDING_FOUNTAIN] == 0);
static_assert(effect_table.slot[5] == 46 && effect_table.slot[13] == 57 && effect_table.slot[21] == 68);
static_assert(effect_table.slot[40] == 101 && effect_table.slot[60] == 127 && effect_table.slot[63] == 133);

// These types need a check of their workers and of enemies before they count, which a bare type
// cannot give.
int is_venue(int32_t type) {
    return type == BUILDING_AMPHITHEATRE || type == BUILDING_THEATRE || type == BUILDING_HIPPODROME ||
           type == BUILDING_COLOSSEUM;
}

// The channel must already be a valid index above 0. A pan slot outside 0 to 4 still counts as a
// sighting but adds nothing to the direction.
void sighted(int32_t channel, int pan_slot) {
    CitySoundChannel& c = city_sound_channels[channel];
    c.in_view = 1;
    c.view_count++;
    if (pan_slot >= 0 && pan_slot < 5) c.pan_counts[pan_slot]++;
}

// The range check keeps an unknown type from reading past the table; it gets channel 0 instead.
int32_t channel_of(int32_t type) {
    return type >= 0 && type < BUILDING_TYPE_COUNT ? city_sound_channel_by_type[type] : 0;
}

void forget_sightings(CitySoundChannel& c) {
    c.view_count = 0;
    for (int32_t& p : c.pan_counts) p = 0;
}

// Unsigned subtraction stays right when the millisecond clock wraps: now 5 and stamp 0xFFFFFFFB
// give 10. It holds for gaps below 2^31 ms, about 24 days.
int32_t elapsed(uint32_t now, int32_t stamp) { return static_cast<int32_t>(now - static_cast<uint32_t>(stamp)); }

}  // namespace

const int32_t (&city_sound_channel_by_type)[BUILDING_TYPE_COUNT] = channel_table.by_type;
const int32_t (&city_sound_channel_effect)[CITY_SOUND_CONFIGURED + 1] = effect_table.slot;

void citysound_init() {
    uint32_t now = frame_now_ms;
    city_sound_last_play_ms = now;
    std::memset(city_sound_channels, 0, sizeof city_sound_channels);
    // Stamping with the current time makes each configured channel wait its full interval before
    // its first sound.
    for (int32_t i = 1; i < CITY_SOUND_CHANNELS; i++) city_sound_channels[i].last_played_ms = static_cast<int32_t>(now);
    for (int32_t i = 1; i <= CITY_SOUND_CONFIGURED; i++) {
        CitySoundChannel& c = city_sound_channels[i];
        c.view_count_needed = CITY_SOUND_SIGHTINGS_NEEDED;
        c.wav_count = 1;
        c.wavs[0] = city_sound_channel_effect[i];
        c.enabled = 1;
        c.min_interval_ms = CITY_SOUND_CHANNEL_INTERVAL_MS;
    }
}

void citysound_count_building(int id, int pan_slot) {
    const BuildingRecord* b = building_get(id);
    if (!b || b->state != BUILDING_STATE_IN_USE) return;
    int32_t channel = channel_of(b->type);
    if (channel <= 0) return;
    if (is_venue(b->type)) {
        // A venue sounds only while it plays: staffed and no enemy in the city.
        if (city_records[CITY_PLAYER].figures_enemies_this_tick > 0 || b->num_workers <= 0) return;
    }
    sighted(channel, pan_slot);
}

// For callers that have no building record; venues are refused here and count only through
// citysound_count_building.
void citysound_count_type(int building_type, int pan_slot) {
    int32_t channel = channel_of(building_type);
    if (channel > 0 && !is_venue(building_type)) sighted(channel, pan_slot);
}

void citysound_tick() {
    uint32_t now = frame_now_ms;
    for (int32_t i = 1; i < CITY_SOUND_CHANNELS; i++) {
        CitySoundChannel& c = city_sound_channels[i];
        c.ready = 0;
        if (c.in_view > 0) {
            // Clearing the flag means a channel must be sighted again before the next tick, or the
            // branch below drops the sightings it has gathered.
            c.in_view = 0;
            if (c.view_count >= c.view_count_needed && elapsed(now, c.last_played_ms) >= c.min_interval_ms) c.ready = 1;
        } else {
            forget_sightings(c);
        }
    }
    // Comes after the loop above so that flags and sightings stay current even while the city-wide
    // gap holds back a sound.
    if (now - city_sound_last_play_ms < CITY_SOUND_ANY_INTERVAL_MS) return;
    int32_t best = 0, best_elapsed = 0;
    for (int32_t i = 1; i < CITY_SOUND_CHANNELS; i++) {
        const CitySoundChannel& c = city_sound_channels[i];
        // The strict comparison gives a tie to the lowest channel number.
        if (c.ready > 0 && elapsed(now, c.last_played_ms) > best_elapsed) {
            best = i;
            best_elapsed = elapsed(now, c.last_played_ms);
        }
    }
    if (!best) return;
    CitySoundChannel& c = city_sound_channels[best];
    // A count outside 1 to 8 falls back to the first wav, so the index stays inside the list.
    int32_t count = c.wav_count > 0 && c.wav_count <= 8 ? c.wav_count : 1;
    // Steps on before each try, so successive plays rotate through the wavs: with three, index 2
    // goes to 3 and wraps to 0. Eight tries reach every wav of the longest list; if none is
    // loaded, the last one tried is still passed on.
    for (int32_t tries = 0; tries < 8; tries++) {
        c.wav_index++;
        if (c.wav_index >= count || c.wav_index < 0) c.wav_index = 0;
        city_sound_current = c.wavs[c.wav_index];
        if (sound_effect_is_loaded(city_sound_current) == 1) break;
    }
    // The pan must be worked out before forget_sightings clears the counts it reads.
    sound_effect_play_panned(city_sound_current, citysound_pan(c));
    city_sound_last_play_ms = now;
    c.last_played_ms = static_cast<int32_t>(now);
    forget_sightings(c);
    c.times_played++;
}

// The middle slot wins over 0, and 0 over 4, whichever count is larger: 12, 0, 11, 0, 20 gives 2,
// while 12, 0, 10, 0, 20 gives 0. Slots 1 and 3 are counted but never chosen.
int32_t citysound_pan(const CitySoundChannel& c) {
    if (c.pan_counts[2] > 10) return 2;
    if (c.pan_counts[0] > 10) return 0;
    if (c.pan_counts[4] > 10) return 4;
    return 2;
}

void citysound_halve_counts() {
    for (int32_t i = 1; i < CITY_SOUND_CHANNELS; i++) {
        CitySoundChannel& c = city_sound_channels[i];
        for (int32_t& p : c.pan_counts) p = 0;
        // Integer division rounds down, so 5 becomes 2 and a single sighting is lost.
        c.view_count /= 2;
    }
}

// Any enemies outrank population: 31 give the short combat track and 32 the long one. Each
// population limit belongs to the next track, so exactly 1000 gives the second.
int32_t citysound_music_for(int32_t enemies, int32_t population) {
    if (enemies >= 32) return CITY_MUSIC_COMBAT_LONG;
    if (enemies > 0) return CITY_MUSIC_COMBAT_SHORT;
    if (population < 1000) return CITY_MUSIC_ROME1;
    if (population < 2000) return CITY_MUSIC_ROME2;
    if (population < 5000) return CITY_MUSIC_ROME3;
    if (population < 7000) return CITY_MUSIC_ROME4;
    return CITY_MUSIC_ROME5;
}

// Leaves a playing stream alone; with the countdown at 0, the next update can choose at once.
void citysound_music_reset() {
    city_music_choice = CITY_MUSIC_NONE;
    city_music_countdown = 0;
}

void citysound_music_update() {
    // Runs down even while music is switched off. After a change the next ten calls only count, so
    // a brief shift in numbers cannot flip tracks back and forth.
    if (city_music_countdown != 0) {
        city_music_countdown--;
        return;
    }
    if (!settings_music_on) return;
    const CityRecord& city = city_records[CITY_PLAYER];
    // Imperial soldiers count as enemies here: 20 enemies and 12 soldiers make 32, the long combat
    // track.
    int32_t choice = citysound_music_for(city.figures_enemies_this_tick + city.figures_imperial_soldiers_this_tick,
                                         city.population);
    // Leaves an unchanged track playing instead of restarting it, and does not start a new
    // countdown.
    if (choice == city_music_choice) return;
    sound_stream_stop(SOUND_CHANNEL_MUSIC);
    sound_stream_play(city_music_files[choice], SOUND_CHANNEL_MUSIC, 1);
    city_music_choice = choice;
    city_music_countdown = 10;
}
