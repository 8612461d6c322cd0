// Widgets: image, text and arrow buttons as rows of static records that keep
// their own hover, press and repeat state. A window's draw step draws its
// tables at its origin; its input step calls their mouse routines in turn and
// stops at the first non-zero result. A fired control copies its two
// parameters into button_param1/2 and calls its callback without arguments.
#pragma once
#include <array>
#include <cstdint>

using ButtonCallback = void (*)();

enum ImageButtonKind : int16_t {
    BUTTON_RADIO = 2,   // the last fired button of the table stays pressed
    BUTTON_NORMAL = 4,
    BUTTON_HELD = 6,    // fires every frame while the left button is held on it
};

struct ImageButton {
    int16_t x, y, width, height;
    int16_t kind;
    int16_t image_group, image_offset;  // +1 hovered, +2 pressed, +3 disabled
    ButtonCallback on_click, on_right;
    uint8_t enabled;
    uint8_t pressed;  // 20 when fired
    uint8_t hover;    // 2 under the mouse, counting down after it left
    int32_t param1, param2;
    // 1 from a fire until the button is next drawn. A radio button's timer
    // stays at 20 while it shows the choice, so the timer alone cannot tell
    // the draw that the button fired just now.
    uint8_t fired = 0;
};

enum TextButtonKind : uint8_t {
    TEXT_BUTTON_PRESS = 1,    // left press or click, or a right press
    TEXT_BUTTON_RELEASE = 3,  // left or right release
    TEXT_BUTTON_LEFT = 4,     // left press or click only
};

struct TextButton {
    int16_t x1, y1, x2, y2;  // right and bottom edges excluded
    ButtonCallback on_click, on_right;
    uint8_t pressed;
    uint8_t kind;
    int32_t param1, param2;
};

struct ArrowButton {
    int16_t x, y;
    int16_t image;  // image id, +1 while its repeat timer runs
    int16_t size;   // side of the square hot area
    ButtonCallback on_click;
    uint8_t state;
    uint8_t repeat_timer;  // frames until the button counts as released
    uint8_t repeat_count;  // repeat ticks held, 0..47
    uint8_t kind;          // 4 auto-repeat
    int32_t param1, param2;
};

// The arrow buttons' pictures, read by their fixed image ids right after the
// panel pieces: one higher and one lower (each +1 while held).
inline constexpr int16_t ARROW_IMAGE_UP = 15, ARROW_IMAGE_DOWN = 17;

inline constexpr int32_t BUTTON_PRESSED_FRAMES = 20;
inline constexpr uint32_t BUTTON_ARROW_TICK_MS = 30;

extern int32_t button_param1;
extern int32_t button_param2;
extern int32_t button_repeat_count;
// Hover state, cleared by the frame before each input pass (0 none).
extern int32_t button_hover_image;
extern int32_t button_hover_arrow;
extern int32_t button_hover_text;   // hovered row of the open list (1-based), 0 none
extern int32_t button_hover_text2;  // the same for a second list beside it
extern int32_t menu_bar_hover;
extern int32_t ui_hit_x;  // mouse position at the last hit
extern int32_t ui_hit_y;
extern uint32_t button_arrow_last_tick;
// 1 at the held counts at which an arrow fires again.
extern const std::array<uint8_t, 48> button_arrow_repeat_pattern;

void button_image_draw(int32_t x0, int32_t y0, ImageButton* table, int32_t count);
// 1-based index of the fired button, else 1 when a hover state changed, else 0.
int button_image_mouse(int32_t x0, int32_t y0, ImageButton* table, int32_t count);
void button_image_hover(int32_t x0, int32_t y0, const ImageButton* table, int32_t count, int32_t base);
// 1-based index of the fired button, else 0.
int button_text_mouse(int32_t x0, int32_t y0, TextButton* table, int32_t count);
// 1-based index of the first button under the mouse (nothing fires), else 0.
int button_text_hit(int32_t x0, int32_t y0, const TextButton* table, int32_t count);
void button_arrow_draw(int32_t x0, int32_t y0, const ArrowButton* table, int32_t count);
// 1-based index when it fired or took a press, else 0.
int button_arrow_mouse(int32_t x0, int32_t y0, ArrowButton* table, int32_t count);
void button_arrow_hover(int32_t x0, int32_t y0, const ArrowButton* table, int32_t count, int32_t base);

// The right-press callback of buttons without help: does nothing.
void ui_callback_none();
