// The builder's first page: the kind of new objects and their picture, with
// the chooser's arrows and a preview of the picture.
#include "editor/empire_builder.h"
#include "editor/empire_builder_panel.h"
#include "editor/empire_editor.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "scenario/empire.h"
#include "shell/display.h"
#include "shell/text_groups.h"

namespace {

constexpr int32_t TEXT_PICTURE = 12;
constexpr int32_t TEXT_MARKERS_KEY = 84;
constexpr int32_t ARROW_PREVIOUS = 12;  // images of the empire buttons group, +1 while held
constexpr int32_t ARROW_NEXT = 14;
// The preview box fills the right end of the panel, from the top of row B to the bottom of row D.
constexpr int32_t PREVIEW_X = 400, PREVIEW_W = BUILDER_RIGHT - PREVIEW_X;
constexpr int32_t PREVIEW_H = BUILDER_ROW_D + BUILDER_ROW_HEIGHT - BUILDER_ROW_B;

// Two rows of four, 92 apart and 88 wide: kind 5 lands in the second column of row C. The kind
// travels along as the button's parameter, which empire_builder_kind_click reads as button_param1.
constexpr TextButton kind_button(int32_t kind) {
    return builder_button(BUILDER_LEFT + 92 * (kind % 4), kind < 4 ? BUILDER_ROW_B : BUILDER_ROW_C, 88,
                          empire_builder_kind_click, kind);
}

// The index must equal the kind, since the drawing uses it for the label and for marking the
// chosen kind.
TextButton kind_buttons[EMPIRE_OBJECT_KIND_COUNT] = {
    kind_button(0), kind_button(1), kind_button(2), kind_button(3),
    kind_button(4), kind_button(5), kind_button(6), kind_button(7),
};

// The 1 and 0 near the end are the button_param1 of empire_builder_image_step: 1 steps back, 0
// forward. The image fields stay 0 until place_arrows fills them.
ArrowButton image_arrows[] = {
    {100, BUILDER_ROW_D - 2, 0, 24, empire_builder_image_step, 0, 0, 0, 0, 1, 0},
    {128, BUILDER_ROW_D - 2, 0, 24, empire_builder_image_step, 0, 0, 0, 0, 0, 0},
};

// The group's first image is read at run time, so the numbers are set again before each draw and
// each mouse test.
void place_arrows() {
    image_arrows[0].image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + ARROW_PREVIOUS);
    image_arrows[1].image = static_cast<int16_t>(image_group_start[IMAGE_GROUP_EMPIRE_BUTTONS] + ARROW_NEXT);
}

}  // namespace

// Kinds 0..3 are labelled by items 8..11, kinds 4..7 by items 28..31.
int32_t empire_builder_kind_text(int32_t kind) { return kind < 4 ? 8 + kind : 24 + kind; }

void empire_builder_objects_draw() {
    const int32_t h = screen_height;
    for (int32_t k = 0; k < EMPIRE_OBJECT_KIND_COUNT; k++) {
        empire_builder_frame(kind_buttons[k], k + 1, empire_builder_kind == k);
        empire_builder_text_in(kind_buttons[k], TEXT_GROUP_SCENARIO, empire_builder_kind_text(k));
    }
    empire_builder_label(TEXT_GROUP_SCENARIO, TEXT_PICTURE, BUILDER_LEFT, BUILDER_ROW_D);
    place_arrows();
    button_arrow_draw(0, h, image_arrows, 2);
    text_draw_number(empire_editor_image, '@', "", 160, h + BUILDER_ROW_D + 6, FONT_NORMAL_PANEL, 0);
    // Landing points and markers are placed unseen until the map shows them.
    empire_builder_label(TEXT_GROUP_SCENARIO, TEXT_MARKERS_KEY, 220, BUILDER_ROW_D);
    const int32_t y = h + BUILDER_ROW_B;
    shape_draw_rect(PREVIEW_X, y, PREVIEW_W, PREVIEW_H, 0);
    // Centres the picture in the box; one larger than the box gets a negative offset and starts
    // outside it.
    const int32_t iw = image_width(empire_editor_image), ih = image_height(empire_editor_image);
    empire_builder_draw_preview(empire_editor_image, PREVIEW_X + (PREVIEW_W - iw) / 2, y + (PREVIEW_H - ih) / 2);
}

int empire_builder_objects_input() {
    place_arrows();
    // The arrows come first: once one of them takes the mouse, the kind buttons are not tested in
    // that frame.
    if (button_arrow_mouse(0, screen_height, image_arrows, 2)) return 1;
    return empire_builder_rows_input(kind_buttons, EMPIRE_OBJECT_KIND_COUNT);
}
