// The current full-screen window: ui_window_id selects the window's
// background, foreground and input handlers (window_handlers, one row per
// window in window_table.cpp) and whether the simulation runs; ui_redraw asks
// for its background. Switched by every window change, read by the frame driver.
#pragma once
#include <array>
#include <cstdint>

enum WindowId : uint8_t {
    WINDOW_START_MENU = 0,
    WINDOW_CITY = 1,
    WINDOW_SIDEPANEL_SLIDE = 2,
    WINDOW_MENU_DROPDOWN = 3,
    WINDOW_PICTURE = 4,
    WINDOW_MESSAGE = 5,
    WINDOW_BUILD_MENU = 6,
    WINDOW_ADVISORS = 7,
    WINDOW_OVERLAY_MENU = 8,
    WINDOW_INFO = 9,
    WINDOW_DISPLAY_OPTIONS = 10,
    WINDOW_SOUND_OPTIONS = 11,
    WINDOW_SPEED_OPTIONS = 12,
    WINDOW_SAVEGAME_DIALOG = 13,
    WINDOW_NUMBER_POPUP = 14,
    WINDOW_LIST_POPUP = 15,
    WINDOW_MAPFILE_DIALOG = 16,
    WINDOW_MESSAGE_LIST = 17,
    WINDOW_18 = 18,
    WINDOW_VIDEO = 19,
    WINDOW_EMPIRE = 20,
    WINDOW_EMPIRE_EDITOR = 21,
    WINDOW_EDITOR_START_YEAR = 22,
    WINDOW_EDITOR_REQUESTS = 23,
    WINDOW_EDITOR_REQUEST_EDIT = 24,
    WINDOW_EDITOR_INVASIONS = 25,
    WINDOW_EDITOR_INVASION_EDIT = 26,
    WINDOW_EDITOR_ALLOWED_BUILDINGS = 27,
    WINDOW_EDITOR_WIN_CRITERIA = 28,
    WINDOW_EDITOR_SPECIAL_EVENTS = 29,
    WINDOW_LEGION_SELECTED = 30,
    WINDOW_EDITOR_DEMAND_CHANGES = 31,
    WINDOW_EDITOR_DEMAND_CHANGE_EDIT = 32,
    WINDOW_EDITOR_PRICE_CHANGES = 33,
    WINDOW_EDITOR_PRICE_CHANGE_EDIT = 34,
    WINDOW_35 = 35,
    WINDOW_EDITOR_CITY_GOODS = 36,
    WINDOW_EDITOR_STARTING_CONDITIONS = 37,
    WINDOW_TRADE_ROUTE_OPENED = 38,
    WINDOW_39 = 39,
    WINDOW_TRADE_GOOD = 40,
    WINDOW_TRADE_PRICES = 41,
    WINDOW_LABOUR_PRIORITY = 42,
    WINDOW_FESTIVAL = 43,
    WINDOW_SALARY = 44,
    WINDOW_DONATION = 45,
    WINDOW_GIFTS = 46,
    WINDOW_47 = 47,
    WINDOW_48 = 48,
    WINDOW_49 = 49,
    WINDOW_50 = 50,
    WINDOW_MISSION_END = 51,
    WINDOW_MISSION_CHOICE = 52,
    WINDOW_BRIEFING = 53,
    WINDOW_PLAYER_NAME = 54,
    WINDOW_EXIT_PICTURE_1 = 55,
    WINDOW_EXIT_PICTURE_2 = 56,
    WINDOW_EXIT_PICTURE_3 = 57,
    WINDOW_58 = 58,
    WINDOW_BRIEFING_REVIEW = 59,
    WINDOW_EDITOR_TITLE = 60,
    WINDOW_MAP_LIST = 61,
    WINDOW_RESOLUTION_CONFIRM = 62,
    WINDOW_POPUP_CONFIRM = 63,
    WINDOW_VIDEO_INTRO = 64,
    WINDOW_VIDEO_CREDITS = 65,
    WINDOW_VICTORY_TRANSITION = 66,
    WINDOW_MISSION_WON = 67,
    WINDOW_VIDEO_LOGO = 68,
    WINDOW_MAP_SAVE_QUESTION = 69,
    WINDOW_COUNT = 70
};

extern uint8_t ui_window_id;       // WindowId
extern uint8_t ui_redraw;          // 0 none, 1 whole window, 2 its list part only
extern uint8_t ui_buttons_redraw;  // set by foregrounds; cleared after each foreground pass

// A window's three passes; nullptr means the pass does nothing.
struct WindowHandlers {
    void (*background)();  // on a redraw request
    void (*foreground)();  // every frame
    void (*input)();       // every frame
};

extern const std::array<WindowHandlers, WINDOW_COUNT> window_handlers;
