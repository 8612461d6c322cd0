// Figure speech: own-state phrases, the city's mood, silence, files and texts.
#include <gtest/gtest.h>

#include <cstring>

#include "city/city_update.h"
#include "figures/action_prefect.h"
#include "figures/figure.h"
#include "figures/speech.h"
#include "map/grid.h"

namespace {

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

int32_t figure(int32_t type, int32_t state = 0) {
    int32_t id = figure_create(CITY_PLAYER, type, 5, 5, 0);
    figure_records[id].action_state = static_cast<uint8_t>(state);
    figure_records[id].phrase_own_index = 0;
    return id;
}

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
    figure_records[p].action_state = 72;
    figure_records[p].service_value_seen = 9;
    EXPECT_EQ(said(p), 9);
    figure_records[p].service_value_seen = 50;
    EXPECT_EQ(said(p), 7);

    struct Case {
        int32_t type, seen, phrase;
    };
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

TEST(Speech, NativesAndInvadersAreSilent) {
    content_city();
    for (int32_t type : {FIGURE_NATIVE, FIGURE_ENEMY_45, FIGURE_NATIVE_TRADER}) {
        int32_t id = figure(type);
        EXPECT_EQ(said(id), -1);
        EXPECT_EQ(phrase_play(figure_voice_group(type), figure_records[id].phrase_id), 0);
    }
}

TEST(Speech, FilesAndTexts) {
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
    EXPECT_EQ(phrase_text_item(2, 19), 41);
}

}  // namespace
