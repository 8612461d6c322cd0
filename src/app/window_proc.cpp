/*
 * Turns platform events into changes of the program's shared input, display and window state.
 * window_proc sorts each event by type; keys, typed characters and mouse positions go to small
 * helpers, while activation, moving and painting are handled in place. Mostly it sets flags, such
 * as ui_redraw, app_quit_request and the scroll keys, which other modules act on. Some actions do
 * not run directly but are posted back as new events, so they arrive through the queue like the
 * platform's own.
 */
#include "app/window_proc.h"

#include "app/frame.h"
#include "cityview/camera.h"
#include "graphics/screenshot.h"
#include "map/grid.h"
#include "platform/window.h"
#include "editor/empire_editor.h"
#include "scenario/mapfile.h"
#include "shell/display.h"
#include "shell/log.h"
#include "shell/mouse.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "shell/video.h"
#include "ui/button.h"
#include "ui/popup_value.h"
#include "ui/resolution_confirm.h"
#include "ui/textinput.h"
#include "ui/warnings.h"
#include "ui/window.h"

void window_proc_reset() { app_state_reset(); }

// Asks with texts 0 and 1 when the map file is saved and with 20 and 21 otherwise. A yes merely
// sets the quit request to 1; the window stays up until the request is acted on elsewhere.
int window_quit_question() {
    video_stop();
    if (mapfile_saved == 1) {
        text_select(TEXT_GROUP_CONFIRM, 0);
        text_select_second(TEXT_GROUP_CONFIRM, 1);
    } else {
        text_select(TEXT_GROUP_CONFIRM, 20);
        text_select_second(TEXT_GROUP_CONFIRM, 21);
    }
    int yes = platform_ask_yes_no(text_current, text_current_second);
    // The box took every release that happened while it was up.
    mouse_forget_buttons();
    // Ctrl may be released while the box is up, just like a button, and would otherwise count as
    // held afterwards.
    key_ctrl_down = 0;
    if (yes) {
        app_quit_request = 1;
        ui_redraw = 1;
    }
    return yes;
}

// More than a test: a selected legion's window is switched back to the city, and the answer is
// then yes. The callers run it before their index check, so that switch happens even for an index
// they refuse.
static int bookmark_window_ok() {
    if (ui_window_id == WINDOW_LEGION_SELECTED) ui_window_id = WINDOW_CITY;
    return ui_window_id == WINDOW_CITY;
}

void view_bookmark_go(int32_t index) {
    if (!bookmark_window_ok() || index < 0 || index > 3) return;
    const CameraBookmark& b = camera_bookmarks[static_cast<size_t>(index)];
    // The position is turned into a grid offset, with x counting 1 and y counting 162, and a
    // bookmark whose x or offset is negative is ignored. With a start offset of 0, x 76 and y 152
    // give 76 + 24624 = 24700, which is accepted.
    if (b.x < 0 || map_geometry.map_start_offset + b.x + 162 * b.y < 0) return;
    map_geometry.camera_x = b.x;
    map_geometry.camera_y = b.y;
    camera_clamp();
    ui_redraw = 1;
}

void view_bookmark_set(int32_t index) {
    if (!bookmark_window_ok() || index < 0 || index > 3) return;
    camera_bookmarks[static_cast<size_t>(index)] = {map_geometry.camera_x, map_geometry.camera_y};
}

// The suspended flag covers the whole gap between ending and restarting the display. The mode is
// flipped before dd_start_display, so the new display starts with the new setting.
static void display_toggle_fullscreen() {
    display_suspended = 1;
    settings_fullscreen = !settings_fullscreen;
    dd_end_display(1);
    dd_start_display();
    display_suspended = 0;
    ui_redraw = 1;
}

// The resolution and the layout that depends on it change between the end of the old display and
// the start of the new one. The confirmation window opens after the suspension is lifted, so it
// belongs to the new resolution.
static void display_change_resolution(int32_t resolution) {
    display_suspended = 1;
    dd_end_display(1);
    window_set_resolution(resolution);
    display_layout_update();
    warnings_reset();
    dd_start_display();
    display_suspended = 0;
    window_resolution_confirm_open();
    ui_redraw = 1;
}

static void key_down(KeyCode key, int repeat) {
    // Ctrl makes the arrow keys move an empire object by 8 instead of 1.
    int32_t step = key_ctrl_down == 1 ? 8 : 1;
    // The display, bookmark and quit keys act once per press: holding one
    // down must not restart the display over and over.
    if (repeat && ((key >= KEY_F1 && key <= KEY_F9) || key == KEY_ESCAPE)) return;
    switch (key) {
    case KEY_BACKSPACE: textinput_key_backspace(); break;
    case KEY_ENTER:
        textinput_key_enter();
        popup_number_enter();
        break;
    case KEY_CTRL: key_ctrl_down = 1; break;
    case KEY_ESCAPE: window_quit_question(); break;
    case KEY_END: textinput_cursor_end(); break;
    case KEY_HOME: textinput_cursor_home(); break;
    // An arrow key is offered to the text cursor, the empire editor and the map scroll in one go,
    // without asking which is in use. The direction numbers run clockwise in steps of two: 0 up, 2
    // right, 4 down, 6 left. Up and Down move the text cursor left and right, as the field has a
    // single line of movement here.
    case KEY_LEFT:
        textinput_cursor_left();
        empire_editor_move_object(6, step);
        key_scroll_left = 1;
        break;
    case KEY_UP:
        textinput_cursor_left();
        empire_editor_move_object(0, step);
        key_scroll_up = 1;
        break;
    case KEY_RIGHT:
        textinput_cursor_right();
        empire_editor_move_object(2, step);
        key_scroll_right = 1;
        break;
    case KEY_DOWN:
        textinput_cursor_right();
        empire_editor_move_object(4, step);
        key_scroll_down = 1;
        break;
    case KEY_INSERT: textinput_toggle_insert(); break;
    case KEY_DELETE: textinput_key_delete(); break;
    case KEY_A:
    case KEY_NUMPAD_1:
        if (key_ctrl_down && ui_window_id == WINDOW_EMPIRE_EDITOR) empire_editor_show_markers = !empire_editor_show_markers;
        break;
    case KEY_M:
    case KEY_NUMPAD_MINUS:
        if (key_ctrl_down && ui_window_id == WINDOW_START_MENU) editor_mode = 1;
        break;
    // The two keys walk a ring of 27 values, 0 to 26: one step down from 0 gives -1, which becomes
    // 26, and one step up from 26 gives 27, which becomes 0.
    case KEY_NUMPAD_2:
        settings_debug_view--;
        if (settings_debug_view < 0) settings_debug_view = 26;
        break;
    case KEY_NUMPAD_8:
        settings_debug_view++;
        if (settings_debug_view > 26) settings_debug_view = 0;
        break;
    case KEY_F1:
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
        // The bookmark index is the distance from KEY_F1, so F3 gives 2. This relies on the four
        // key codes being consecutive.
        if (key_ctrl_down) view_bookmark_set(key - KEY_F1);
        else view_bookmark_go(key - KEY_F1);
        break;
    case KEY_F5:
        // Only a windowed display is placed again, at position argument 0 and the size of the
        // screen mode; the stored client rectangle is then brought up to date.
        if (!settings_fullscreen) {
            platform_window_place(0, screen_mode_width, screen_mode_height);
            window_client_rect_update();
        }
        break;
    case KEY_F6: display_toggle_fullscreen(); break;
    case KEY_F7: display_change_resolution(RESOLUTION_640X480); break;
    case KEY_F8: display_change_resolution(RESOLUTION_800X600); break;
    case KEY_F9: display_change_resolution(RESOLUTION_1024X768); break;
    default: break;
    }
}

static void syskey_down(KeyCode key, int repeat) {
    if (repeat) return;
    if (key == KEY_1 || key == KEY_2) {
        const char* name = key == KEY_1 ? "shot1.bmp" : "shot2.bmp";
        if (!screenshot_save(name)) log_line("ERR:Screenshot not saved ", name, 0);
    } else if (key == KEY_X) {
        // The posted event is zeroed apart from type and key, so its repeat is 0 and it passes the
        // repeat check in key_down. It then asks the quit question exactly as Escape does.
        PlatEvent escape{};
        escape.type = PLAT_EV_KEY_DOWN;
        escape.key = KEY_ESCAPE;
        events_post(&escape);
    }
}

// Each character goes to the text field and the number popup alike. Comma and full stop also step
// the empire editor's selection, with button_param1 set first because it carries the direction: 1
// for a comma, 0 for a full stop.
static void char_typed(uint8_t c) {
    textinput_type_char(c);
    popup_number_key(c);
    if (c == ',' || c == '.') {
        button_param1 = c == ',' ? 1 : 0;
        empire_editor_select_step();
    }
}

static void mouse_position(const PlatEvent& e) {
    mouse_client_x = static_cast<int16_t>(e.x);
    mouse_client_y = static_cast<int16_t>(e.y);
}

// What the window's destruction does: the video, the display and the sound
// go, and the message loop is told to end.
static void window_destroy() {
    // The display ends before the window it belongs to is destroyed, and the quit event is posted
    // last, when everything has been shut down.
    video_close();
    dd_end_display(1);
    platform_window_destroy();
    sound_shutdown();
    PlatEvent quit{};
    quit.type = PLAT_EV_QUIT;
    events_post(&quit);
}

void window_proc(const PlatEvent& e) {
    switch (e.type) {
    case PLAT_EV_KEY_DOWN: key_down(static_cast<KeyCode>(e.key), e.repeat); break;
    case PLAT_EV_KEY_UP:
        if (e.key == KEY_CTRL) key_ctrl_down = 0;
        break;
    case PLAT_EV_SYSKEY_DOWN: syskey_down(static_cast<KeyCode>(e.key), e.repeat); break;
    case PLAT_EV_CHAR: char_typed(e.ch); break;
    case PLAT_EV_MOUSE_MOVE: mouse_position(e); break;
    case PLAT_EV_BUTTON_DOWN:
        // Button 0 uses bit 1 and any other button bit 2. mouse_buttons follows the press and
        // release, while the latch is not cleared on release here, so a click that begins and ends
        // between two looks at the mouse still leaves a trace.
        mouse_buttons |= e.button == 0 ? 1 : 2;
        mouse_press_latch |= e.button == 0 ? 1 : 2;
        if (e.button == 0) mouse_left_clicked = 1;
        mouse_position(e);
        break;
    case PLAT_EV_BUTTON_UP:
        // A release without its press clears a bit that was already clear.
        mouse_buttons &= e.button == 0 ? ~1 : ~2;
        mouse_position(e);
        break;
    case PLAT_EV_ACTIVATE:
        // The event alone is not enough: the window must also have the focus and not be minimised
        // to count as active.
        app_active = e.x == 1 && platform_window_focused() && !platform_window_minimised();
        log_line(app_active ? "OK :Active.  " : "OK :Not active.  ", nullptr, 0);
        if (!app_active) {
            // Keys and buttons released in another window never reach this
            // one: forget them rather than keep them held.
            key_ctrl_down = 0;
            mouse_forget_buttons();
        }
        // A paused program resumes once its surfaces are restored. If that fails while the window
        // has the focus, the display is started anew; if that fails too, the program stays paused
        // until a later event.
        if (app_paused == 1 && app_active == 1) {
            if (display_restore_surfaces()) {
                app_resume_if_foreground();
            } else if (platform_window_focused()) {
                log_line("ERR:Re-initializing direct draw.  ", nullptr, 0);
                if (dd_start_display()) app_resume_if_foreground();
            }
        }
        ui_redraw = 1;
        screen_present_request = 1;
        break;
    case PLAT_EV_MOVE_SIZE:
        // An x of 1 marks the start of moving or sizing and pauses the program; any other value
        // ends it and resumes. Both cases then refresh the client rectangle before presenting,
        // since the window may have moved.
        if (e.x == 1) {
            app_pause();
        } else {
            app_resume_if_foreground();
            app_active = 1;
        }
        window_client_rect_update();
        screen_present(1);
        ui_redraw = 1;
        screen_present_request = 1;
        break;
    case PLAT_EV_PAINT:
        screen_present(1);
        screen_present_request = 1;
        break;
    case PLAT_EV_CLOSE:
        // Closing the window asks no question and sets 3, distinct from the 1 of a confirmed quit,
        // before the window is torn down.
        app_quit_request = 3;
        window_destroy();
        break;
    case PLAT_EV_DISPLAY_CHANGE:
        // For this event x and y carry the new desktop size, not a position.
        desktop_width = e.x;
        desktop_height = e.y;
        break;
    default: break;
    }
}
