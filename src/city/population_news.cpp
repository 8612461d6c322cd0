#include "city/population_news.h"

namespace {
uint8_t milestones[10];
}

void population_news_post(int32_t) {}
int population_milestone_reached(int32_t milestone) {
    return milestone >= 1 && milestone <= 9 ? milestones[milestone] : 1;
}
void population_milestone_mark(int32_t milestone) {
    if (milestone >= 1 && milestone <= 9) milestones[milestone] = 1;
}
