/*
 * Shows one message record in a framed panel and handles its mouse input, either in a scrolling
 * text layout or in a fixed layout around a video. Opening a record resets the scroll, the links
 * and the line count; the next background draw measures the body and stores the panel and text
 * geometry. The foreground draw, the thumb and the mouse code work from that stored geometry, so a
 * background draw has to come before them. Following a link pushes the current record on a history
 * that the back button pops. The briefing screens borrow the same scroll state with arrow
 * positions of their own.
 */
#include "ui/message_window.h"

#include <algorithm>

#include "city/city_message.h"
#include "city/storage.h"
#include "cityview/cityview.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "map/scenario_settings.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/video.h"
#include "ui/message_list.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"
#include "ui/ui_hooks.h"
#include "ui/window.h"

int32_t msgwin_message;
// Non-zero makes draw_city_behind paint nothing, so what is already on the screen stays behind the
// panel.
int32_t msgwin_plain_background;
// Set by msgwin_open only when the record names a video and city_message_popup_flag is 1; it
// selects the draw, the button places and the input branch together.
int32_t msgwin_video_layout;
// The window that msgwin_close returns to. It is not replaced when a message opens from the
// message or video window, so closing never leads back to a message.
int32_t msgwin_saved_window;
// Runs parallel to msgwin_history_scroll: the same index holds a record and the line it was
// scrolled to.
int32_t msgwin_history[MSGWIN_HISTORY_MAX];
uint8_t msgwin_history_scroll[MSGWIN_HISTORY_MAX];
int32_t msgwin_history_length;
// The last line the text can be scrolled to. Zero means the body fits, and then neither the arrows
// nor the thumb is drawn or tested.
int32_t msgwin_max_scroll;
// Height of the inner text panel in steps of 16 pixels; the arrows, the clip and the thumb track
// are derived from it.
int32_t msgwin_text_rows;
int32_t msgwin_text_x;
int32_t msgwin_text_top;
// While set, the thumb is drawn at msgwin_thumb_y, where the mouse put it, and not at the place
// worked out from the scroll line.
int32_t msgwin_dragging;
int32_t msgwin_thumb_y;
int32_t msgwin_msg_year;
int32_t msgwin_msg_month;
int32_t msgwin_msg_param1;
int32_t msgwin_msg_param2;
// Values 1 to 7 pick a row of advisor_links; anything else gives the messages-help button.
// msgwin_close puts it back to 0, so the next message does not inherit it.
int32_t msgwin_advisor_link;
const char* msgwin_player_name = "";

namespace {

constexpr int32_t LAYOUT_HELP = 0;
constexpr int32_t LAYOUT_CITY_MESSAGE = 2;
constexpr int32_t KIND_PLACE = 1;
constexpr int32_t KIND_REQUEST = 2;
constexpr int32_t KIND_CITY_STATE = 3;
constexpr int32_t KIND_NO_DATE = 4;
constexpr int32_t KIND_TRADE_CITY = 5;
constexpr int32_t KIND_MONEY = 6;
constexpr int32_t KIND_ARMY = 7;
constexpr int32_t VIDEO_PANEL_X = 32, VIDEO_PANEL_Y = 28;

// The panel's origin for the record shown.
int32_t panel_x, panel_y;

void scroll_by(int32_t step);

void back_clicked() { msgwin_back_click(); }
void close_clicked() { msgwin_close(); }

// The buttons start at 0, 0 and get their real position from place_buttons before they are drawn
// or tested. They are arrays of one because the button functions take a table and a count.
ImageButton back_button[1] = {
    {0, 0, 31, 20, BUTTON_NORMAL, IMAGE_GROUP_ARROWS, 8, back_clicked, ui_callback_none, 1, 0, 0, 0, 0},
};
ImageButton close_button[1] = {
    {0, 0, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 4, close_clicked, ui_callback_none, 1, 0, 0, 0, 0},
};
// Both arrows share one handler. The 1 in the second row arrives there as button_param1 and turns
// the step from one line up to one line down.
ImageButton scroll_buttons[2] = {
    {0, 0, 39, 26, BUTTON_HELD, IMAGE_GROUP_DIALOG_BUTTONS, 8, msgwin_scroll_click, ui_callback_none, 1, 0, 0, 0, 0},
    {0, 0, 39, 26, BUTTON_HELD, IMAGE_GROUP_DIALOG_BUTTONS, 12, msgwin_scroll_click, ui_callback_none, 1, 0, 0, 1, 0},
};
ImageButton goto_button[1] = {
    {0, 0, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_BUILD_BUTTONS, 52, msgwin_goto_place_click, ui_callback_none, 1, 0, 0, 0, 0},
};
ImageButton advisor_button[1] = {
    {0, 0, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_ADVISOR_BUTTONS, 0, msgwin_advisor_click, ui_callback_none, 1, 0, 0, 0, 0},
};
ImageButton messages_help_button[1] = {
    {0, 0, 18, 27, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 0, msgwin_messages_help_click, ui_callback_none, 1, 0, 0, 0, 0},
};

struct AdvisorLink { int16_t image_offset; int16_t advisor; };
// Indexed by the message's advisor link; row 0 stands for no link. Link 2, for example, gives
// image offset 12 and advisor 5.
constexpr AdvisorLink advisor_links[8] = {{0, 0}, {0, 1}, {12, 5}, {15, 6}, {6, 3}, {3, 2}, {18, 7}, {27, 10}};

const MessageTextEntry& entry() { return msgwin_entry(msgwin_message); }

int is_city_message() { return entry().layout == LAYOUT_CITY_MESSAGE; }
// Both the draw and the input ask this, so the go-to button takes clicks only on messages that
// show it.
int has_goto() { return is_city_message() && (entry().kind == KIND_PLACE || entry().kind == KIND_ARMY); }

void place(ImageButton* b, int32_t x, int32_t y) {
    b->x = int16_t(x);
    b->y = int16_t(y);
}

// The advisor button of the message, or the messages-help button when it names none.
ImageButton* advisor_or_help() {
    // The range test also keeps the index inside the eight rows of advisor_links.
    int32_t link = msgwin_advisor_link >= 1 && msgwin_advisor_link <= 7 ? msgwin_advisor_link : 0;
    if (link == 0) return messages_help_button;
    // The one advisor button is rewritten for the current link on each call, so callers fetch it
    // through this function and do not use the table directly.
    advisor_button[0].image_offset = advisor_links[link].image_offset;
    advisor_button[0].param1 = advisor_links[link].advisor;
    return advisor_button;
}

// A line count of 0 makes the next draw_normal measure the new body. Until then msgwin_max_scroll
// still belongs to the previous record, which is why the scroll is stored here without clamping
// it.
void show(int32_t message, int32_t scroll) {
    msgwin_message = message;
    msgwin_scroll = scroll;
    msgwin_line_count = 0;
    msgwin_dragging = 0;
    msgwin_links_clear();
    ui_redraw = 1;
}

// The help of the empire map stands over that map, every other message over
// the city view.
void draw_city_behind() {
    if (msgwin_plain_background) return;
    // Without a paint hook the empire case falls through to the city view.
    if (msgwin_saved_window == WINDOW_EMPIRE && ui_hooks.window_paint) {
        ui_hooks.window_paint(WINDOW_EMPIRE);
        return;
    }
    cityview_draw_at_camera();
    // The side panel is painted only on a full redraw (1); scrolling asks for 2 and leaves it as
    // it is.
    if (ui_redraw == 1) sidepanel_draw();
}

// The month and year of the city message and, beside it, what it names.
int32_t draw_date_line(int32_t x, int32_t y, int32_t year_gap, Font font) {
    text_advance = 0;
    text_draw_string(TEXT_GROUP_MONTHS, std::clamp(msgwin_msg_month, 0, 11), x, y, font, 0);
    int32_t month_width = text_advance;
    text_advance = 0;
    text_draw_year(0, msgwin_msg_year, x + month_width + year_gap - 6, y, font, 0);
    return month_width + year_gap - 6 + text_advance;
}

void draw_addressee(int32_t x, int32_t y, Font font) {
    text_advance = 0;
    text_draw_string(TEXT_GROUP_MESSAGE_LIST, 5, x, y, font, 0);
    text_draw(msgwin_player_name, x + text_advance, y, font, 0);
}

// A good's picture, or the money and troops pictures of a request.
void draw_resource(int32_t resource, int32_t x, int32_t y) {
    // Zero and numbers past the troops draw nothing; the trade header passes 0 on purpose to leave
    // the picture out.
    if (resource < 1 || resource > RESOURCE_TROOPS) return;
    const int32_t offset = resource <= RESOURCE_POTTERY ? resource_image_offset(resource, 3) : 0;
    image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + resource + offset, x, y);
}

// The request a kind-2 message names: amount, picture, good and, while it is
// still open, the months left.
void draw_request_line(int32_t amount_x, int32_t x, int32_t y) {
    // For this kind param1 is an index into the scenario's request schedule; an index outside it
    // draws no line at all.
    const int32_t i = msgwin_msg_param1;
    if (i < 0 || i >= SCENARIO_SCHEDULE_COUNT) return;
    const ScenarioSettings& s = scenario_settings;
    const int32_t resource = s.request_resource[i];
    text_draw_number(s.request_amount[i], '@', " ", amount_x, y, FONT_NORMAL_BODY, 0);
    draw_resource(resource, x + 70, y - 5);
    text_draw_string(TEXT_GROUP_RESOURCES, resource, x + 100, y, FONT_NORMAL_BODY, 0);
    // Past the overdue state the amount and the good stay on the line, but the months left are
    // dropped.
    if (s.request_state[i] > REQUEST_STATE_OVERDUE) return;
    text_advance = 0;
    text_draw_count(TEXT_GROUP_CURRENCY, 4, s.request_months_left[i], x + 200, y, FONT_NORMAL_BODY, 0);
    text_draw_string(TEXT_GROUP_MESSAGE_WINDOW, 2, x + 200 + text_advance, y, FONT_NORMAL_BODY, 0);
}

// The date line and the kind's own header; returns the body's top offset.
int32_t draw_city_message_header(int32_t x, int32_t top) {
    const MessageTextEntry& e = entry();
    if (e.kind != KIND_NO_DATE) {
        // The width is kept to place the addressee: the date starts at msgwin_text_x + 10 and the
        // addressee at msgwin_text_x + 70 + date, a gap of 60 pixels.
        int32_t date = draw_date_line(msgwin_text_x + 10, top + 6, 12, FONT_NORMAL_TEXT);
        // A place message with param1 of 0 gets the date alone, with neither label nor addressee.
        if (e.kind == KIND_PLACE && msgwin_msg_param1 != 0) {
            text_draw_string(TEXT_GROUP_PLACE_LABELS, msgwin_msg_param1, x + 240, top + 6, FONT_NORMAL_TEXT, 0);
        } else if (e.kind != KIND_PLACE) {
            draw_addressee(msgwin_text_x + 80 + date - 10, top + 6, FONT_NORMAL_TEXT);
        }
    }
    switch (e.kind) {
    case KIND_PLACE:
    case KIND_ARMY: text_draw_string(TEXT_GROUP_MESSAGE_WINDOW, 1, x + 100, top + 44, FONT_NORMAL_BODY, 0); return 86;
    case KIND_NO_DATE: return 6;
    case KIND_TRADE_CITY: {
        const int32_t city = msgwin_msg_param1;
        // param2 is the good and param1 the trade city. A bad value in either leaves out only its
        // own picture or name, and the body still starts at 86.
        draw_resource(msgwin_msg_param2 <= RESOURCE_POTTERY ? msgwin_msg_param2 : 0, x + 64, top + 40);
        if (city > 0 && city < TRADE_CITY_COUNT)
            text_draw_string(TEXT_GROUP_CITY_NAMES, trade_cities[static_cast<size_t>(city)].name_id, x + 100, top + 44,
                             FONT_NORMAL_BODY, 0);
        return 86;
    }
    case KIND_CITY_STATE: return 86;
    case KIND_MONEY:
        // The amount is money: its picture is the denarii's, whatever param2 holds.
        draw_resource(RESOURCE_MONEY, x + 64, top + 40);
        text_draw_number(msgwin_msg_param1, ' ', " Dn", x + 100, top + 44, FONT_NORMAL_BODY, 0);
        return 86;
    // Requests land here too: their amount line stands below the body, so it has to wait until
    // draw_normal knows where the body ends.
    default: return 56;
    }
}

// Works out the text rows, then counts lines without showing them. For a height of 30, top at y +
// 40 and space 32, (72 / 16) takes 4 rows and one more is dropped, giving 25 rows and 24 visible
// lines. The minimum of 2 rows keeps at least one line visible.
void measure_body(int32_t y, int32_t top, int32_t space) {
    const MessageTextEntry& e = entry();
    msgwin_text_rows = std::max(2, e.height - (top + space - y) / 16 - 1);
    msgwin_visible_lines = msgwin_text_rows - 1;
    // The count is made at the narrower width, which leaves room for the arrows; only a body that
    // fits gets the wider panel below.
    msgwin_text_width = e.width - 4;
    scroll_buttons[0].enabled = scroll_buttons[1].enabled = 1;
    msgwin_draw_rich_text(msgwin_string(e.body), msgwin_text_x + 8, top + 6, 16 * msgwin_text_width - 16, 1);
    // A body of no lines still counts one, so that it is not measured again every frame.
    if (msgwin_line_count < 1) msgwin_line_count = 1;
    if (msgwin_line_count > msgwin_visible_lines) {
        // With 30 lines and 24 visible the text can be scrolled by 6.
        msgwin_max_scroll = msgwin_line_count - msgwin_visible_lines;
    } else {
        msgwin_text_width = e.width - 2;
        msgwin_max_scroll = 0;
        scroll_buttons[0].enabled = scroll_buttons[1].enabled = 0;
    }
}

// Draws at an offset from the panel's origin and moves *top below the picture plus 8 pixels. It
// never moves *top up, and an image number of 0 changes nothing.
void draw_picture(int32_t picture, int32_t px, int32_t py, int32_t* top) {
    int32_t id = msgwin_message == 0 ? image_group_start[IMAGE_GROUP_PORTRAITS] : msgwin_picture_image(picture);
    if (!id) return;
    image_draw(id, panel_x + px, panel_y + py);
    *top = std::max(*top, panel_y + py + image_height(id) + 8);
}

// The title, pictures and subtitle each may push top down, so the body can be measured and framed
// only after all of them.
void draw_normal() {
    const MessageTextEntry& e = entry();
    int32_t x = panel_x = screen_ui_x + e.x;
    int32_t y = panel_y = screen_ui_y + e.y;
    draw_city_behind();
    // Pixels kept free below the body when measure_body counts the rows; the help layout keeps 16
    // more than the others.
    int32_t space = e.layout == LAYOUT_HELP ? 48 : 32;
    msgwin_text_x = x + 16;
    ui_draw_panel(x, y, e.width, e.height);
    int32_t top;
    // A title_x of 0 means a title centred over the panel. Its title_y then counts only for the
    // kind without a date; the others use 14.
    if (e.title_x) {
        text_draw(msgwin_string(e.title), x + e.title_x, y + e.title_y, FONT_LARGE_TITLE, 0);
        top = y + 32;
    } else {
        text_draw_centred(msgwin_string(e.title), x, y + (e.kind == KIND_NO_DATE ? e.title_y : 14), 16 * e.width,
                          FONT_LARGE_TITLE, 0);
        top = y + 40;
    }
    // The about page always shows the editor's portrait in its corner.
    if (msgwin_message == 0) draw_picture(1, 16, 16, &top);
    else if (e.picture1) draw_picture(e.picture1, e.picture1_x, e.picture1_y, &top);
    if (msgwin_message != 0 && e.picture2) draw_picture(e.picture2, e.picture2_x, e.picture2_y, &top);
    if (e.subtitle_x) {
        // Zeroed so that the height read afterwards is the subtitle's own. A subtitle at 60 that
        // wraps to 40 pixels puts the body no higher than y + 104.
        text_wrap_height = 0;
        text_draw_wrapped_str(msgwin_string(e.subtitle), x + e.subtitle_x, y + e.subtitle_y,
                              16 * e.width - e.subtitle_x - 16, FONT_NORMAL_BODY, 0);
        top = std::max(top, y + e.subtitle_y + text_wrap_height + 4);
    }
    msgwin_text_top = top;
    // Done once per record; a redraw after scrolling keeps the earlier count.
    if (msgwin_line_count == 0) measure_body(y, top, space);
    ui_draw_inner_panel(msgwin_text_x, top, msgwin_text_width, msgwin_text_rows);
    // The clip lies 3 pixels inside the inner panel, so lines scrolled partly out do not run over
    // its frame.
    screen_clip_left = msgwin_text_x + 3;
    screen_clip_right = msgwin_text_x + 16 * msgwin_text_width - 3;
    screen_clip_top = top + 3;
    screen_clip_bottom = top + 16 * msgwin_text_rows - 3;
    msgwin_links_clear();
    int32_t body_dx = 8, body_dy = 6, body_width = 16 * msgwin_text_width - 16;
    if (e.layout == LAYOUT_CITY_MESSAGE) {
        body_dy = draw_city_message_header(x, top);
        // This kind starts 4 pixels further left and wraps 20 pixels wider than the other bodies.
        if (e.kind == KIND_CITY_STATE) {
            body_dx = 4;
            body_width = 16 * msgwin_text_width + 4;
        }
    }
    text_wrap_height = 0;
    const int32_t body_end = msgwin_draw_rich_text(msgwin_string(e.body), msgwin_text_x + body_dx, top + body_dy, body_width, 0);
    // Placed from the body's end while the clip is still set, so the line is cut off at the panel
    // like the text above it.
    if (e.layout == LAYOUT_CITY_MESSAGE && e.kind == KIND_REQUEST) draw_request_line(msgwin_text_x + 8, x, top + body_end + 86);
    // The clip must be opened again before the thumb is drawn, because the thumb stands to the
    // right of the text panel.
    screen_clip_left = screen_clip_top = 0;
    screen_clip_right = screen_width;
    screen_clip_bottom = screen_height;
    msgwin_draw_thumb();
}

// Uses fixed places and shows no scrolling body, so nothing is measured here. The panel of 26 by
// 28 steps is 416 by 448 pixels.
void draw_video() {
    const MessageTextEntry& e = entry();
    int32_t x = panel_x = screen_ui_x + VIDEO_PANEL_X;
    int32_t y = panel_y = screen_ui_y + VIDEO_PANEL_Y;
    draw_city_behind();
    ui_draw_panel(x, y, 26, 28);
    shape_draw_rect(x + 7, y + 7, 402, 294, 0);
    msgwin_links_clear();
    video_play(msgwin_string(e.video_name), x + 8, y + 8, 0, ui_window_id);
    ui_draw_inner_panel(x + 8, y + 308, 25, 6);
    text_draw_centred(msgwin_string(e.title), x + 8, y + 414, 400, FONT_NORMAL_BODY, 0);
    int32_t date = draw_date_line(x + 16, y + 312, 18, FONT_NORMAL_TEXT);
    draw_addressee(x + 16 + date + 90, y + 312, FONT_NORMAL_TEXT);
    text_draw_wrapped_str(msgwin_string(e.subtitle), x + 16, y + 332, 392, FONT_SMALL, 0xFFFF);
    if (e.layout == LAYOUT_CITY_MESSAGE && e.kind == KIND_REQUEST) draw_request_line(x + 8, x, y + 384);
    msgwin_draw_foreground();
}

// Positions of every button of the layout shown; the draw and the input share them.
void place_buttons() {
    const MessageTextEntry& e = entry();
    int32_t x = panel_x, y = panel_y;
    if (msgwin_video_layout) {
        place(advisor_or_help(), x + 16, y + 408);
        place(close_button, x + 372, y + 410);
        return;
    }
    int32_t h = 16 * e.height, w = 16 * e.width;
    // The back button and the advisor button share the lower left corner. They do not clash, since
    // the first belongs to the help layout and the second to city messages.
    place(back_button, x + 16, y + h - 36);
    place(advisor_or_help(), x + 16, y + h - 40);
    place(goto_button, x + 64, msgwin_text_top + 36);
    place(close_button, x + w - 38, y + h - 36);
    int32_t arrows_x = msgwin_text_x + 16 * msgwin_text_width - 1;
    place(&scroll_buttons[0], arrows_x, msgwin_text_top);
    // The arrow is 26 pixels high, so its lower edge meets the panel's: with 25 rows it starts 374
    // pixels below the top.
    place(&scroll_buttons[1], arrows_x, msgwin_text_top + 16 * msgwin_text_rows - 26);
}

void scroll_by(int32_t step) {
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    msgwin_scroll = std::clamp(msgwin_scroll + step, 0, std::max(msgwin_max_scroll, 0));
    msgwin_links_clear();
    msgwin_dragging = 0;
    ui_redraw = 2;
}

// The panel's height less the two arrows of 26 pixels: 25 rows give 348.
int32_t thumb_track() { return 16 * msgwin_text_rows - 52; }

void follow_link(int32_t target) {
    // With the history full the link still opens, but the page left is not remembered and going
    // back will skip it.
    if (msgwin_history_length < MSGWIN_HISTORY_PUSHED) {
        msgwin_history[msgwin_history_length] = msgwin_message;
        msgwin_history_scroll[msgwin_history_length] = uint8_t(std::clamp(msgwin_scroll, 0, 255));
        msgwin_history_length++;
    }
    show(target, 0);
}

}  // namespace

const MessageTextEntry& msgwin_entry(int32_t message) {
    return msgwin_entries[message >= 0 && message < MESSAGE_COUNT ? message : 0];
}

// A button's hover counts down only while its own input runs, and the first
// hit of a frame stops the others: a hover or press left from the window's
// last showing would stay lit on the next one.
static void clear_button_states() {
    for (ImageButton* table : {back_button, close_button, goto_button, advisor_button, messages_help_button})
        table[0].hover = table[0].pressed = 0;
    for (ImageButton& b : scroll_buttons) b.hover = b.pressed = 0;
}

void msgwin_open(int32_t message, int32_t plain_background) {
    clear_button_states();
    msgwin_history_length = 0;
    for (int32_t i = 0; i < MSGWIN_HISTORY_MAX; i++) msgwin_history[i] = msgwin_history_scroll[i] = 0;
    // A number from a caller or a file that is no record shows the about page.
    show(message >= 0 && message < MESSAGE_COUNT ? message : 0, 0);
    msgwin_plain_background = plain_background;
    // Must follow show(), since entry() reads the record number set there.
    msgwin_video_layout = entry().video_name != 0 && city_message_popup_flag == 1;
    if (ui_window_id != WINDOW_MESSAGE && ui_window_id != WINDOW_VIDEO) msgwin_saved_window = ui_window_id;
    ui_window_id = WINDOW_MESSAGE;
}

void msgwin_close() {
    // The video has to be stopped before the layout flag is cleared, because the flag is what
    // tells that one may be playing.
    if (msgwin_video_layout) video_stop();
    ui_window_id = uint8_t(msgwin_saved_window);
    msgwin_video_layout = 0;
    msgwin_advisor_link = 0;
    ui_redraw = 1;
}

void msgwin_draw_background() {
    if (msgwin_video_layout) draw_video();
    else draw_normal();
}

void msgwin_draw_foreground() {
    ui_buttons_redraw = 1;
    place_buttons();
    if (msgwin_video_layout) {
        button_image_draw(0, 0, advisor_or_help(), 1);
        button_image_draw(0, 0, close_button, 1);
        return;
    }
    const MessageTextEntry& e = entry();
    if (e.layout == LAYOUT_HELP && msgwin_history_length > 0) {
        button_image_draw(0, 0, back_button, 1);
        text_draw_string(TEXT_GROUP_MESSAGE_WINDOW, 0, back_button[0].x + 36, back_button[0].y + 5, FONT_NORMAL_BODY, 0);
    }
    if (e.layout == LAYOUT_CITY_MESSAGE) {
        button_image_draw(0, 0, advisor_or_help(), 1);
        if (has_goto()) button_image_draw(0, 0, goto_button, 1);
    }
    button_image_draw(0, 0, close_button, 1);
    if (msgwin_max_scroll > 0) button_image_draw(0, 0, scroll_buttons, 2);
}

// The first control that takes the mouse ends the call: buttons, then the thumb, then links in the
// text. A right click closes the window only when none of them did.
void msgwin_mouse() {
    place_buttons();
    if (msgwin_video_layout) {
        if (button_image_mouse(0, 0, advisor_or_help(), 1)) return;
        if (button_image_mouse(0, 0, close_button, 1)) return;
        if (mouse_right_released) msgwin_close();
        return;
    }
    const MessageTextEntry& e = entry();
    if (e.layout == LAYOUT_HELP && button_image_mouse(0, 0, back_button, 1)) return;
    if (e.layout == LAYOUT_CITY_MESSAGE) {
        if (button_image_mouse(0, 0, advisor_or_help(), 1)) return;
        if (has_goto() && button_image_mouse(0, 0, goto_button, 1)) return;
    }
    if (button_image_mouse(0, 0, close_button, 1)) return;
    if (msgwin_max_scroll > 0 && button_image_mouse(0, 0, scroll_buttons, 2)) return;
    if (msgwin_thumb_drag()) return;
    int32_t target = msgwin_link_hit();
    if (target >= 0) {
        follow_link(target);
        return;
    }
    if (mouse_right_released) msgwin_close();
}

void msgwin_back_click() {
    // The back button is tested in the help layout even with an empty history, so this guard keeps
    // the index from going below 0.
    if (msgwin_history_length < 1) return;
    msgwin_history_length--;
    show(msgwin_history[msgwin_history_length], msgwin_history_scroll[msgwin_history_length]);
}

void msgwin_advisor_click() {
    // The page takes the screen from a pop-up's video: that video ends with
    // its message, or the next video played would take the message's clicks.
    if (msgwin_video_layout) msgwin_close();
    window_advisors_open();
}

void msgwin_scroll_click() { scroll_by(button_param1 == 0 ? -1 : 1); }

// Returns 1 when the mouse is held on the track between the arrows. With 25 rows, 6 lines to
// scroll and the mouse 185 pixels below the text top, e is 174 of 348, which is 50 percent, so the
// scroll becomes 3 and the thumb offset 149.
int msgwin_thumb_drag() {
    int32_t track = thumb_track();
    int32_t left = msgwin_text_x + 16 * msgwin_text_width + 1;
    int32_t top = msgwin_text_top + 26;
    if (msgwin_max_scroll <= 0 || !mouse_left_down || track <= 0) return 0;
    if (mouse_x < left || mouse_x > left + 40 || mouse_y < top || mouse_y > top + track) return 0;
    int32_t e = std::min(mouse_y - msgwin_text_top - 11, track);
    e = std::max(e, 0);
    msgwin_scroll = msgwin_max_scroll * (e * 100 / track) / 100;
    msgwin_dragging = 1;
    msgwin_thumb_y = std::max(e - 25, 0);
    msgwin_links_clear();
    ui_redraw = 2;
    return 1;
}

void msgwin_draw_thumb() {
    if (msgwin_max_scroll <= 0) return;
    // The two ends are set apart from the division so that the thumb reaches exactly 0 and 100
    // percent.
    int32_t p = msgwin_scroll <= 0 ? 0 : msgwin_scroll >= msgwin_max_scroll ? 100 : msgwin_scroll * 100 / msgwin_max_scroll;
    // The thumb's range is 77 less than the panel's height, 323 pixels for 25 rows. That equals
    // the largest offset a drag gives: a track of 348 less 25.
    int32_t offset = msgwin_dragging ? msgwin_thumb_y : (16 * msgwin_text_rows - 77) * p / 100;
    image_draw(image_group_start[IMAGE_GROUP_OPENING] + MSGWIN_THUMB_IMAGE, msgwin_text_x + 16 * msgwin_text_width + 6,
               msgwin_text_top + 26 + offset);
}

void msgwin_briefing_scroll_draw(int32_t bx, int32_t by) {
    ui_buttons_redraw = 1;
    if (msgwin_max_scroll <= 0) return;
    // These places fit the briefing's panel of 15 rows at by + 152: its 240 pixels less the 26 of
    // the arrow give by + 366.
    place(&scroll_buttons[0], bx + 544, by + 152);
    place(&scroll_buttons[1], bx + 544, by + 366);
    button_image_draw(0, 0, scroll_buttons, 2);
    msgwin_draw_thumb();
}

void msgwin_briefing_scroll_mouse(int32_t bx, int32_t by) {
    // Placed again because the message window moves the same two buttons to its own positions.
    place(&scroll_buttons[0], bx + 544, by + 152);
    place(&scroll_buttons[1], bx + 544, by + 366);
    if (msgwin_max_scroll > 0 && button_image_mouse(0, 0, scroll_buttons, 2)) return;
    msgwin_thumb_drag();
}
