// What one melee strike takes: the attacker's value with the bonus from
// behind and of a heavy legion's closed ranks, against the defender's value
// with its heavy legion's facing by layout. One row per branch.
#include <gtest/gtest.h>

#include <vector>

#include "city/city_update.h"
#include "figures/combat.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/route.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "open_land.h"
#include "shell/sound.h"
#include "sound_ear.h"

namespace {

struct Ranks {
    int32_t figure_type;  // 0: the figure belongs to no formation
    int32_t layout;
    int32_t all_in_place;
    int32_t direction;
};

struct StrikeRow {
    const char* what;
    int32_t attacker;
    Ranks attacker_ranks;
    int32_t attacker_facing;
    int32_t defender;
    Ranks defender_ranks;
    int32_t defender_facing;
    int defender_faces_attacker;  // 0: the defender strikes at another figure
    int32_t damage;
};

constexpr Ranks none{0, 0, 0, 0};

const StrikeRow strike_rows[] = {
    // A heavy legion in place: its facing within one of the formation's
    // direction adds 7 in layout 0, 4 in layouts 1 and 2, nothing in the
    // others; any other facing takes 4 off.
    {"block, facing", FIGURE_ENEMY_45, none, 6, FIGURE_LEGION_HEAVY, {13, 0, 1, 2}, 2, 1, 5},
    {"block, one right", FIGURE_ENEMY_45, none, 7, FIGURE_LEGION_HEAVY, {13, 0, 1, 2}, 3, 1, 5},
    {"block, one left", FIGURE_ENEMY_45, none, 5, FIGURE_LEGION_HEAVY, {13, 0, 1, 2}, 1, 1, 5},
    {"block, two off", FIGURE_ENEMY_45, none, 0, FIGURE_LEGION_HEAVY, {13, 0, 1, 2}, 4, 1, 16},
    {"block, behind", FIGURE_ENEMY_45, none, 2, FIGURE_LEGION_HEAVY, {13, 0, 1, 2}, 6, 1, 16},
    {"block, 7 beside 0", FIGURE_ENEMY_45, none, 3, FIGURE_LEGION_HEAVY, {13, 0, 1, 0}, 7, 1, 5},
    {"double line x, facing", FIGURE_ENEMY_45, none, 6, FIGURE_LEGION_HEAVY, {13, 1, 1, 2}, 2, 1, 8},
    {"double line y, facing", FIGURE_ENEMY_45, none, 6, FIGURE_LEGION_HEAVY, {13, 2, 1, 2}, 2, 1, 8},
    {"double line y, off", FIGURE_ENEMY_45, none, 0, FIGURE_LEGION_HEAVY, {13, 2, 1, 2}, 4, 1, 16},
    {"open line x, facing", FIGURE_ENEMY_45, none, 6, FIGURE_LEGION_HEAVY, {13, 3, 1, 2}, 2, 1, 12},
    {"open line y, facing", FIGURE_ENEMY_45, none, 6, FIGURE_LEGION_HEAVY, {13, 4, 1, 2}, 2, 1, 12},
    {"ring, off", FIGURE_ENEMY_45, none, 0, FIGURE_LEGION_HEAVY, {13, 5, 1, 2}, 4, 1, 16},
    {"not all in place", FIGURE_ENEMY_45, none, 6, FIGURE_LEGION_HEAVY, {13, 0, 0, 2}, 2, 1, 12},
    {"not all in place, off", FIGURE_ENEMY_45, none, 0, FIGURE_LEGION_HEAVY, {13, 0, 0, 2}, 4, 1, 12},
    {"a fast legion has no ranks", FIGURE_ENEMY_45, none, 6, FIGURE_LEGION_FAST, {12, 0, 1, 2}, 2, 1, 12},
    // The enemy's heavy legion closes ranks as the city's does.
    {"enemy heavy, facing", FIGURE_LEGION_FAST, none, 6, FIGURE_ENEMY_LEGION_HEAVY, {57, 0, 1, 2}, 2, 1, 0},
    {"enemy heavy, off", FIGURE_LEGION_FAST, none, 0, FIGURE_ENEMY_LEGION_HEAVY, {57, 0, 1, 2}, 4, 1, 10},
    {"enemy heavy, double line", FIGURE_LEGION_HEAVY, none, 6, FIGURE_ENEMY_LEGION_HEAVY, {57, 1, 1, 2}, 2, 1, 4},
    // From behind: the defender strikes at someone else and faces as the attacker does.
    {"from behind", FIGURE_ENEMY_45, none, 4, FIGURE_PREFECT, none, 4, 0, 16},
    {"from behind, one off", FIGURE_ENEMY_45, none, 4, FIGURE_PREFECT, none, 5, 0, 16},
    {"elsewhere, two off", FIGURE_ENEMY_45, none, 4, FIGURE_PREFECT, none, 6, 0, 12},
    {"face to face, same facing", FIGURE_ENEMY_45, none, 4, FIGURE_PREFECT, none, 4, 1, 12},
    // A heavy legion in place striking along its direction adds 4.
    {"heavy ranks strike", FIGURE_LEGION_HEAVY, {13, 0, 1, 2}, 3, FIGURE_ENEMY_44, none, 7, 1, 14},
    {"heavy ranks, off", FIGURE_LEGION_HEAVY, {13, 0, 1, 2}, 4, FIGURE_ENEMY_44, none, 0, 1, 10},
    {"heavy, not in place", FIGURE_LEGION_HEAVY, {13, 0, 0, 2}, 2, FIGURE_ENEMY_44, none, 6, 1, 10},
    {"heavy ranks from behind", FIGURE_LEGION_HEAVY, {13, 3, 1, 2}, 2, FIGURE_ENEMY_44, none, 2, 0, 18},
    {"fast ranks add nothing", FIGURE_LEGION_FAST, {12, 0, 1, 2}, 2, FIGURE_ENEMY_44, none, 6, 1, 8},
    // Defence above attack takes nothing.
    {"elephant's hide", FIGURE_PREFECT, none, 0, FIGURE_ENEMY_ELEPHANT, none, 4, 1, 0},
    {"gladiator's defence", FIGURE_ENEMY_44, none, 0, FIGURE_GLADIATOR, none, 4, 1, 5},
};

int32_t join(int32_t type, const Ranks& r, int32_t formation_id) {
    int32_t id = figure_create(CITY_PLAYER, type, 5, 5, 0);
    if (r.figure_type) {
        FormationRecord& m = formations[formation_id];
        m = FormationRecord{};
        m.in_use = 1;
        m.figure_type = static_cast<int16_t>(r.figure_type);
        m.layout = static_cast<int16_t>(r.layout);
        m.all_in_place = static_cast<int16_t>(r.all_in_place);
        m.direction = static_cast<uint8_t>(r.direction);
        figure_records[id].formation_id = static_cast<int16_t>(formation_id);
    }
    return id;
}

TEST(StrikeTable, EachBonusAndFacingTakesItsShare) {
    for (const StrikeRow& r : strike_rows) {
        SCOPED_TRACE(r.what);
        open_land();
        int32_t a = join(r.attacker, r.attacker_ranks, 3);
        int32_t b = join(r.defender, r.defender_ranks, 4);
        int32_t other = figure_create(CITY_PLAYER, FIGURE_ENEMY_44, 5, 5, 0);
        FigureRecord& fa = figure_records[a];
        FigureRecord& fb = figure_records[b];
        fa.action_state = fb.action_state = FIGURE_ACTION_FIGHTING;
        fa.num_attackers = fb.num_attackers = 1;
        fa.opponent_id = fa.attacker_id1 = static_cast<int16_t>(b);
        fb.opponent_id = fb.attacker_id1 = static_cast<int16_t>(r.defender_faces_attacker ? a : other);
        fa.attack_direction = static_cast<int8_t>(r.attacker_facing);
        fb.attack_direction = static_cast<int8_t>(r.defender_facing);
        fa.attack_timer = 23;
        figure_fight_step(a);
        EXPECT_EQ(fb.damage, r.damage);
        EXPECT_NE(fb.action_state, FIGURE_ACTION_DYING);
    }
}

// The hit sounds are throttled by a countdown per weapon kind; which one a
// hit moves tells the attacker's kind. The dying cries rotate two indexes.
TEST(StrikeTable, EachTypeHitsWithItsWeaponsCountdownAndDiesWithItsCry) {
    const int32_t legion[] = {11, 12, 13, 45, 48, 50, 52, 54, 57};
    const int32_t archer[] = {43, 51};
    const int32_t club[] = {44, 49};
    const int32_t soldier_cry[] = {10, 11, 12, 13, 16, 41, 42, 43, 44, 45, 49, 50, 51, 53, 54, 55, 56, 57};
    const int32_t own_sound[] = {17, 19, 21, 46, 47, 48, 52, 58, 68, 69, 70};
    auto in = [](int32_t t, const auto& list) {
        for (int32_t v : list)
            if (v == t) return 1;
        return 0;
    };
    city_current = CITY_PLAYER;
    for (int32_t t = 0; t < FIGURE_TYPE_COUNT; t++) {
        SCOPED_TRACE(t);
        city_records_reset();
        CityRecord& c = city_current_record();
        c.sound_hit_countdown_legion = c.sound_hit_countdown_archer = c.sound_hit_countdown_club = 5;
        c.sound_hit_countdown_axe = c.sound_hit_countdown_wolf = 5;
        figure_play_hit_sound(t);
        EXPECT_EQ(c.sound_hit_countdown_legion, in(t, legion) ? 4 : 5);
        EXPECT_EQ(c.sound_hit_countdown_archer, in(t, archer) ? 4 : 5);
        EXPECT_EQ(c.sound_hit_countdown_club, in(t, club) ? 4 : 5);
        EXPECT_EQ(c.sound_hit_countdown_axe, t == 53 ? 4 : 5);
        EXPECT_EQ(c.sound_hit_countdown_wolf, t == 69 ? 4 : 5);
        EXPECT_EQ(c.sound_elephant_toggle, t == 47 ? 1 : 0);
        figure_play_death_sound(t);
        EXPECT_EQ(c.sound_death_soldier_index, in(t, soldier_cry) ? 1 : 0);
        EXPECT_EQ(c.sound_death_citizen_index, !in(t, soldier_cry) && !in(t, own_sound) ? 1 : 0);
    }
    // A countdown that runs out restarts at 8, the wolf's at 4; the cries wrap after 4.
    city_records_reset();
    CityRecord& c = city_current_record();
    c.sound_hit_countdown_club = 1;
    c.sound_hit_countdown_wolf = 1;
    figure_play_hit_sound(FIGURE_ENEMY_44);
    figure_play_hit_sound(FIGURE_WOLF);
    EXPECT_EQ(c.sound_hit_countdown_club, 8);
    EXPECT_EQ(c.sound_hit_countdown_wolf, 4);
    for (int32_t i = 0; i < 4; i++) figure_play_death_sound(FIGURE_PREFECT);
    EXPECT_EQ(c.sound_death_soldier_index, 0);
}

// The slot each hit and each death sounds, heard on a device where every
// slot holds a sound; the war cries go to the speech stream.
TEST(StrikeTable, EachHitAndDeathSoundsItsOwnSlot) {
    SoundEar ear;
    struct Case {
        int32_t type, hit, death;  // 0: nothing; -1: a soldier's cry, -2: a citizen's
    };
    const Case cases[] = {
        {13, 140, -1}, {57, 140, -1}, {12, 141, -1}, {45, 141, -1}, {48, 141, 22}, {50, 141, -1},
        {52, 141, 22}, {54, 141, -1}, {11, 142, -1}, {43, 143, -1}, {51, 143, -1}, {44, 16, -1},
        {49, 16, -1},  {53, 12, -1},  {69, 144, 145}, {46, 17, 17}, {17, 25, 26},  {68, 0, 154},
        {70, 0, 155},  {47, 18, 20},  {10, 0, -1},   {16, 0, -1},  {41, 0, -1},   {42, 0, -1},
        {55, 0, -1},   {56, 0, -1},   {19, 0, 0},    {21, 0, 0},   {58, 0, 0},    {1, 0, -2},
        {5, 0, -2},    {15, 0, -2},   {40, 0, -2},   {59, 0, -2},
    };
    city_current = CITY_PLAYER;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        city_records_reset();
        CityRecord& r = city_current_record();
        r.sound_hit_countdown_legion = r.sound_hit_countdown_archer = r.sound_hit_countdown_club = 1;
        r.sound_hit_countdown_axe = r.sound_hit_countdown_wolf = 1;
        figure_play_hit_sound(c.type);
        EXPECT_EQ(ear.heard(), c.hit ? std::vector<int32_t>{c.hit} : std::vector<int32_t>{});
        figure_play_death_sound(c.type);
        const std::vector<int32_t> death = ear.heard();
        if (c.death > 0) {
            EXPECT_EQ(death, std::vector<int32_t>{c.death});
        } else if (c.death == 0) {
            EXPECT_TRUE(death.empty());
        } else {
            const int32_t first = c.death == -1 ? 146 : 150;
            ASSERT_EQ(death.size(), 1u);
            EXPECT_GE(death[0], first);
            EXPECT_LE(death[0], first + 3);
        }
    }
    // The elephant's two hit sounds take turns.
    city_records_reset();
    std::vector<int32_t> trumpets;
    for (int32_t i = 0; i < 4; i++) {
        figure_play_hit_sound(47);
        trumpets.push_back(ear.heard().at(0));
    }
    EXPECT_TRUE(trumpets == (std::vector<int32_t>{18, 19, 18, 19}) || trumpets == (std::vector<int32_t>{19, 18, 19, 18}));
    // Each cry of a kind in turn, round the four and back.
    for (const int32_t type : {FIGURE_PREFECT, FIGURE_IMMIGRANT}) {
        const int32_t first = type == FIGURE_PREFECT ? 146 : 150;
        std::vector<int32_t> cries;
        for (int32_t i = 0; i < 5; i++) {
            figure_play_death_sound(type);
            cries.push_back(ear.heard().at(0));
        }
        for (int32_t i = 1; i < 5; i++) EXPECT_EQ(cries[size_t(i)], first + (cries[size_t(i - 1)] - first + 1) % 4) << type;
    }
    // The war cry: the last invader or the last legionary to fall.
    struct Cry {
        int32_t type, enemies, soldiers;
        const char* stream;
    };
    const Cry cries[] = {
        {43, 1, 0, "wavs\\Army_war_cry.wav"},     {57, 1, 1, "wavs\\Army_war_cry.wav"},
        {42, 1, 1, ""},                           {58, 1, 1, ""},
        {43, 2, 0, ""},                           {43, 0, 0, ""},
        {11, 0, 1, "wavs\\barbarian_war_cry.wav"}, {13, 5, 1, "wavs\\barbarian_war_cry.wav"},
        {10, 0, 1, ""},                           {14, 0, 1, ""},
        {12, 0, 2, ""},
    };
    for (const Cry& c : cries) {
        city_records_reset();
        CityRecord& r = city_current_record();
        r.figures_enemies_this_tick = c.enemies;
        r.figures_soldiers_this_tick = c.soldiers;
        sound_stream_stop(SOUND_CHANNEL_SPEECH);
        sound_stream_names[SOUND_CHANNEL_SPEECH][0] = 0;
        figure_play_death_sound(c.type);
        EXPECT_STREQ(sound_stream_names[SOUND_CHANNEL_SPEECH], c.stream) << c.type << " " << c.enemies << " " << c.soldiers;
        ear.heard();
    }
    sound_stream_stop(SOUND_CHANNEL_SPEECH);
}

}  // namespace
