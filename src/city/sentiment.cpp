/*
 * Works out the mood of the houses and what the city reports about it. house_update_sentiment
 * first turns the city's tax, wages, unemployment and inequality into modifiers, then adds them to
 * each inhabited house along with its own food result, and averages the outcome. The average
 * drives the mood message, and the worst modifier becomes the main reason, which
 * city_update_advisor_status later translates into the advisor's code. Mood accumulates: a
 * modifier of -2 lowers a house by 2 on every pass, not once. Results are clamped to 0..100 before
 * they go back into the 8-bit field.
 */
#include "city/sentiment.h"

#include <algorithm>

#include "map/building.h"
#include "map/city_record.h"
#include "city/house.h"
#include "city/population.h"
#include "city/population_news.h"
#include "map/model.h"
#include "shell/calc.h"

const int32_t sentiment_tax_table[26] = {3,  2,  2,  2,  1,  1,  1,  0,  0,  -1, -2, -2, -3,
                                         -3, -3, -5, -5, -5, -5, -6, -6, -6, -6, -6, -6, -6};

namespace {

enum SentimentReason : int32_t {
    REASON_NONE = 0,
    REASON_FOOD = 1,
    REASON_UNEMPLOYMENT = 2,
    REASON_TAX = 3,
    REASON_WAGE = 4,
    REASON_INEQUALITY = 5,
};

int8_t clamp_mood(int32_t value) { return static_cast<int8_t>(std::clamp(value, 0, 100)); }

// Changes the house as well as answering: eating resets the hunger count, while each pass without
// food raises it. A house that stays unfed gets -1, -2, -3 and then -3 again, as the count stops
// at 3.
int32_t food_modifier(BuildingRecord& b) {
    if (b.house_food_types_eaten >= 2) {
        b.house_hunger_months = 0;
        return 2;
    }
    if (b.house_food_types_eaten == 1) {
        b.house_hunger_months = 0;
        return 1;
    }
    b.house_hunger_months = static_cast<uint8_t>(std::min(b.house_hunger_months + 1, 3));
    return -b.house_hunger_months;
}

}  // namespace

int32_t sentiment_wage_modifier(int32_t wages, int32_t wages_rome) {
    int32_t d = wages - wages_rome;
    if (d > 7) return 4;
    if (d >= 5) return 3;
    if (d >= 2) return 2;
    if (d == 1) return 1;
    if (d == 0) return 0;
    // A cut counts half, rounded toward zero but never less than 1: 1 below Rome gives -1, 3 below
    // gives -1, 10 below gives -5. Unlike the rises, which stop at 4, cuts have no floor here.
    return d / 2 == 0 ? -1 : d / 2;
}

int32_t sentiment_unemployment_modifier(int32_t unemployment) {
    if (unemployment > 25) return -3;
    if (unemployment >= 18) return -2;
    if (unemployment >= 11) return -1;
    if (unemployment >= 5) return 0;
    return 1;
}

int32_t sentiment_inequality_modifier() {
    const CityRecord& c = city_current_record();
    // The share of people in the poorest houses. The smaller it is, the harsher the result, and
    // richer houses add to it: at 20 % the answer is -5 with level 12 houses, -4 with level 10 and
    // -2 with neither.
    int32_t p = calc_percentage(c.population_level_1_or_less, c.population);
    if (c.population_level_12_or_more > 0) {
        if (p > 56) return 0;
        if (p >= 40) return -3;
        if (p >= 26) return -4;
        if (p >= 10) return -5;
        return -6;
    }
    if (c.population_level_10_or_more > 0) {
        if (p > 56) return 0;
        if (p >= 40) return -2;
        if (p >= 26) return -3;
        if (p >= 10) return -4;
        return -5;
    }
    if (p >= 40) return 0;
    if (p >= 26) return -1;
    if (p >= 10) return -2;
    return -3;
}

void house_update_sentiment() {
    CityRecord& c = city_current_record();
    int32_t in_houses = population_count_by_house_level(city_current);
    // People counted by the city but living in no house are taken out before the population is
    // tested below.
    if (c.population > in_houses) population_age_remove(city_current, c.population - in_houses);

    int32_t tax = sentiment_tax_table[std::clamp(c.tax_percentage, 0, 25)];
    int32_t wage = sentiment_wage_modifier(c.wages, c.wages_rome);
    c.wages_seen = c.wages;
    int32_t unemployment = sentiment_unemployment_modifier(c.unemployment_percentage);
    c.unemployment_seen = c.unemployment_percentage;
    int32_t inequality = 0;
    // Inequality weighs on every second pass only; the passes between leave it at 0.
    if (c.sentiment_inequality_toggle) {
        c.sentiment_inequality_toggle = 0;
        inequality = sentiment_inequality_modifier();
    } else {
        c.sentiment_inequality_toggle = 1;
    }

    int32_t food_sum = 0, food_houses = 0, inequality_sum = 0, counted = 0;
    int32_t mood_sum = 0, inhabited = 0;
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state != BUILDING_STATE_IN_USE || !b.house_size) continue;
        if (b.house_population <= 0) {
            // An empty house is reset to 60 and stays out of the city average.
            b.sentiment = 60;
            continue;
        }
        if (c.population < 300) {
            // A small city ignores all the causes: moods are fixed at 60 below 200 people and 50
            // from 200 to 299. Clearing the city-wide values also keeps them from being named as
            // the main reason further down.
            tax = wage = unemployment = inequality = 0;
            b.sentiment = static_cast<int8_t>(c.population < 200 ? 60 : 50);
        } else {
            int32_t mood = b.sentiment + tax + wage + unemployment;
            // A house feels either food or inequality, never both, depending on whether its level
            // needs food.
            if (house_model_row(house_level(b)).food_types) {
                int32_t food = food_modifier(b);
                mood += food;
                food_sum += food;
                food_houses++;
            } else {
                b.house_hunger_months = 0;
                mood += inequality;
                inequality_sum += inequality;
            }
            b.sentiment = clamp_mood(mood);
        }
        counted++;
        mood_sum += b.sentiment;
        inhabited++;
    }
    // A city of houses that need no food has no food mood: 0, not a division by zero.
    int32_t food = food_houses ? food_sum / food_houses : 0;
    // Divided by all inhabited houses, not only those that felt it, so the value shrinks when few
    // did. The division drops fractions: -3 over 4 houses gives 0.
    inequality = counted ? inequality_sum / counted : 0;
    c.sentiment = inhabited ? mood_sum / inhabited : 60;

    if (c.sentiment_message_cooldown > 0) c.sentiment_message_cooldown--;
    // Needs a mood that is both low and still falling. With the cooldown set to 3, the next
    // message can come on the third pass after this one at the earliest.
    if (c.sentiment < 48 && c.sentiment < c.sentiment_last && c.sentiment_message_cooldown <= 0) {
        c.sentiment_message_cooldown = 3;
        if (c.sentiment < 35) population_news_post(MESSAGE_MOOD_CRITICAL);
        else if (c.sentiment < 40) population_news_post(MESSAGE_MOOD_VERY_LOW);
        else population_news_post(MESSAGE_MOOD_LOW);
    }

    int32_t reason = REASON_NONE, lowest = 0;
    const int32_t causes[5][2] = {{REASON_FOOD, food},
                                  {REASON_UNEMPLOYMENT, unemployment},
                                  {REASON_TAX, tax},
                                  {REASON_WAGE, wage},
                                  {REASON_INEQUALITY, inequality}};
    // Only a negative cause can win, and the strict comparison gives a tie to the one listed
    // first: food -2 and tax -2 report food.
    for (const auto& cause : causes)
        if (cause[1] < lowest) {
            lowest = cause[1];
            reason = cause[0];
        }
    c.sentiment_main_reason = reason;
    // Stored last, because the message test above compares with the value of the previous pass.
    c.sentiment_last = c.sentiment;
}

void house_sentiment_add(int32_t delta) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        // Empty houses move too, until the next full update puts them back to 60.
        if (b.state == BUILDING_STATE_IN_USE && b.house_size) b.sentiment = clamp_mood(b.sentiment + delta);
    }
}

void house_sentiment_cap(int32_t maximum) {
    for (int32_t id = 1; id < BUILDING_CAPACITY; id++) {
        BuildingRecord& b = building_records[id];
        if (b.state == BUILDING_STATE_IN_USE && b.house_size) b.sentiment = clamp_mood(std::min<int32_t>(b.sentiment, maximum));
    }
}

void city_update_advisor_status() {
    CityRecord& c = city_current_record();
    static constexpr int32_t reason_codes[6] = {5, 2, 1, 3, 0, 4};
    // The advisor numbers the reasons differently: food (1) becomes 2 and wages (4) become 0. No
    // reason, or a value out of range, becomes 5.
    c.advisor_sentiment_reason =
        c.sentiment_main_reason >= 1 && c.sentiment_main_reason <= 5 ? reason_codes[c.sentiment_main_reason] : 5;

    // Answers the position, from 1, of the largest count, or 0 when all are 0. A tie goes to the
    // earlier one: {0, 7, 7, 2} gives 2.
    auto largest = [](std::initializer_list<int32_t> counts) {
        int32_t status = 0, most = 0, code = 1;
        for (int32_t n : counts) {
            if (n > most) {
                most = n;
                status = code;
            }
            code++;
        }
        return status;
    };
    c.advisor_health_status = largest({c.houses_requiring_bathhouse, c.houses_requiring_barber,
                                       c.houses_requiring_clinic, c.houses_requiring_hospital});
    c.advisor_religion_status =
        largest({c.houses_requiring_religion_1, c.houses_requiring_religion_2, c.houses_requiring_religion_3});

    // 3 means both needs are equally common and not zero.
    if (c.houses_requiring_more_education > c.houses_requiring_education) c.advisor_education_status = 1;
    else if (c.houses_requiring_education > c.houses_requiring_more_education) c.advisor_education_status = 2;
    else c.advisor_education_status = c.houses_requiring_education ? 3 : 0;

    // Here a tie that is not zero goes to 2.
    if (c.houses_requiring_entertainment > c.houses_requiring_more_entertainment) c.advisor_entertainment_status = 1;
    else c.advisor_entertainment_status = c.houses_requiring_more_entertainment ? 2 : 0;
}
