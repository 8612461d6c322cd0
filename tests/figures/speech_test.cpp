// Figure speech: own-state phrases, the city's mood, silence, files and texts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "city/city_update.h"
#include "figures/action_prefect.h"
#include "figures/figure.h"
#include "figures/speech.h"
#include "map/grid.h"

namespace {

// Rebuilds the city in which a figure with nothing of its own to say gives phrase 6. Each value
// stands clear of a complaint: 4 months of food where 3 lowers the answer to 5, entertainment 25
// where 20 draws a 3. Cases spoil one or two values, so a number changed here shifts what they
// prove.
void content_city() {
    map_geometry_set_size(40, 40);
    map_grids_clear();
    figure_clear_all();
    city_current = CITY_PLAYER;
    city_records_reset();
    CityRecord& c = city_current_record();
    c.food_supply_months = 4;
    c.unemployment_percentage = 0;
    c.workers_short = 0;
    c.average_entertainment = 25;
    c.average_health = 10;
    c.average_education = 10;
    for (int8_t& g : c.god_mood) g = 50;
    c.population = 600;
}

// Starts the phrase rotation at index 0, so that a figure with several phrases gives the first of
// them at its first inspection. The state is narrowed to eight bits; the largest in the tables is
// 150.
int32_t figure(int32_t type, int32_t state = 0) {
    int32_t id = figure_create(CITY_PLAYER, type, 5, 5, 0);
    figure_records[id].action_state = static_cast<uint8_t>(state);
    figure_records[id].phrase_own_index = 0;
    return id;
}

// Each call is one inspection and moves a rotating phrase on, so two calls for one figure may
// differ. If info_figure_phrase does not match the record, the test fails but the recorded phrase
// is still returned.
int32_t said(int32_t id) {
    phrase_choose(id);
    EXPECT_EQ(info_figure_phrase, figure_records[id].phrase_id);
    return figure_records[id].phrase_id;
}

TEST(Speech, TheCitysMood) {
    struct Case {
        const char* what;
        void (*set)(CityRecord&);
        int32_t phrase;
    };
    // Two troubles at once show which is spoken first: no food with 30% idle gives 0, not 1, and
    // no entertainment with a god at 5 gives 3, not 4. Entertainment at 10 still comes before a
    // god at 30, but at 15 a god at 39 is heard.
    const Case cases[] = {
        {"great2 at 600 people", [](CityRecord&) {}, 6},
        {"great1 at 400 people", [](CityRecord& c) { c.population = 400; }, 5},
        {"starving beats all", [](CityRecord& c) { c.food_supply_months = 0; c.unemployment_percentage = 30; }, 0},
        {"no jobs", [](CityRecord& c) { c.unemployment_percentage = 17; }, 1},
        {"short of workers", [](CityRecord& c) { c.workers_short = 10; }, 2},
        {"no entertainment", [](CityRecord& c) { c.average_entertainment = 0; c.god_mood[2] = 5; }, 3},
        {"angry gods", [](CityRecord& c) { c.god_mood[3] = 19; }, 4},
        {"little entertainment before unhappy gods", [](CityRecord& c) { c.average_entertainment = 10; c.god_mood[0] = 30; }, 3},
        {"displeased gods", [](CityRecord& c) { c.average_entertainment = 15; c.god_mood[0] = 39; }, 4},
        {"some entertainment", [](CityRecord& c) { c.average_entertainment = 20; }, 3},
        {"no health: fall back on jobs", [](CityRecord& c) { c.average_health = 0; }, 5},
        {"no health and 12% idle", [](CityRecord& c) { c.average_health = 0; c.unemployment_percentage = 12; }, 1},
    };
    for (const Case& c : cases) {
        content_city();
        c.set(city_current_record());
        EXPECT_EQ(said(figure(FIGURE_PRIEST)), c.phrase) << c.what;
    }
}

TEST(Speech, OwnSituations) {
    content_city();
    int32_t p = figure(FIGURE_PREFECT, FIGURE_ACTION_FIGHTING);
    // Inspected four times while fighting: 13, 14, 15, 16 in turn, then round again.
    EXPECT_EQ(said(p), 13);
    EXPECT_EQ(said(p), 14);
    EXPECT_EQ(said(p), 15);
    EXPECT_EQ(said(p), 16);
    EXPECT_EQ(said(p), 13);
    figure_records[p].action_state = ACTION_PREFECT_TO_FIRE;
    EXPECT_EQ(said(p), 10);
    // In this state the answer follows what the prefect has seen, so the value is set before each
    // inspection: 9 gives phrase 9 and 50 gives 7.
    figure_records[p].action_state = 72;
    figure_records[p].service_value_seen = 9;
    EXPECT_EQ(said(p), 9);
    figure_records[p].service_value_seen = 50;
    EXPECT_EQ(said(p), 7);

    struct Case {
        int32_t type, seen, phrase;
    };
    // For the tax collector less seen means a higher phrase: 7 gives 7, 4 gives 8 and 3 gives 9.
    // The engineer has no such third step: 10 still gives 8, but 9 already falls through to the
    // city's 6.
    const Case seen_cases[] = {
        {FIGURE_TAX_COLLECTOR, 7, 7}, {FIGURE_TAX_COLLECTOR, 4, 8}, {FIGURE_TAX_COLLECTOR, 3, 9},
        {FIGURE_TAX_COLLECTOR, 0, 6},  // nothing seen: the city speaks
        {FIGURE_ENGINEER, 60, 7},      {FIGURE_ENGINEER, 10, 8},     {FIGURE_ENGINEER, 9, 6},
    };
    for (const Case& c : seen_cases) {
        int32_t id = figure(c.type, 62);
        figure_records[id].service_value_seen = static_cast<uint8_t>(c.seen);
        EXPECT_EQ(said(id), c.phrase) << c.type << " seeing " << c.seen;
    }

    int32_t im = figure(FIGURE_IMMIGRANT);
    EXPECT_EQ(said(im), 7);
    EXPECT_EQ(said(im), 8);
    EXPECT_EQ(said(im), 7);
    city_current_record().sentiment_main_reason = 3;
    EXPECT_EQ(said(figure(FIGURE_EMIGRANT)), 9);
}

TEST(Speech, TheCitysMoodAtEachThreshold) {
    // From the content city of 600 (great2, 6); each case moves one value to
    // its edge, with the entertainment taken away where that tells the edge.
    struct Case {
        const char* what;
        void (*set)(CityRecord&);
        int32_t phrase;
    };
    // Neighbouring rows give the limits and their order. At 17% idle the answer is 1, at 16% it is
    // 3, the missing entertainment taking over; with entertainment left at 25, 16% might still
    // draw a 1 further down, as 12% does without education. Gods and entertainment alternate: a
    // god below 20, entertainment up to 10, a god below 40, entertainment up to 20. The god moved
    // differs between rows, so reading one fixed entry would not pass.
    const Case cases[] = {
        {"food for 1 month", [](CityRecord& c) { c.food_supply_months = 1; c.unemployment_percentage = 20; }, 1},
        {"food for 0 months", [](CityRecord& c) { c.food_supply_months = 0; }, 0},
        {"17% idle", [](CityRecord& c) { c.unemployment_percentage = 17; c.average_entertainment = 0; }, 1},
        {"16% idle", [](CityRecord& c) { c.unemployment_percentage = 16; c.average_entertainment = 0; }, 3},
        {"10 workers short", [](CityRecord& c) { c.workers_short = 10; c.average_entertainment = 0; }, 2},
        {"9 workers short", [](CityRecord& c) { c.workers_short = 9; c.average_entertainment = 0; }, 3},
        {"a god at 19", [](CityRecord& c) { c.god_mood[4] = 19; c.average_entertainment = 5; }, 4},
        {"a god at 20", [](CityRecord& c) { c.god_mood[4] = 20; c.average_entertainment = 5; }, 3},
        {"a god at 39, entertainment 10", [](CityRecord& c) { c.god_mood[1] = 39; c.average_entertainment = 10; }, 3},
        {"a god at 39, entertainment 11", [](CityRecord& c) { c.god_mood[1] = 39; c.average_entertainment = 11; }, 4},
        {"a god at 40, entertainment 11", [](CityRecord& c) { c.god_mood[1] = 40; c.average_entertainment = 11; }, 3},
        {"a god at 39 speaks before entertainment 20", [](CityRecord& c) { c.god_mood[1] = 39; c.average_entertainment = 20; }, 4},
        {"entertainment 20", [](CityRecord& c) { c.average_entertainment = 20; }, 3},
        {"entertainment 21", [](CityRecord& c) { c.average_entertainment = 21; }, 6},
        {"food for 3 months", [](CityRecord& c) { c.food_supply_months = 3; }, 5},
        {"food for 3 months, 9% idle", [](CityRecord& c) { c.food_supply_months = 3; c.unemployment_percentage = 9; }, 5},
        {"food for 3 months, 10% idle", [](CityRecord& c) { c.food_supply_months = 3; c.unemployment_percentage = 10; }, 1},
        {"5% idle", [](CityRecord& c) { c.unemployment_percentage = 5; }, 6},
        {"6% idle", [](CityRecord& c) { c.unemployment_percentage = 6; }, 5},
        {"no education", [](CityRecord& c) { c.average_education = 0; c.unemployment_percentage = 12; }, 1},
        {"499 people", [](CityRecord& c) { c.population = 499; }, 5},
        {"500 people", [](CityRecord& c) { c.population = 500; }, 6},
    };
    // The later rows test what is left once no complaint applies: 6 takes more than 3 months of
    // food, at most 5% idle and 500 people. Short of that the answer is 5, or 1 from 10% idle on.
    for (const Case& c : cases) {
        content_city();
        c.set(city_current_record());
        EXPECT_EQ(said(figure(FIGURE_PRIEST)), c.phrase) << c.what;
    }
}

TEST(Speech, EachOwnSituationAtItsEdges) {
    // Types by number; the city left content, so that a figure with nothing
    // of its own to say says great2 (6).
    struct Case {
        const char* what;
        int32_t type, state, seen, enemies, far;  // far: tiles from the source to the destination
        int32_t phrase;
    };
    // Enemy counts step the legionary's phrase: 1 to 20 gives 9, 21 to 39 gives 10, 40 gives 11.
    // Carts and dockers complain of the way at 25 tiles, not at 24; the rows in another state keep
    // the 25 to show that the state alone silences the complaint.
    const Case cases[] = {
        {"tax collector seeing 6", 7, 62, 6, 0, 0, 8},
        {"tax collector seeing 1", 7, 62, 1, 0, 0, 9},
        {"engineer seeing 59", 8, 62, 59, 0, 0, 8},
        {"prefect seeing 49", 10, 72, 49, 0, 0, 8},
        {"prefect seeing 10", 10, 72, 10, 0, 0, 8},
        {"prefect at the fire", 10, 75, 50, 0, 0, 11},
        {"legionary with 40 enemies", 11, 80, 0, 40, 0, 11},
        {"legionary with 39 enemies", 12, 80, 0, 39, 0, 10},
        {"legionary with 21 enemies", 13, 80, 0, 21, 0, 10},
        {"legionary with 20 enemies", 11, 80, 0, 20, 0, 9},
        {"legionary with 1 enemy", 12, 80, 0, 1, 0, 9},
        {"legionary in peace", 13, 80, 0, 0, 0, 6},
        {"cart pusher delivering, seen 2", 4, 20, 2, 0, 0, 7},
        {"cart pusher delivering, seen 1", 4, 20, 1, 0, 0, 8},
        {"cart pusher 25 tiles from home", 4, 21, 0, 0, 25, 9},
        {"cart pusher 24 tiles from home", 4, 23, 0, 0, 24, 6},
        {"cart pusher far, in another state", 4, 24, 0, 0, 25, 6},
        {"storage cart 25 tiles off", 9, 51, 0, 0, 25, 9},
        {"storage cart 24 tiles off", 9, 51, 0, 0, 24, 6},
        {"storage cart far, in another state", 9, 52, 0, 0, 25, 6},
        {"docker far, loading", 38, 135, 0, 0, 25, 9},
        {"docker far, unloading", 38, 136, 0, 0, 25, 9},
        {"docker near", 38, 136, 0, 0, 24, 6},
        {"docker far, in another state", 38, 137, 0, 0, 25, 6},
        {"market buyer going", 39, 145, 0, 0, 0, 7},
        {"market buyer coming back", 39, 146, 0, 0, 0, 8},
        {"market buyer otherwise", 39, 147, 0, 0, 0, 6},
        {"gladiator fighting", 16, 150, 0, 0, 0, 7},
        {"gladiator otherwise", 16, 94, 0, 0, 0, 6},
        {"lion tamer otherwise", 17, 94, 0, 0, 0, 6},
        {"actor", 15, 94, 0, 0, 0, 6},
    };
    for (const Case& c : cases) {
        content_city();
        city_current_record().figures_enemies_this_tick = c.enemies;
        const int32_t id = figure(c.type, c.state);
        FigureRecord& f = figure_records[id];
        f.service_value_seen = static_cast<uint8_t>(c.seen);
        // Source and destination share y = 5, so the distance is c.far along x alone: 25 puts the
        // destination at x = 30, inside the 40 by 40 map.
        f.source_x = 5;
        f.source_y = 5;
        f.destination_x = static_cast<uint8_t>(5 + c.far);
        f.destination_y = 5;
        EXPECT_EQ(said(id), c.phrase) << c.what;
    }
    // The rotating phrases, each from its figure's current place in its turn.
    struct Turns {
        const char* what;
        int32_t type, state, enemies;
        std::vector<int32_t> phrases;
    };
    // Each list runs past the end of its cycle to show the wrap: a figure with three phrases is
    // inspected four times and ends on 7 again.
    const Turns turns[] = {
        {"prefect at the fire", 10, 75, 0, {11, 12, 11, 12, 11}},
        {"lion tamer fighting", 17, 150, 0, {7, 8, 9, 7}},
        {"protester", 22, 120, 0, {7, 8, 9, 7}},
        {"criminal", 23, 120, 0, {7, 8, 9, 7}},
        {"missionary", 64, 125, 0, {7, 8, 9, 7}},
        {"delivery boy", 66, 125, 0, {7, 8, 9, 7}},
        {"homeless", 3, 7, 0, {7, 8, 7}},
    };
    for (const Turns& t : turns) {
        content_city();
        city_current_record().figures_enemies_this_tick = t.enemies;
        // Created once for the whole row, because the place in the turn is kept in the figure's
        // record; a new figure for each inspection would repeat the first phrase.
        const int32_t id = figure(t.type, t.state);
        std::vector<int32_t> heard;
        for (size_t i = 0; i < t.phrases.size(); i++) heard.push_back(said(id));
        EXPECT_EQ(heard, t.phrases) << t.what;
    }
    // An emigrant speaks of the city's main complaint.
    const int32_t by_reason[] = {11, 8, 7, 9, 10, 11, 11};
    // The reason indexes by_reason, so the bound 6 must go with its seven entries. Reasons 0, 5
    // and 6 share phrase 11.
    for (int32_t reason = 0; reason <= 6; reason++) {
        content_city();
        city_current_record().sentiment_main_reason = reason;
        EXPECT_EQ(said(figure(FIGURE_EMIGRANT)), by_reason[reason]) << "reason " << reason;
    }
}

TEST(Speech, NativesAndInvadersAreSilent) {
    content_city();
    for (int32_t type : {FIGURE_NATIVE, FIGURE_ENEMY_45, FIGURE_NATIVE_TRADER}) {
        int32_t id = figure(type);
        EXPECT_EQ(said(id), -1);
        // The -1 is passed on just as it was stored; phrase_play has to answer 0 for it.
        EXPECT_EQ(phrase_play(figure_voice_group(type), figure_records[id].phrase_id), 0);
    }
}

TEST(Speech, FilesAndTexts) {
    // The first index is the voice group, the second the phrase. In group 1 phrase 7 is exact1 and
    // exact0 comes last, at 16 after exact9; in group 5 phrase 7 is exact2. A file name therefore
    // cannot be worked out from the phrase number alone.
    EXPECT_STREQ(phrase_files[1][0], "Vigils_starv1.wav");
    EXPECT_STREQ(phrase_files[1][7], "Vigils_exact1.wav");
    EXPECT_STREQ(phrase_files[1][15], "Vigils_exact9.wav");
    EXPECT_STREQ(phrase_files[1][16], "Vigils_exact0.wav");
    EXPECT_STREQ(phrase_files[5][7], "Market_exact2.wav");
    EXPECT_STREQ(phrase_files[8][8], "boats_exact1.wav");
    EXPECT_STREQ(phrase_files[32][19], "granboy_free3.wav");
    EXPECT_EQ(phrase_files[0][0][0], 0);
    EXPECT_EQ(figure_voice_group(FIGURE_PREFECT), 1);
    EXPECT_EQ(figure_voice_group(FIGURE_TOWER_SENTRY), 2);
    EXPECT_EQ(figure_voice_group(FIGURE_LABOUR_SEEKER), 20);
    EXPECT_EQ(figure_voice_group(FIGURE_MAP_FLAG), 0);
    EXPECT_EQ(figure_voice_group(200), 0);
    EXPECT_EQ(phrase_text_item(1, 0), 1);
    // Both values fit 21 text items to a voice group, counted from 1: 1 + 21 * (group - 1) +
    // phrase, here 1 + 21 + 19 = 41.
    EXPECT_EQ(phrase_text_item(2, 19), 41);
}

}  // namespace
