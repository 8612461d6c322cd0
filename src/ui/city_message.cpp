#include "ui/city_message.h"

// stub: replaced when its module is built
int32_t city_message_popup_flag;
int32_t city_message_sound_on = 1;
int32_t city_message_cooldowns[20];

int32_t city_message_post(int32_t, int32_t, int32_t) {  // stub: replaced when its module is built
    city_message_popup_flag = 0;
    city_message_sound_on = 1;
    return -1;
}
void city_messages_reset() {}          // stub: replaced when its module is built
void city_message_problems_reset() {}  // stub: replaced when its module is built
void city_message_cooldowns_tick() {}  // stub: replaced when its module is built
void city_messages_sort() {}           // stub: replaced when its module is built
