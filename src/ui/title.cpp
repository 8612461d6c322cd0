/*
 * Draws the editor's title screen, with its music and prompt line, and the start-up loading
 * pictures, both placed at the interface's origin.
 */
#include "ui/title.h"

#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "shell/display.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "ui/window_frame.h"

void window_editor_title_draw() {
    sound_stream_play("wavs\\rome1.wav", 0, 1);
    screen_clear();
    image_draw(image_group_start[IMAGE_GROUP_EDITOR_TITLE], screen_ui_x, screen_ui_y);
    text_select(TEXT_GROUP_TITLE, TEXT_TITLE_CLICK);
    // Centred on the whole display: at a width of 1024 the 320-pixel strip starts at 352.
    text_draw_centred(text_current, (screen_mode_width - 320) / 2, screen_ui_y + 462, 320, FONT_NORMAL_SPACED, 0xFFFF);
}

void window_draw_loading_picture(int32_t variant) {
    if (variant == 0) screen_clear();
    image_draw(image_group_start[IMAGE_GROUP_LOADING] + variant, screen_ui_x, screen_ui_y);
    window_open_anim[6] = 100;
}
