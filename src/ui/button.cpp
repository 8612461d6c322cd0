/*
 * Runs the image, text and arrow buttons: mouse routines test the tables against the current mouse
 * state, update each record's timers and fire at most one control per call. Firing stores the
 * control's parameters in the globals first and then calls the callback, which takes no arguments.
 * The draw routines pick pictures from the state the mouse routines left in the records. Timers
 * count calls, not time, so a table's mouse routine has to run once per frame; only arrow repeats
 * are paced by the clock.
 */
#include "ui/button.h"

#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "platform/clock.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/sound.h"
#include "ui/window.h"

// Overwritten by the next control that fires, so a callback should read its parameters before
// starting anything that may run other buttons.
int32_t button_param1;
int32_t button_param2;
int32_t button_repeat_count;
int32_t button_hover_image;
int32_t button_hover_arrow;
int32_t button_hover_text;
int32_t button_hover_text2;
int32_t menu_bar_hover;
int32_t ui_hit_x;
int32_t ui_hit_y;
uint32_t button_arrow_last_tick;

// Held down, an arrow fires at the press, after about 8 ticks, at shrinking
// intervals, and from the 47th tick on at every tick.
const std::array<uint8_t, 48> button_arrow_repeat_pattern = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1,
    0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0,
};

void ui_callback_none() {}

// Right and bottom edges are excluded: x 10 with width 20 covers 10 to 29, so buttons placed side
// by side never both match.
static int inside(int32_t x, int32_t y, int32_t w, int32_t h) {
    return x <= mouse_x && mouse_x < x + w && y <= mouse_y && mouse_y < y + h;
}

void button_image_draw(int32_t x0, int32_t y0, ImageButton* table, int32_t count) {
    // Without a requested redraw nothing is drawn and fired stays set, so a fire is still noticed
    // at the next real draw.
    if (!ui_buttons_redraw && !ui_redraw) return;
    for (int32_t i = 0; i < count; i++) {
        ImageButton& b = table[i];
        int32_t id = image_group_start[b.image_group] + b.image_offset;
        // Disabled outranks pressed, and pressed outranks hovered, since only one picture offset
        // may be added.
        if (!b.enabled) {
            id += 3;
        } else if (b.pressed) {
            id += 2;
            // A button that fired this frame is shown at once.
            if (b.pressed == BUTTON_PRESSED_FRAMES && (b.kind != BUTTON_RADIO || b.fired)) screen_present_request = 1;
        } else if (b.hover) {
            id += 1;
        }
        image_draw(id, x0 + b.x, y0 + b.y);
        b.fired = 0;
    }
}

int button_image_mouse(int32_t x0, int32_t y0, ImageButton* table, int32_t count) {
    // Besides saving work, this protects the read of table[0] below.
    if (count <= 0) return 0;
    for (int32_t i = 0; i < count; i++) {
        ImageButton& b = table[i];
        // Radio buttons are left out, so their pressed state lasts until another one fires. The
        // others count down from 20 and ask for a redraw on reaching 0, to show the released
        // picture.
        if ((b.kind == BUTTON_NORMAL || b.kind == BUTTON_HELD) && b.pressed && --b.pressed == 0)
            ui_buttons_redraw = 1;
    }
    int changed = 0;
    for (int32_t i = 0; i < count; i++) {
        ImageButton& b = table[i];
        // Under a resting mouse hover goes 2, 1 and back to 2 in each call, so no change is
        // reported. After the mouse leaves it goes to 1, then to 0 in the second call, which
        // reports the change.
        if (b.hover && --b.hover == 0) changed = 1;
        if (!b.enabled) continue;
        if (inside(x0 + b.x, y0 + b.y, b.width, b.height)) {
            ui_hit_x = mouse_x;
            ui_hit_y = mouse_y;
            if (b.hover == 0) changed = 1;
            b.hover = 2;
        }
    }
    // Kinds 2 and 4 share one gate; a table of held buttons has its own.
    int held = table[0].kind == BUTTON_HELD;
    // The first button's kind decides for the whole table, so held buttons should not share a
    // table with other kinds. A held table passes on a left press or hold, the others on a left
    // press or right release.
    if (held ? !(mouse_left_pressed || mouse_left_down) : !(mouse_left_pressed || mouse_right_released))
        return changed;
    for (int32_t i = 0; i < count; i++) {
        ImageButton& b = table[i];
        if (!b.enabled || !b.hover) continue;
        if (b.kind == BUTTON_RADIO) {
            // Clears the whole radio group first; the fired button gets its own pressed value back
            // below.
            for (int32_t j = 0; j < count; j++)
                if (table[j].kind == BUTTON_RADIO) table[j].pressed = 0;
            ui_buttons_redraw = 1;
        }
        button_param1 = b.param1;
        button_param2 = b.param2;
        b.fired = 1;
        if (mouse_left_pressed) {
            // Played for the press only, so a held button that fires every frame does not repeat
            // the sound.
            sound_effect_play(SOUND_EFFECT_ICON1);
            b.pressed = BUTTON_PRESSED_FRAMES;
            if (b.on_click) b.on_click();
        } else if (mouse_right_released) {
            b.pressed = BUTTON_PRESSED_FRAMES;
            if (b.on_right) b.on_right();
        } else if (b.kind == BUTTON_HELD && mouse_left_down) {
            b.pressed = BUTTON_PRESSED_FRAMES;
            if (b.on_click) b.on_click();
        }
        return i + 1;
    }
    return changed;
}

// Writes nothing when no button is hit, relying on the value having been cleared beforehand.
// Disabled buttons count as hovered here.
void button_image_hover(int32_t x0, int32_t y0, const ImageButton* table, int32_t count, int32_t base) {
    for (int32_t i = 0; i < count; i++) {
        const ImageButton& b = table[i];
        if (inside(x0 + b.x, y0 + b.y, b.width, b.height)) {
            button_hover_image = base + i;
            return;
        }
    }
}

static int text_inside(int32_t x0, int32_t y0, const TextButton& b) {
    return x0 + b.x1 <= mouse_x && mouse_x < x0 + b.x2 && y0 + b.y1 <= mouse_y && mouse_y < y0 + b.y2;
}

static void text_fire(TextButton& b, int left) {
    b.pressed = 1;
    button_param1 = b.param1;
    button_param2 = b.param2;
    ButtonCallback callback = left ? b.on_click : b.on_right;
    if (callback) callback();
}

int button_text_mouse(int32_t x0, int32_t y0, TextButton* table, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        TextButton& b = table[i];
        if (!text_inside(x0, y0, b)) continue;
        // When left and right arrive together, left wins and on_click is the callback called.
        int left = mouse_left_pressed || mouse_left_clicked;
        if (b.kind == TEXT_BUTTON_PRESS && (left || mouse_right_pressed)) {
            text_fire(b, left);
        } else if (b.kind == TEXT_BUTTON_RELEASE && (mouse_left_released || mouse_right_released)) {
            text_fire(b, mouse_left_released);
        } else if (b.kind == TEXT_BUTTON_LEFT && left) {
            text_fire(b, 1);
        } else {
            // A button that ignores this mouse event does not block others: a later one
            // overlapping it may still fire.
            continue;
        }
        return i + 1;
    }
    return 0;
}

int button_text_hit(int32_t x0, int32_t y0, const TextButton* table, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        if (text_inside(x0, y0, table[i])) {
            ui_hit_x = mouse_x;
            ui_hit_y = mouse_y;
            return i + 1;
        }
    }
    return 0;
}

void button_arrow_draw(int32_t x0, int32_t y0, const ArrowButton* table, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        const ArrowButton& b = table[i];
        // Kinds 4 and 5 are lit only while the repeat timer runs; other kinds follow state.
        int lit = (b.kind == 4 || b.kind == 5) ? b.repeat_timer != 0 : b.state != 0;
        if (b.repeat_timer) screen_present_request = 1;
        image_draw(b.image + lit, x0 + b.x, y0 + b.y);
    }
}

// A fresh press passes repeat 0 and a held repeat its tick count, so the callback can tell them
// apart through button_repeat_count.
static int arrow_fire(ArrowButton& b, int32_t index, int32_t repeat) {
    button_param1 = b.param1;
    button_param2 = b.param2;
    button_repeat_count = repeat;
    if (b.on_click) b.on_click();
    return index + 1;
}

int button_arrow_mouse(int32_t x0, int32_t y0, ArrowButton* table, int32_t count) {
    uint32_t now = clock_ms();
    int tick = 0;
    // At most one tick per 30 ms: with calls 20 ms apart it comes at every second call. Unsigned
    // subtraction keeps the test right when the clock wraps.
    if (now - button_arrow_last_tick >= BUTTON_ARROW_TICK_MS) {
        button_arrow_last_tick = now;
        tick = 1;
    }
    for (int32_t i = 0; i < count; i++) {
        ArrowButton& b = table[i];
        // A held arrow is set back to 3 in each call and never runs out; once left or released it
        // reaches 0 in three calls and its repeat count starts over.
        if (b.repeat_timer == 0) {
            b.repeat_count = 0;
        } else if (--b.repeat_timer == 0) {
            b.state = 1;
            b.repeat_count = 0;
        }
    }
    for (int32_t i = 0; i < count; i++) {
        ArrowButton& b = table[i];
        if (!inside(x0 + b.x, y0 + b.y, b.size, b.size)) continue;
        if (mouse_left_pressed || mouse_left_clicked) {
            b.repeat_timer = 3;
            b.repeat_count = 0;
            b.state = 1;
            return arrow_fire(b, i, 0);
        }
        if (!mouse_left_down) return 0;
        // Renewed before the tick test, or the timer would run out while waiting between ticks.
        b.repeat_timer = 3;
        if (!tick) return 0;
        // Pinned at 47 to keep the index inside the 48 entries; from here on each tick fires
        // without consulting the pattern. Earlier fires come at counts 8, 14, 19, 23, 26 and so
        // on.
        if (++b.repeat_count >= 48) {
            b.repeat_count = 47;
            return arrow_fire(b, i, b.repeat_count);
        }
        if (b.repeat_count >= 8 && button_arrow_repeat_pattern[b.repeat_count]) return arrow_fire(b, i, b.repeat_count);
        return 0;
    }
    return 0;
}

void button_arrow_hover(int32_t x0, int32_t y0, const ArrowButton* table, int32_t count, int32_t base) {
    for (int32_t i = 0; i < count; i++) {
        const ArrowButton& b = table[i];
        if (inside(x0 + b.x, y0 + b.y, b.size, b.size)) {
            button_hover_arrow = base + i;
            return;
        }
    }
}
