// Ratings: culture, prosperity, peace and favour with the reason codes the
// ratings advisor shows, and the gift to the emperor. The month step runs
// ratings_update (flag 1 at the year end); the advisors recompute the
// reasons when they open; the emperor and the gift dialog call in.
#pragma once
#include <cstdint>

enum RatingGoal : int32_t {
    RATING_GOAL_CULTURE = 0,
    RATING_GOAL_PROSPERITY = 1,
    RATING_GOAL_PEACE = 2,
    RATING_GOAL_FAVOUR = 3,
};

struct CityRecord;
// The rating a scenario goal is measured by.
int32_t rating_of_goal(const CityRecord& c, int32_t goal);

// The culture points of each service, by coverage percentage.
enum CultureService : int32_t {
    CULTURE_THEATRE = 0,
    CULTURE_RELIGION = 1,
    CULTURE_SCHOOL = 2,
    CULTURE_LIBRARY = 3,
    CULTURE_ACADEMY = 4,
};
int32_t rating_culture_points(int32_t service, int32_t coverage);

void ratings_update(int32_t year_end);
void rating_update_culture();
void rating_update_favour(int32_t year_end);
void rating_update_prosperity_cap();
void rating_update_prosperity();
void rating_update_peace();

void rating_culture_explanation();
void rating_prosperity_explanation();
void rating_peace_explanation();
void rating_favour_explanation();

// The emperor's displeasure: prosperity -3.
void rating_prosperity_penalty();
// Sends the gift of the selected size when the savings cover it.
void city_send_gift();
