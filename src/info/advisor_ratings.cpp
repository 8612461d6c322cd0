// The ratings page: the four ratings as columns against their goals, and
// the chosen rating explained by its reason code.
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace {

// Draws the city's four ratings as columns with their goals, and explains the chosen one in a
// sentence below. A click on a rating's box stores its number, 1 to 4, in the city record and asks
// for a redraw; the next draw reads it back and finds the text item through the reason codes.
// Ratings count from 0 in the loops and from 1 in the record, the buttons and the texts. The
// frames have a function of their own, so hover can be refreshed without repainting the page.
constexpr int32_t TEXT = TEXT_GROUP_RATINGS_ADVISOR;
constexpr int32_t RATINGS = 4;
constexpr int32_t COLUMN_BASE = 0, COLUMN_SLICE = 1, COLUMN_CROWN = 2;

// The box spans 110 by 66 from (80 + 120k, 286), the same rectangle that frames() draws, so the
// two must be moved together. The parameter k + 1 is the number stored as the selection.
constexpr TextButton rating_box(int32_t k) {
    return {static_cast<int16_t>(80 + 120 * k), 286, static_cast<int16_t>(190 + 120 * k), 352, advisor_rating_select,
            ui_callback_none, 0, TEXT_BUTTON_LEFT, k + 1, 0};
}
TextButton rating_boxes[RATINGS] = {rating_box(0), rating_box(1), rating_box(2), rating_box(3)};

int32_t rating_value(const CityRecord& c, int32_t k) {
    switch (k) {
        case 0: return c.rating_culture;
        case 1: return c.rating_prosperity;
        case 2: return c.rating_peace;
        default: return c.rating_favour;
    }
}

int32_t goal(int32_t k) {
    return scenario_settings.rating_goal_enabled[k] ? scenario_settings.rating_goal[k] : 0;
}

void frames() {
    for (int32_t k = 0; k < RATINGS; k++)
        ui_draw_button_frame(0, advisor_panel_x + 80 + 120 * k, advisor_panel_y + 286, 110, 66,
                             button_hover_text == k + 1);
}

}  // namespace

// Anything outside 1 to 4 gives item 8, the text the page shows with nothing chosen. A value above
// 90 outranks the reason code: culture at 91 gives item 50, while at 90 with reason 3 it gives 9 +
// 3 = 12.
int32_t advisor_rating_explanation(int32_t rating) {
    const CityRecord& c = city_current_record();
    if (rating < 1 || rating > RATINGS) return 8;
    if (rating_value(c, rating - 1) > 90) return 49 + rating;
    switch (rating) {
        case 1: return 9 + c.rating_culture_reason;
        case 2: return 16 + c.rating_prosperity_reason;
        case 3: return 41 + c.rating_peace_reason;
        default: return 27 + c.rating_favour_reason;
    }
}

void advisor_rating_select() {
    // Zero is accepted too, and leaves no rating chosen.
    if (button_param1 >= 0 && button_param1 <= RATINGS) city_current_record().rating_selected = button_param1;
    ui_redraw = 1;
}

void advisor_rating_column(int32_t x, int32_t y, int32_t value, int32_t crowned) {
    const int32_t pieces = image_group_start[IMAGE_GROUP_COLUMN_PIECES];
    const int32_t base = pieces + COLUMN_BASE;
    image_draw(base, x, y - image_height(base));
    int32_t top = y - image_height(base);
    // Two slices a point, each one pixel higher: a value of 45 draws 90 slices and lifts top by
    // 90. The clamp holds the column to 200 slices; top then marks where the crown stands.
    const int32_t slices = 2 * (value < 0 ? 0 : value > 100 ? 100 : value);
    for (int32_t i = 0; i < slices; i++) image_draw(pieces + COLUMN_SLICE, x + 11, --top);
    if (value > 30 && crowned) {
        const int32_t crown = pieces + COLUMN_CROWN;
        image_draw(crown, x - 6, top - image_height(crown));
    }
}

void advisor_ratings_draw() {
    if (!advisor_page_panel(40, 27)) return;
    const CityRecord& c = city_current_record();
    const ScenarioSettings& s = scenario_settings;
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_RATINGS, 0);
    // The goal line follows the title, so that the two never overlap.
    const int32_t goal_x = x + 80 + text_string_width(TEXT, 0, FONT_LARGE_TITLE);
    if (!s.population_goal_enabled || s.open_play) {
        text_draw_string(TEXT, 7, goal_x, y + 17, FONT_NORMAL_BODY, 0);
    } else {
        AdvisorRun(goal_x, y + 17, FONT_NORMAL_BODY).text(TEXT, 6).number(s.population_goal, ")");
    }
    image_draw(image_group_start[IMAGE_GROUP_RATINGS_BACKGROUND], x + 60, y + 48);
    for (int32_t k = 0; k < RATINGS; k++) {
        const int32_t cx = x + 80 + 120 * k, value = rating_value(c, k);
        text_draw_string_centred(TEXT, k + 1, cx, y + 294, 110, FONT_NORMAL_BODY, 0);
        text_draw_number_centred(value, '@', " ", cx, y + 309, 100, FONT_LARGE_TITLE, 0);
        AdvisorRun(cx + 5, y + 334, FONT_SMALL).number(goal(k)).text(TEXT, 5);
        // A goal that is switched off never withholds the crown; the column itself still asks for
        // a value above 30.
        const int32_t crowned = !(s.rating_goal_enabled[k] && s.rating_goal[k] >= value);
        advisor_rating_column(cx + 30, y + 274, value, crowned);
    }
    frames();
    ui_draw_inner_panel(x + 49, y + 356, 35, 4);
    const int32_t selected = c.rating_selected;
    if (selected < 1 || selected > RATINGS) {
        text_draw_string_centred(TEXT, 8, x + 57, y + 380, 560, FONT_NORMAL_TEXT, 0);
    } else {
        text_draw_string(TEXT, selected, x + 57, y + 359, FONT_NORMAL_TEXT, 0);
        text_draw_wrapped(TEXT, advisor_rating_explanation(selected), x + 57, y + 374, 560, FONT_NORMAL_BODY, 0);
    }
}

void advisor_ratings_draw_buttons() { frames(); }

void advisor_ratings_input() {
    button_hover_text = button_text_hit(advisor_panel_x, advisor_panel_y, rating_boxes, RATINGS);
    button_text_mouse(advisor_panel_x, advisor_panel_y, rating_boxes, RATINGS);
}
