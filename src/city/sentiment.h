// House sentiment: every house's mood from taxes, wages, unemployment, food
// and the gap between poor and rich houses, the city's average and its main
// reason, the mood messages (weeks 0 and 8), and the advisors' status codes.
#pragma once
#include <cstdint>

// Sentiment by tax rate 0..25 %.
extern const int32_t sentiment_tax_table[26];

void house_update_sentiment();
int32_t sentiment_wage_modifier(int32_t wages, int32_t wages_rome);
int32_t sentiment_unemployment_modifier(int32_t unemployment);
int32_t sentiment_inequality_modifier();
// Gods, festivals and crime move every house's sentiment.
void house_sentiment_add(int32_t delta);
void house_sentiment_cap(int32_t maximum);
void city_update_advisor_status();
