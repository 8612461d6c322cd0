/*
 * Raises the pop-up flag before posting a message, and reports milestones outside 1..9 as reached
 * without ever storing them.
 */
#include "city/population_news.h"

void population_news_post(int32_t type) {
    city_message_popup_flag = 1;
    city_message_post(type, 0, 0);
}

int population_milestone_reached(int32_t milestone) {
    return milestone >= 1 && milestone <= 9 ? city_message_milestones[milestone] : 1;
}

void population_milestone_mark(int32_t milestone) {
    if (milestone >= 1 && milestone <= 9) city_message_milestones[milestone] = 1;
}
