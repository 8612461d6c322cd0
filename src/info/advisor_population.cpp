// The population page: the history, census and society graphs (one large,
// two small that swap with it on a click) over the food and migration lines.
#include <algorithm>

#include "city/population.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "map/scenario_settings.h"
#include "shell/display.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/window.h"

int32_t population_graph_layout;
int32_t population_graph_hover_shown = -1;
// Both scale values are shared by the three graphs. Each graph sets them from its own largest
// value before drawing, so they hold only for the graph drawn last.
int32_t graph_scale_max;
int32_t graph_scale_shift;

namespace {

constexpr int32_t TEXT = TEXT_GROUP_POPULATION_ADVISOR;
constexpr int32_t GRAPH_GROUND = 14;  // of the gods' group
constexpr int32_t HISTORY = 0, CENSUS = 1, SOCIETY = 2;
// Offsets of the bar images; the number in each name is the spacing in pixels at which that bar is
// drawn.
constexpr int32_t BAR_20 = 0, BAR_10 = 1, BAR_4 = 2, BAR_2 = 3;

struct Layout {
    // The first three hold graph kinds, and title equals large in all six rows.
    int32_t large, top, bottom, title;
};
constexpr Layout layouts[6] = {
    {HISTORY, CENSUS, SOCIETY, 0}, {HISTORY, SOCIETY, CENSUS, 0}, {CENSUS, HISTORY, SOCIETY, 1},
    {CENSUS, SOCIETY, HISTORY, 1}, {SOCIETY, HISTORY, CENSUS, 2}, {SOCIETY, CENSUS, HISTORY, 2},
};
// The layout after a click on the top or the bottom small graph.
constexpr int32_t swapped[6][2] = {{2, 5}, {4, 3}, {0, 4}, {5, 1}, {1, 2}, {3, 0}};

// Rectangles are relative to the panel and lie over the two small frames. The two entries differ
// in position and in the 0 or 1 that tells top from bottom.
TextButton graph_buttons[2] = {
    {503, 61, 607, 116, advisor_population_graph_swap, ui_callback_none, 0, TEXT_BUTTON_LEFT, 0, 0},
    {503, 161, 607, 216, advisor_population_graph_swap, ui_callback_none, 0, TEXT_BUTTON_LEFT, 1, 0},
};

const Layout& layout() {
    // An index out of range falls back to layout 0, as in advisor_population_graph_swap, so the
    // picture and the click agree.
    const int32_t l = population_graph_layout;
    return layouts[l >= 0 && l < 6 ? l : 0];
}

// Pixels of a value on the scale, a small graph a quarter of a large one.
int32_t bar_height(int32_t value, int32_t large) {
    // The shift maps graph_scale_max to 200 pixels, and two more bits make that 50. With a top of
    // 1600 the shift is 3, so 1000 people give 125 pixels large and 31 small.
    const int32_t shift = graph_scale_shift + (large ? 0 : 2);
    if (value <= 0) return 0;
    // The lowest scale has shift -1, so values are doubled there: 100 people fill the 200 pixels.
    const int32_t h = shift < 0 ? value << -shift : value >> shift;
    const int32_t tallest = large ? 200 : 50;  // a city past the last scale still fits its graph
    return h < tallest ? h : tallest;
}

// A large graph's bar: the piece drawn from the bar's top, cut at the floor.
void large_bar(int32_t piece, int32_t x, int32_t floor, int32_t h) {
    if (h <= 0) return;
    // Only the top edge is placed by h, so a FloorClip at the same floor must be active or the
    // image may run on below the graph.
    image_draw(image_group_start[IMAGE_GROUP_GRAPH_BARS] + piece, x, floor - h);
}

void red_bar(int32_t x, int32_t floor, int32_t w, int32_t h) {
    if (h <= 0) return;
    // Shortens the bar from its top so that it starts no higher than the clip, with its foot still
    // on the floor.
    if (h > floor - screen_clip_top) h = floor - screen_clip_top;
    shape_fill_rect(x, floor - h, w, h, SHAPE_RED);
}

void axis_labels(int32_t x, int32_t y) {
    text_draw_number_centred(graph_scale_max, '@', " ", x - 66, y - 3, 60, FONT_SMALL, 0);
    text_draw_number_centred(graph_scale_max / 2, '@', " ", x - 66, y + 96, 60, FONT_SMALL, 0);
    text_draw_number_centred(0, '@', " ", x - 66, y + 196, 60, FONT_SMALL, 0);
}

// Cuts everything below a graph's floor; the caller puts the clip back.
struct FloorClip {
    int32_t saved;
    // Only ever narrows the clip, so a tighter one already set stays in force.
    explicit FloorClip(int32_t floor) : saved(screen_clip_bottom) {
        if (floor < screen_clip_bottom) screen_clip_bottom = floor;
    }
    // Runs at the end of the scope, early returns included. The object needs a name, because an
    // unnamed temporary would restore the clip before any bar was drawn.
    ~FloorClip() { screen_clip_bottom = saved; }
};

void month_label(int32_t m, int32_t year, int32_t x, int32_t y) {
    // Reset first because the year is placed at x plus this advance, right behind the month.
    text_advance = 0;
    text_draw_string(TEXT_GROUP_MONTHS, m, x, y, FONT_SMALL, 0);
    text_draw_year(0, year, x + text_advance, y, FONT_SMALL, 0);
}

void draw_graph(int32_t which, int32_t large, int32_t x, int32_t y) {
    if (which == HISTORY) advisor_graph_history(large, x, y);
    else if (which == CENSUS) advisor_graph_census(large, x, y);
    else advisor_graph_society(large, x, y);
}

}  // namespace

void advisor_graph_scale(int32_t max) {
    int32_t top = 100, shift = -1;
    // Doubles the top and adds one to the shift together, which keeps top at 200 pixels. A max of
    // 1000 passes 200, 400 and 800 and stops at 1600 with shift 3; 0 stays at 100. The last scale
    // is 51200 with shift 8, and bar_height caps what exceeds it.
    while (max > top && shift < 8) {
        top *= 2;
        shift++;
    }
    graph_scale_max = top;
    graph_scale_shift = shift;
}

int32_t advisor_history_span(int32_t months, int32_t large) {
    int32_t n = months <= 20 ? 20 : months <= 40 ? 40 : months <= 100 ? 100 : months <= 200 ? 200 : 400;
    // A small graph has just two spans: 30 months give 40 large and 20 small, 150 months give 200
    // large and 100 small.
    if (!large) n = n <= 40 ? 20 : 100;
    return n;
}

void advisor_graph_history(int32_t large, int32_t x, int32_t y) {
    const CityRecord& c = city_current_record();
    const int32_t n = advisor_history_span(c.population_history_months, large);
    int32_t max = 0;
    // The maximum covers only the months shown, so an older peak outside the span does not flatten
    // the bars.
    for (int32_t i = 0; i < n; i++) max = std::max(max, population_history_at(n, i));
    advisor_graph_scale(max);
    if (!large) {
        const FloorClip clip(y + 50);
        for (int32_t i = 0; i < n; i++) {
            const int32_t h = bar_height(population_history_at(n, i), 0);
            // Both small spans fill 100 pixels: 20 bars every 5 pixels with a gap of one, or 100
            // bars of one pixel.
            if (n == 20) red_bar(x + 5 * i, y + 50, 4, h);
            else red_bar(x + i, y + 50, 1, h);
        }
        return;
    }
    axis_labels(x, y);
    const PopulationHistoryDates d = population_history_date(n);
    month_label(d.first_month, d.first_year, x - 20, y + 210);
    month_label(d.last_month, d.last_year, x + 380, y + 210);
    // Set after the labels, which stand below the floor at y + 210 and would be cut away.
    const FloorClip clip(y + 200);
    for (int32_t i = 0; i < n; i++) {
        const int32_t h = bar_height(population_history_at(n, i), 1);
        // Spacing times span is 400 pixels in every case, from 20 bars at 20 pixels to 400 bars at
        // one, where plain red lines replace the images.
        switch (n) {
            case 20: large_bar(BAR_20, x + 20 * i, y + 200, h); break;
            case 40: large_bar(BAR_10, x + 10 * i, y + 200, h); break;
            case 100: large_bar(BAR_4, x + 4 * i, y + 200, h); break;
            case 200: large_bar(BAR_2, x + 2 * i, y + 200, h); break;
            default: red_bar(x + i, y + 200, 1, h); break;
        }
    }
}

void advisor_graph_census(int32_t large, int32_t x, int32_t y) {
    const CityRecord& c = city_current_record();
    int32_t max = 0;
    for (int16_t people : c.population_at_age) max = std::max(max, int32_t(people));
    advisor_graph_scale(max);
    if (!large) {
        const FloorClip clip(y + 50);
        for (int32_t age = 0; age < 100; age++) red_bar(x + age, y + 50, 1, bar_height(c.population_at_age[age], 0));
        return;
    }
    axis_labels(x, y);
    // Ten years take 40 pixels, matching the 4 pixels per age of the bars below.
    for (int32_t i = 0; i <= 10; i++)
        text_draw_number_centred(10 * i, '@', " ", x + 40 * i - 22, y + 210, 40, FONT_SMALL, 0);
    const FloorClip clip(y + 200);
    for (int32_t age = 0; age < 100; age++) large_bar(BAR_4, x + 4 * age, y + 200, bar_height(c.population_at_age[age], 1));
}

void advisor_graph_society(int32_t large, int32_t x, int32_t y) {
    const CityRecord& c = city_current_record();
    int32_t max = 0;
    for (int32_t people : c.population_by_level) max = std::max(max, people);
    advisor_graph_scale(max);
    if (!large) {
        const FloorClip clip(y + 50);
        // Twenty levels at 5 pixels fill the same 100 pixels as the other small graphs; the large
        // form uses 20 pixels for 400.
        for (int32_t l = 0; l < 20; l++) red_bar(x + 5 * l, y + 50, 4, bar_height(c.population_by_level[l], 0));
        return;
    }
    axis_labels(x, y);
    text_draw_string_centred(TEXT, 9, x - 80, y + 210, 200, FONT_SMALL, 0);
    text_draw_string_centred(TEXT, 10, x + 280, y + 210, 200, FONT_SMALL, 0);
    const FloorClip clip(y + 200);
    for (int32_t l = 0; l < 20; l++) large_bar(BAR_20, x + 20 * l, y + 200, bar_height(c.population_by_level[l], 1));
}

// The rules are tried in order and the first match wins, so five or more arrivals hide both a
// refusal and a low migration percentage.
int32_t advisor_migration_line(int32_t* first, int32_t* second, int32_t* number) {
    const CityRecord& c = city_current_record();
    *number = -1;
    if (c.immigrants_this_month >= 5) {
        *first = 24;
        *number = c.immigrants_this_month;
        *second = 17;
        return 1;
    }
    if (c.refused_immigrants_this_week || c.population_room < 1) {
        *first = 24;
        *second = 19;
        return 2;
    }
    if (c.migration_percentage < 80) {
        constexpr int32_t reasons[6] = {20, 21, 22, 23, 31, 32};
        // Indexes the sentence items, reason 4 giving item 31; a value outside 0..5 uses the
        // first.
        const int32_t r = c.advisor_sentiment_reason;
        *first = 25;
        *second = reasons[r >= 0 && r <= 5 ? r : 0];
        return 3;
    }
    *first = 24;
    *number = c.immigrants_this_month;
    *second = c.immigrants_this_month == 1 ? 18 : 17;
    // Reached with at most four arrivals. Zero is still a number to show, unlike the -1 of rules 2
    // and 3, and exactly one takes its own item, 18.
    return 4;
}

void advisor_population_draw() {
    if (!advisor_page_panel(40, 27)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    const Layout& l = layout();
    advisor_page_head(ADVISOR_POPULATION, l.title);
    image_draw(image_group_start[IMAGE_GROUP_GODS] + GRAPH_GROUND, x + 56, y + 60);
    ui_draw_button_frame(0, x + 501, y + 60, 106, 57, 0);
    ui_draw_button_frame(0, x + 501, y + 160, 106, 57, 0);
    // Captions follow the graph kind, large ones from item 6 and small ones from item 3. Layout 4
    // (society, history, census) uses 8, 3 and 4.
    text_draw_string_centred(TEXT, 6 + l.large, x + 60, y + 295, 400, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(TEXT, 3 + l.top, x + 504, y + 120, 100, FONT_SMALL, 0);
    text_draw_string_centred(TEXT, 3 + l.bottom, x + 504, y + 220, 100, FONT_SMALL, 0);
    // Drawn after the ground image and the frames, which would otherwise cover the bars.
    draw_graph(l.large, 1, x + 64, y + 64);
    draw_graph(l.top, 0, x + 505, y + 63);
    draw_graph(l.bottom, 0, x + 505, y + 163);

    ui_draw_inner_panel(x + 48, y + 336, 34, 5);
    for (int32_t i = 0; i < 4; i++) image_draw(image_group_start[IMAGE_GROUP_LIST_ARROW], x + 56, y + 344 + 18 * i);
    // When Rome supplies the wheat, this one sentence replaces the granary count and the food
    // supply.
    if (scenario_settings.rome_supplies_wheat) {
        text_draw_string(TEXT, 11, x + 75, y + 342, FONT_NORMAL_BODY, 0);
    } else {
        AdvisorRun food(x + 75, y + 342, FONT_NORMAL_BODY);
        food.count(TEXT_GROUP_CURRENCY, 6, c.granaries_working);
        // Below one month of supply the stock is compared with half a month's consumption. With
        // 100 eaten a month, 51 stored gives item 13, 50 gives item 15 and none gives item 14.
        if (c.food_supply_months > 0) food.text(TEXT, 12).count(TEXT_GROUP_CURRENCY, 4, c.food_supply_months);
        else if (c.food_stored_total > c.food_consumption_month / 2) food.text(TEXT, 13);
        else if (c.food_stored_total > 0) food.text(TEXT, 15);
        else food.text(TEXT, 14);
    }
    AdvisorRun(x + 75, y + 360, FONT_NORMAL_BODY).text(TEXT, 16).number(c.food_types_available);
    int32_t first = 0, second = 0, number = -1;
    advisor_migration_line(&first, &second, &number);
    text_draw_string(TEXT, first, x + 75, y + 378, FONT_NORMAL_BODY, 0);
    AdvisorRun second_line(x + 75, y + 396, FONT_NORMAL_BODY);
    if (number >= 0) second_line.number(number);
    second_line.text(TEXT, second);
}

void advisor_population_graph_buttons() {
    const int32_t hover = button_hover_text;
    // Frames are repainted only when the hover changes. The stored -1 equals no button, which
    // forces a repaint.
    if (hover == population_graph_hover_shown) return;
    population_graph_hover_shown = hover;
    ui_draw_button_frame(0, advisor_panel_x + 501, advisor_panel_y + 60, 106, 57, hover == 1);
    ui_draw_button_frame(0, advisor_panel_x + 501, advisor_panel_y + 160, 106, 57, hover == 2);
}

void advisor_population_input() {
    // Stores the hover that advisor_population_graph_buttons compares; the second call handles the
    // mouse for the same two buttons.
    button_hover_text = button_text_hit(advisor_panel_x, advisor_panel_y, graph_buttons, 2);
    button_text_mouse(advisor_panel_x, advisor_panel_y, graph_buttons, 2);
}

void advisor_population_graph_swap() {
    const int32_t l = population_graph_layout >= 0 && population_graph_layout < 6 ? population_graph_layout : 0;
    const int32_t which = button_param1 ? 1 : 0;
    population_graph_layout = swapped[l][which];
    // The full redraw paints both frames without highlight. Unless the stored hover is forgotten,
    // a pointer resting on the same button would leave its frame unlit.
    population_graph_hover_shown = -1;
    ui_redraw = 1;
}
