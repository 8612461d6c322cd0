/*
 * Sets the pop-up and sound flags just before posting, because the post reads and then resets
 * them, and forwards build-menu changes to a hook if one is set.
 */
#include "city/city_notify.h"

#include "city/city_message.h"

CityNotifyHooks city_notify_hooks;

void city_notify_message(int32_t type, int32_t param1, int32_t param2, int popup, int sound) {
    city_message_popup_flag = popup;
    city_message_sound_on = sound;
    city_message_post(type, param1, param2);
}

void city_notify_build_menu() {
    if (city_notify_hooks.build_menu_changed) city_notify_hooks.build_menu_changed();
}
