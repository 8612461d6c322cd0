// How the city messages reach the player: pop-ups in the message window (at
// once on the map view, else queued until it is back), the message list
// window (17) with its rows, scroll bar and deletion, the go-to button and
// the side panel's walk through recent problems. Reads the list the
// simulation keeps (city/city_message.h).
#pragma once
#include <cstdint>

inline constexpr int32_t MESSAGE_LIST_ROWS = 10;

extern int32_t city_message_list_scroll;
extern int32_t city_message_list_max_scroll;
extern int32_t city_message_list_dragging;
extern int32_t city_message_list_thumb_y;
extern uint32_t city_message_problems_last_ms;  // last use of the problems button

// Connects the posting code to the pop-ups; called once at start-up.
void city_message_ui_install();
// The advisor a message of the type offers in the message window (0 none).
int32_t city_message_advisor_link(int32_t type);
// Every frame of the map view: the oldest queued pop-up when due.
void city_message_popup_next();
// Sorts the list and keeps the list window's scroll inside it.
void city_message_list_sort();
void city_message_list_open();
void city_message_cycle_problems();
// The problems button: the walk restarts after 3 s without use.
void city_message_problems_click();

void city_message_list_draw_background();
void city_message_list_draw_foreground();
void city_message_list_mouse();
int city_message_list_drag();
void city_message_list_scroll_click();
void city_message_list_open_row();
void city_message_list_delete_row();
void city_message_list_help_click();
void city_message_list_close_click();

// Buttons of the message window that belong to city messages.
void msgwin_goto_place_click();
void msgwin_messages_help_click();
