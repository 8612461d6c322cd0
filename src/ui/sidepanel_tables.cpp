// The game side panel's button tables; positions from the panel's left x and y 24.
#include "ui/overlay_menu.h"
#include "graphics/image_groups.h"
#include "ui/build_menu_list.h"
#include "ui/editor_panel.h"
#include "ui/sidepanel.h"

// A 39 x 26 button for one build category. The last two fields of a row are what callbacks read as
// button_param1 and button_param2, so the category travels in the first. Image offsets do not
// follow the category order: category 2 has 8, category 4 has 4.
#define GROUP_BUTTON(x, y, offset, category) \
    {x, y, 39, 26, BUTTON_RADIO, IMAGE_GROUP_BUILD_BUTTONS, offset, buildmenu_open, ui_callback_none, 1, 0, 0, category, 0}

ImageButton sidepanel_top_buttons[2] = {
    {127, 5, 31, 20, BUTTON_NORMAL, IMAGE_GROUP_ARROWS, 0, sidepanel_slide_start, ui_callback_none, 1, 0, 0, 0, 0},
    {4, 3, 117, 25, BUTTON_NORMAL, IMAGE_GROUP_OVERLAY_BUTTON, 0, overlay_menu_open, sidepanel_help_click, 1, 0, 0, 0, 18},
};

// sidepanel.cpp sets the enabled flags of entries 12, 13 and 14 by index, so a button added before
// them would shift those.
ImageButton sidepanel_main_buttons[15] = {
    GROUP_BUTTON(13, 277, 0, 1),   GROUP_BUTTON(63, 277, 8, 2),   GROUP_BUTTON(113, 277, 12, 3),
    GROUP_BUTTON(13, 313, 4, 4),   GROUP_BUTTON(63, 313, 40, 5),  GROUP_BUTTON(113, 313, 28, 6),
    GROUP_BUTTON(13, 349, 24, 7),  GROUP_BUTTON(63, 349, 20, 8),  GROUP_BUTTON(113, 349, 16, 9),
    GROUP_BUTTON(13, 385, 44, 10), GROUP_BUTTON(63, 385, 36, 11), GROUP_BUTTON(113, 385, 32, 12),
    {13, 421, 39, 26, BUTTON_NORMAL, IMAGE_GROUP_BUILD_BUTTONS, 48, sidepanel_undo_click, ui_callback_none, 1, 0, 0, 0, 0},
    {63, 421, 39, 26, BUTTON_NORMAL, IMAGE_GROUP_ARROWS, 18, sidepanel_messages_click, sidepanel_help_click, 1, 0, 0, 0, 34},
    {113, 421, 39, 26, BUTTON_RADIO, IMAGE_GROUP_ARROWS, 22, sidepanel_problems_click, ui_callback_none, 1, 0, 0, 0, 0},
};

// Text buttons hold corners, image buttons a size: 113 + 39 = 152 and 421 + 26 = 447, the area of
// entry 14 above. Move both together.
TextButton sidepanel_problems_button[1] = {
    {113, 421, 152, 447, sidepanel_problems_click, ui_callback_none, 0, TEXT_BUTTON_PRESS, 1, 0},
};

// The last two share one callback and differ in the first parameter: 0 turns right, 1 left.
ImageButton sidepanel_view_buttons[6] = {
    {7, 155, 71, 23, BUTTON_NORMAL, IMAGE_GROUP_SIDE_PANEL_VIEW_BUTTONS, 0, sidepanel_advisors_click, ui_callback_none, 1, 0, 0, 0, 0},
    {84, 155, 71, 23, BUTTON_NORMAL, IMAGE_GROUP_SIDE_PANEL_VIEW_BUTTONS, 3, window_empire_toggle, sidepanel_help_click, 1, 0, 0, 0, 32},
    {7, 184, 33, 22, BUTTON_NORMAL, IMAGE_GROUP_SIDE_PANEL_SMALL_BUTTONS, 0, sidepanel_briefing_click, ui_callback_none, 1, 0, 0, 0, 0},
    {46, 184, 33, 22, BUTTON_NORMAL, IMAGE_GROUP_SIDE_PANEL_SMALL_BUTTONS, 3, sidepanel_rotate_north_click, ui_callback_none, 1, 0, 0, 0, 0},
    {84, 184, 33, 22, BUTTON_NORMAL, IMAGE_GROUP_SIDE_PANEL_SMALL_BUTTONS, 6, sidepanel_rotate_click, ui_callback_none, 1, 0, 0, 0, 0},
    {123, 184, 33, 22, BUTTON_NORMAL, IMAGE_GROUP_SIDE_PANEL_SMALL_BUTTONS, 9, sidepanel_rotate_click, ui_callback_none, 1, 0, 0, 1, 0},
};

// Positions here and in the next table count from the collapsed panel's left x.
ImageButton sidepanel_expand_button[1] = {
    {6, 4, 31, 20, BUTTON_NORMAL, IMAGE_GROUP_ARROWS, 4, sidepanel_slide_start, ui_callback_none, 1, 0, 0, 0, 0},
};

// Repeats the image offsets and categories of the first twelve main buttons in a single column, 35
// px apart.
ImageButton sidepanel_collapsed_buttons[12] = {
    GROUP_BUTTON(2, 32, 0, 1),    GROUP_BUTTON(2, 67, 8, 2),    GROUP_BUTTON(2, 102, 12, 3),
    GROUP_BUTTON(2, 137, 4, 4),   GROUP_BUTTON(2, 172, 40, 5),  GROUP_BUTTON(2, 207, 28, 6),
    GROUP_BUTTON(2, 242, 24, 7),  GROUP_BUTTON(2, 277, 20, 8),  GROUP_BUTTON(2, 312, 16, 9),
    GROUP_BUTTON(2, 347, 44, 10), GROUP_BUTTON(2, 382, 36, 11), GROUP_BUTTON(2, 417, 32, 12),
};

namespace {

// Takes the array by reference, so its length comes from the type.
template <size_t N>
void release(ImageButton (&buttons)[N]) {
    // The enabled flag is left alone.
    for (ImageButton& b : buttons) b.pressed = b.hover = 0;
}

}  // namespace

void sidepanel_buttons_release() {
    release(sidepanel_top_buttons);
    release(sidepanel_main_buttons);
    release(sidepanel_view_buttons);
    release(sidepanel_expand_button);
    release(sidepanel_collapsed_buttons);
    release(editor_panel_buttons);  // the editor's panel: its chosen tool too
    // A TextButton, which the template does not accept.
    sidepanel_problems_button[0].pressed = 0;
}
