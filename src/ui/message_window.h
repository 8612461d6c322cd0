// The message and help window (window 5): one record of the message file in
// a framed panel with its title, pictures, subtitle and rich-text body, the
// back history of the links followed, the scroll arrows and thumb, and the
// fixed layout of a city message that pops up with a video. Opened by the
// help buttons and menu items, the city messages and the game's windows.
#pragma once
#include <cstdint>

#include "graphics/image_groups.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "ui/button.h"
#include "ui/rich_text.h"

inline constexpr int32_t MSGWIN_HISTORY_MAX = 200;
inline constexpr int32_t MSGWIN_HISTORY_PUSHED = 199;  // entries a link may push
inline constexpr int32_t MSGWIN_THUMB_IMAGE = 39;  // of the opening group

// Help records opened by the menus and the list window.
enum MessageRecord : int32_t {
    MESSAGE_RECORD_MESSAGES_HELP = 10,
    MESSAGE_RECORD_MESSAGE_LIST_HELP = 34,
    MESSAGE_RECORD_ABOUT = 331,
    MESSAGE_RECORD_HELP_CONTENTS = 332,
};

extern int32_t msgwin_message;
extern int32_t msgwin_plain_background;
extern int32_t msgwin_video_layout;
extern int32_t msgwin_saved_window;
extern int32_t msgwin_history[MSGWIN_HISTORY_MAX];
extern uint8_t msgwin_history_scroll[MSGWIN_HISTORY_MAX];
extern int32_t msgwin_history_length;
extern int32_t msgwin_max_scroll;
extern int32_t msgwin_text_rows;
extern int32_t msgwin_text_x;
extern int32_t msgwin_text_top;
extern int32_t msgwin_dragging;
extern int32_t msgwin_thumb_y;
// The city message shown (set by the message list and the pop-ups).
extern int32_t msgwin_msg_year;
extern int32_t msgwin_msg_month;
extern int32_t msgwin_msg_param1;
extern int32_t msgwin_msg_param2;
extern int32_t msgwin_advisor_link;  // 0..7
// The governor's name the letters are addressed to (set at start-up).
extern const char* msgwin_player_name;

// The record shown, or record 0 for a number outside the file.
const MessageTextEntry& msgwin_entry(int32_t message);

void msgwin_open(int32_t message, int32_t plain_background);
void msgwin_close();
void msgwin_draw_background();
void msgwin_draw_foreground();
void msgwin_mouse();
void msgwin_back_click();
// The advisor button of a message that links to an advisor.
void msgwin_advisor_click();
void msgwin_scroll_click();
int msgwin_thumb_drag();
void msgwin_draw_thumb();
// The scroll arrows and thumb of the briefing screens, with their origin.
void msgwin_briefing_scroll_draw(int32_t bx, int32_t by);
void msgwin_briefing_scroll_mouse(int32_t bx, int32_t by);
