// The builder's third page: the title and description of the empire being
// built, as the game's players will read them.
#include "editor/empire_builder_panel.h"
#include "graphics/text.h"
#include "scenario/empire.h"
#include "shell/display.h"
#include "shell/text_groups.h"

void empire_builder_about_draw() {
    const int32_t h = screen_height, width = BUILDER_RIGHT - BUILDER_LEFT;
    text_draw_string(TEXT_GROUP_EMPIRE_TITLES, empire_current, BUILDER_LEFT, h + BUILDER_ROW_B + 6, FONT_NORMAL_PANEL,
                     0);
    text_draw_wrapped(TEXT_GROUP_EMPIRE_DESCRIPTIONS, empire_current, BUILDER_LEFT, h + BUILDER_ROW_C + 2, width,
                      FONT_NORMAL_PANEL, 0);
}
