// The service pages, which share one layout (a summary, a table of buildings
// with their counts, working counts, capacity and coverage, and a status
// sentence): health, education, entertainment with its festival panel, and
// religion; and the festival dialog reached from the entertainment page.
#include "city/building_count.h"
#include "city/coverage.h"
#include "city/gods.h"
#include "city/warehouse.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace {

// Draws the health, education, entertainment and religion pages from the city record and the
// building counts, and runs the dialog that orders a festival. Each page fills its table, then
// closes with a sentence whose text item a status function picks, mostly from the advisor's status
// code and what the houses demand. The festival dialog keeps the chosen god and size in the city
// record as clicks come in; holding the festival checks the size, money and wine again, pays, and
// sets the countdown. A planned size above zero marks a festival as pending and closes the way
// into the dialog.
constexpr int32_t HEALTH = TEXT_GROUP_HEALTH_ADVISOR;
constexpr int32_t EDUCATION = TEXT_GROUP_EDUCATION_ADVISOR;
constexpr int32_t FUN = TEXT_GROUP_ENTERTAINMENT_ADVISOR;
constexpr int32_t RELIGION = TEXT_GROUP_RELIGION_ADVISOR;
constexpr int32_t COUNTED = TEXT_GROUP_CURRENCY;
constexpr int32_t FESTIVAL_PICTURE = 15, GOD_PICTURE = 16, GOD_CHOSEN = 21;  // of the gods' group
constexpr int32_t GODS = 5;
// The floor itself still passes: a treasury of -4999 may order a festival, -5000 may not.
constexpr int32_t DEBT_FLOOR = -4999;  // below it nothing can be paid for
constexpr int32_t MESSAGE_FESTIVAL_HELP = 28;
constexpr int32_t WINE_ICON = RESOURCE_WINE;

// A table row: the count with its noun at (40, y), the working count centred from 150.
void count_row(int32_t noun, int32_t count, int32_t working, int32_t y) {
    AdvisorRun(advisor_panel_x + 40, advisor_panel_y + y, FONT_NORMAL_BODY).count(COUNTED, noun, count);
    text_draw_number_centred(working, '@', " ", advisor_panel_x + 150, advisor_panel_y + y, 100, FONT_NORMAL_BODY, 0);
}

void coverage_word(int32_t coverage, int32_t x, int32_t y) {
    text_draw_string_centred(EDUCATION, advisor_coverage_word(coverage), advisor_panel_x + x, advisor_panel_y + y, 100,
                             FONT_NORMAL_BODY, 0);
}

void served(int32_t people, int32_t item, int32_t group, int32_t x, int32_t y) {
    AdvisorRun(advisor_panel_x + x, advisor_panel_y + y, FONT_NORMAL_BODY).number(people).text(group, item);
}

int festival_planned() { return city_current_record().festival_planned_size > 0; }

constexpr TextButton row(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ButtonCallback cb, int32_t param) {
    return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2),
            cb, ui_callback_none, 0, TEXT_BUTTON_LEFT, param, 0};
}
TextButton hold_button[1] = {row(102, 280, 402, 300, advisor_festival_open, 0)};
constexpr TextButton god_box(int32_t i) { return row(70 + 100 * i, 96, 150 + 100 * i, 186, advisor_festival_choose_god, i); }
// Sizes count from 1, so the row passes k + 1; gods count from 0 and pass their index unchanged.
constexpr TextButton size_row(int32_t k) { return row(102, 216 + 30 * k, 532, 242 + 30 * k, advisor_festival_choose_size, k + 1); }
// The order sets the hover numbers: gods take 1 to 5 and sizes 6 to 8, which the drawing of the
// size frames relies on.
TextButton festival_buttons[GODS + 3] = {god_box(0), god_box(1), god_box(2), god_box(3), god_box(4),
                                         size_row(0), size_row(1), size_row(2)};

void festival_help() { msgwin_open(MESSAGE_FESTIVAL_HELP, 1); }
ImageButton festival_image_buttons[4] = {
    {58, 316, 27, 27, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 0, festival_help, ui_callback_none, 1, 0, 0, 0, 0},
    {558, 319, 24, 24, BUTTON_NORMAL, IMAGE_GROUP_MESSAGE_ORNAMENTS, 4, advisor_dialog_back, ui_callback_none, 1, 0, 0, 0,
     0},
    {358, 317, 39, 26, BUTTON_NORMAL, IMAGE_GROUP_DIALOG_BUTTONS, 0, advisor_festival_hold, ui_callback_none, 1, 0, 0, 0,
     0},
    {400, 317, 39, 26, BUTTON_NORMAL, IMAGE_GROUP_DIALOG_BUTTONS, 4, advisor_dialog_back, ui_callback_none, 1, 0, 0, 0,
     0},
};

int32_t size_cost(const CityRecord& c, int32_t size) {
    return size == 1 ? c.festival_cost_small : size == 2 ? c.festival_cost_large : c.festival_cost_grand;
}

// Wine for a grand festival, as the warehouses hold it now: the weekly
// check may be days old, and a festival never takes wine that is not there.
int wine_short(const CityRecord& c) {
    // Either sign of shortage is enough: the stored flag, or a stock below the need. With 20
    // needed, 19 in store is short, and 20 is enough if the flag is clear.
    return c.festival_not_enough_wine || c.resource_stored[RESOURCE_WINE] < c.festival_wine_grand;
}

// The array is filled from the counters at each call, so it follows them. Its order must agree
// with the god index used for names, moods and wrath, and g must lie in 0 to 4, for it is not
// checked here.
int32_t small_temples(int32_t g) {
    const int32_t counts[GODS] = {building_count_small_temple_farm, building_count_small_temple_ship,
                                  building_count_small_temple_commerce, building_count_small_temple_war,
                                  building_count_small_temple_love};
    return counts[g];
}

void festival_size_rows();

int32_t large_temples(int32_t g) {
    const int32_t counts[GODS] = {building_count_large_temple_farm, building_count_large_temple_ship,
                                  building_count_large_temple_commerce, building_count_large_temple_war,
                                  building_count_large_temple_love};
    return counts[g];
}

}  // namespace

// The ends have words of their own, 10 for none and 21 for full. Between them the words go by
// tens: 1 to 9 give 11, 45 gives 15 and 99 gives 20.
int32_t advisor_coverage_word(int32_t coverage) {
    if (coverage <= 0) return 10;
    if (coverage >= 100) return 21;
    return 11 + coverage / 10;
}

// Gives items 7 to 14. The first three status codes have two sentences each, the later one for
// when houses demand that service; status 2 with a demand for barbers gives 7 + 3 = 10.
int32_t advisor_health_status_item() {
    const CityRecord& c = city_current_record();
    switch (c.advisor_health_status) {
        case 1: return 7 + (c.houses_demanding_bathhouse ? 1 : 0);
        case 2: return 7 + (c.houses_demanding_barber ? 3 : 2);
        case 3: return 7 + (c.houses_demanding_health ? 5 : 4);
        case 4: return 7 + 6;
        default: return 7 + 7;
    }
}

// Gives items 22 to 31. Status codes 1 to 3 settle the sentence at once; otherwise a demand for
// schools leads to a comparison of coverage, and the lowest one picks the sentence.
int32_t advisor_education_status_item() {
    const CityRecord& c = city_current_record();
    const int32_t s = coverage_school, a = coverage_academy, l = coverage_library;
    int32_t k;
    if (c.advisor_education_status == 1) k = c.houses_demanding_school ? 1 : 0;
    else if (c.advisor_education_status == 2) k = c.houses_demanding_library ? 3 : 2;
    else if (c.advisor_education_status == 3) k = 4;
    else if (!c.houses_demanding_school) k = 5;
    else if (c.houses_demanding_library) {
        // Full coverage is ruled out first, so the comparison below always lands on a service
        // under 100. Ties go to the school, then the academy: school 60, academy 40 and library 80
        // give k = 8, item 30.
        if (s >= 100 && a >= 100 && l >= 100) k = 6;
        else if (s <= a && s <= l) k = 7;
        else if (a <= s && a <= l) k = 8;
        else k = 9;
    } else {
        // Without a demand for libraries their coverage is left out, and only school and academy
        // are compared.
        if (s >= 100 && a >= 100) k = 6;
        else k = s <= a ? 7 : 8;
    }
    return 22 + k;
}

// The two house counts decide in turn: if the first is larger the item is 10, else a nonzero
// second one leads to the venue's sentence, and with neither the average picks between 7 and 8.
int32_t advisor_entertainment_status_item() {
    const CityRecord& c = city_current_record();
    int32_t k;
    if (c.houses_requiring_entertainment > c.houses_requiring_more_entertainment) {
        k = 3;
    } else if (c.houses_requiring_more_entertainment) {
        constexpr int32_t by_venue[5] = {2, 4, 5, 6, 7};
        const int32_t v = c.venue_needing_shows;
        // A venue outside 0 to 4 falls back to entry 0, so the table is not read past its end;
        // venue 3 gives 7 + 6 = 13.
        k = by_venue[v >= 0 && v <= 4 ? v : 0];
    } else {
        k = c.average_entertainment ? 1 : 0;
    }
    return 7 + k;
}

// Each limit belongs to the band below it: 0 and 1 months give item 18, 6 gives 19, and 13 passes
// three limits and gives 21. Beyond 30 months the bound on w stops the loop at item 24.
int32_t advisor_festival_wait_item(int32_t months) {
    constexpr int32_t limits[6] = {1, 6, 12, 18, 24, 30};
    int32_t w = 0;
    while (w < 6 && months > limits[w]) w++;
    return 18 + w;
}

int32_t advisor_religion_status_item() {
    CityRecord& c = city_current_record();
    // Called before god_angriest is read, so the sentence does not rest on an earlier result.
    god_find_angriest();
    const int32_t angriest = c.god_angriest;
    // Wrath of 5 or more overrides the status code. Gods count from 1 here but index god_wrath
    // from 0, hence the minus one; god 3 gives item 29.
    if (angriest >= 1 && angriest <= GODS && c.god_wrath[static_cast<size_t>(angriest - 1)] >= 5) return 21 + 5 + angriest;
    switch (c.advisor_religion_status) {
        case 1: return 21 + (c.houses_demanding_religion ? 1 : 0);
        case 2: return 21 + 2;
        case 3: return 21 + 3;
        default:
            if (!c.houses_demanding_religion) return 21 + 4;
            return 21 + 5 + (angriest >= 1 && angriest <= GODS ? angriest : 0);
    }
}

void advisor_health_draw() {
    if (!advisor_page_panel(40, 18)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_HEALTH, 0);
    // Below 200 people there is one fixed sentence, item 15. From there on health is cut into
    // tens, from item 16 at zero to 26 at 100; health 57 gives 21.
    const int32_t summary = c.population >= 200 ? 16 + (c.health < 0 ? 0 : c.health > 100 ? 10 : c.health / 10) : 15;
    text_draw_wrapped(HEALTH, summary, x + 60, y + 46, 512, FONT_NORMAL_BODY, 0);
    advisor_column_heads(HEALTH, 3, 94, {180, 290, 478});
    ui_draw_inner_panel(x + 32, y + 108, 36, 5);
    count_row(24, building_count_baths, building_count_baths_working, 112);
    count_row(26, building_count_barber, building_count_barber_working, 132);
    count_row(28, building_count_clinic, building_count_clinic_working, 152);
    count_row(30, building_count_hospital, building_count_hospital_working, 172);
    for (int32_t r = 0; r < 3; r++) {
        text_draw_string(HEALTH, 2, x + 284, y + 112 + 20 * r, FONT_NORMAL_BODY, 0);
        text_draw_string(HEALTH, 2, x + 488, y + 112 + 20 * r, FONT_NORMAL_BODY, 0);
    }
    // Capacity follows the hospitals that work, not those that stand: two working ones serve 2000.
    served(building_count_hospital_working * 1000, 6, HEALTH, 280, 172);
    coverage_word(coverage_hospital, 412, 172);
    text_draw_wrapped(HEALTH, advisor_health_status_item(), x + 60, y + 194, 512, FONT_NORMAL_BODY, 0);
}

void advisor_education_draw() {
    if (!advisor_page_panel(40, 16)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_EDUCATION, 0);
    AdvisorRun(x + 60, y + 50, FONT_NORMAL_BODY)
        .number(c.population)
        .text(EDUCATION, 1)
        .number(c.school_age_population)
        .text(EDUCATION, 2)
        .number(c.academy_age_population)
        .text(EDUCATION, 3);
    advisor_column_heads(EDUCATION, 4, 86, {180, 290, 478});
    ui_draw_inner_panel(x + 32, y + 100, 36, 4);
    count_row(18, building_count_school, building_count_school_working, 105);
    count_row(20, building_count_academy, building_count_academy_working, 125);
    count_row(22, building_count_library, building_count_library_working, 145);
    served(building_count_school_working * 75, 7, EDUCATION, 280, 105);
    served(building_count_academy_working * 100, 8, EDUCATION, 280, 125);
    served(building_count_library_working * 800, 9, EDUCATION, 280, 145);
    coverage_word(coverage_school, 420, 105);
    coverage_word(coverage_academy, 420, 125);
    coverage_word(coverage_library, 420, 145);
    text_draw_wrapped(EDUCATION, advisor_education_status_item(), x + 60, y + 180, 512, FONT_NORMAL_BODY, 0);
}

void advisor_entertainment_draw() {
    if (!advisor_page_panel(40, 23)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_ENTERTAINMENT, 0);
    advisor_column_heads(FUN, 1, 46, {180, 250, 350, 480});
    ui_draw_inner_panel(x + 32, y + 60, 36, 5);
    // One row of the table. Here y counts from the panel's top, and per_venue times the working
    // count gives the capacity shown.
    struct Venue {
        int32_t noun, count, working, shows, per_venue, coverage, y;
    };
    const Venue venues[3] = {
        {34, building_count_theatre, building_count_theatre_working, c.theatre_shows, 500, coverage_theatre, 64},
        {36, building_count_amphitheatre, building_count_amphitheatre_working, c.amphitheatre_shows, 800,
         coverage_amphitheatre, 84},
        {38, building_count_colosseum, building_count_colosseum_working, c.colosseum_shows, 1500, coverage_colosseum,
         104},
    };
    for (const Venue& v : venues) {
        count_row(v.noun, v.count, v.working, v.y);
        text_draw_number_centred(v.shows, '@', " ", x + 230, y + v.y, 100, FONT_NORMAL_BODY, 0);
        served(v.working * v.per_venue, 5, FUN, 340, v.y);
        coverage_word(v.coverage, 473, v.y);
    }
    // The hippodrome stands outside the loop because it has a text in place of a capacity, and its
    // coverage is shown only as none or full.
    count_row(40, building_count_hippodrome, building_count_hippodrome_working, 123);
    text_draw_number_centred(c.hippodrome_shows, '@', " ", x + 230, y + 123, 100, FONT_NORMAL_BODY, 0);
    text_draw_string(FUN, 6, x + 360, y + 123, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(EDUCATION, coverage_hippodrome ? 21 : 10, x + 473, y + 123, 100, FONT_NORMAL_BODY, 0);
    text_draw_wrapped(FUN, advisor_entertainment_status_item(), x + 60, y + 148, 547, FONT_NORMAL_BODY, 0);
    advisor_entertainment_festival_panel();
}

void advisor_entertainment_festival_panel() {
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    ui_draw_inner_panel(x + 48, y + 247, 34, 7);
    image_draw(image_group_start[IMAGE_GROUP_GODS] + FESTIVAL_PICTURE, x + 460, y + 260);
    text_draw_string(FUN, 17, x + 52, y + 219, FONT_LARGE_TITLE, 0);
    AdvisorRun(x + 112, y + 255, FONT_NORMAL_BODY).count(COUNTED, 4, c.months_since_festival).text(FUN, 15);
    text_draw_string_centred(FUN, festival_planned() ? 34 : 16, x + 56, y + 279, 300, FONT_NORMAL_BODY, 0);
    text_draw_wrapped(FUN, advisor_festival_wait_item(c.months_since_festival), x + 56, y + 300, 380, FONT_NORMAL_BODY, 0);
}

void advisor_entertainment_festival_button() {
    if (festival_planned()) return;
    ui_draw_button_frame(0, advisor_panel_x + 102, advisor_panel_y + 275, 300, 20, button_hover_text == 1);
}

void advisor_entertainment_input() {
    // The hold button is gone while a festival is planned, and takes no click then.
    if (festival_planned()) {
        // Cleared so that a hover from before the festival was planned does not linger.
        button_hover_text = 0;
        return;
    }
    button_hover_text = button_text_hit(advisor_panel_x, advisor_panel_y, hold_button, 1);
    button_text_mouse(advisor_panel_x, advisor_panel_y, hold_button, 1);
}

void advisor_festival_open() {
    // The same test as in the input, so the dialog stays shut while a festival is pending, however
    // this callback is reached.
    if (festival_planned()) return;
    ui_window_id = WINDOW_FESTIVAL;
    ui_redraw = 1;
}

// The choice goes into festival_selected_god only; festival_god is not touched until the festival
// is held.
void advisor_festival_choose_god() {
    if (button_param1 < 0 || button_param1 >= GODS) return;
    city_current_record().festival_selected_god = button_param1;
    ui_redraw = 1;
}

void advisor_festival_choose_size() {
    CityRecord& c = city_current_record();
    const int32_t k = button_param1;
    // A refused click leaves the earlier size standing, and no redraw is asked for.
    if (k < 1 || k > 3 || c.treasury < DEBT_FLOOR) return;
    if (k == 3 && wine_short(c)) return;
    c.festival_size = k;
    ui_redraw = 1;
}

void advisor_festival_hold() {
    CityRecord& c = city_current_record();
    // For whole numbers this is the same bound as in the choice of size. Money and wine are tested
    // again because a size stored earlier may no longer be within reach.
    if (c.treasury <= DEBT_FLOOR - 1) return;
    const int32_t size = c.festival_size;
    if (size < 1 || size > 3) return;
    if (size == 3 && wine_short(c)) return;
    // Nothing is written before this point, so a refusal leaves the record as it was. The planned
    // size is what festival_planned() looks at.
    c.festival_god = c.festival_selected_god;
    c.festival_planned_size = size;
    // A larger festival takes longer to come: small 2 months, large 3, grand 4.
    c.festival_months_to_go = size + 1;
    const int32_t cost = size_cost(c, size);
    c.treasury -= cost;
    // The same amount is booked as an expense, which keeps the year's accounts in step with the
    // treasury.
    c.expense_misc_this_year += cost;
    // Only the grand size uses wine, and wine_short has already found enough in store.
    if (size == 3) warehouses_remove_resource(city_current, RESOURCE_WINE, c.festival_wine_grand);
    advisor_dialog_back();
}

void advisor_festival_dialog_draw() {
    advisor_draw_frame();
    const CityRecord& c = city_current_record();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    ui_draw_panel(x + 48, y + 48, 34, 20);
    // A selection out of range is drawn as god 0, without changing the record.
    const int32_t god = c.festival_selected_god >= 0 && c.festival_selected_god < GODS ? c.festival_selected_god : 0;
    text_draw_string_centred(FUN, 25 + god, x + 48, y + 60, 544, FONT_LARGE_TITLE, 0);
    for (int32_t i = 0; i < GODS; i++) {
        if (i == god) {
            ui_draw_button_frame(0, x + 66 + 100 * i, y + 92, 90, 100, 1);
            image_draw(image_group_start[IMAGE_GROUP_GODS] + GOD_CHOSEN + i, x + 70 + 100 * i, y + 96);
        } else {
            image_draw(image_group_start[IMAGE_GROUP_GODS] + GOD_PICTURE + i, x + 70 + 100 * i, y + 96);
        }
    }
    // Texts and greying are drawn here, once with the dialog; the frames and image buttons that
    // follow have their own function and can be redrawn by themselves.
    festival_size_rows();
    advisor_festival_dialog_sizes();
    const int32_t size = c.festival_size >= 1 && c.festival_size <= 3 ? c.festival_size : 1;
    text_draw_string(FUN, 30 + size, x + 180, y + 322, FONT_NORMAL_BODY, 0);
}

namespace {

// The sizes' names, costs and wine, greyed where they cannot be chosen: drawn
// with the dialog, since darkening twice would darken further.
void festival_size_rows() {
    const CityRecord& c = city_current_record();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    for (int32_t k = 0; k < 3; k++) {
        const int32_t ry = y + 216 + 30 * k;
        text_draw_string(FUN, 31 + k, x + 110, ry + 8, FONT_NORMAL_BODY, 0);
        AdvisorRun(x + 340, ry + 8, FONT_NORMAL_BODY).count(COUNTED, 0, size_cost(c, k + 1));
        if (k == 2) {
            AdvisorRun(x + 430, ry + 8, FONT_NORMAL_BODY).count(COUNTED, 10, c.festival_wine_grand);
            image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + WINE_ICON, x + 500, ry + 3);
        }
        const int greyed = c.treasury < DEBT_FLOOR || (k == 2 && wine_short(c));
        // The rectangle lies 2 pixels inside the row's 430 by 26 frame on each side.
        if (greyed) screen_darken_rect(x + 104, y + 218 + 30 * k, 426, 22, 1);
    }
}

}  // namespace

void advisor_festival_dialog_sizes() {
    const int32_t x = screen_ui_x, y = screen_ui_y;
    for (int32_t k = 0; k < 3; k++) ui_draw_button_frame(0, x + 102, y + 216 + 30 * k, 430, 26, button_hover_text == 6 + k);
    button_image_draw(x, y, festival_image_buttons, 4);
}

void advisor_festival_input() {
    if (mouse_right_released) {
        advisor_dialog_back();
        return;
    }
    // The image buttons get the mouse before the god and size boxes, and a click they take goes no
    // further. The hover number then keeps its last value.
    if (button_image_mouse(screen_ui_x, screen_ui_y, festival_image_buttons, 4)) return;
    button_hover_text = button_text_hit(screen_ui_x, screen_ui_y, festival_buttons, GODS + 3);
    button_text_mouse(screen_ui_x, screen_ui_y, festival_buttons, GODS + 3);
}

void advisor_religion_draw() {
    if (!advisor_page_panel(40, 17)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_RELIGION, 0);
    text_draw_string(RELIGION, 5, x + 270, y + 32, FONT_SMALL, 0);
    advisor_column_heads(RELIGION, 1, 46, {240, 300, 450});
    text_draw_string(RELIGION, 6, x + 370, y + 18, FONT_SMALL, 0);
    text_draw_string(RELIGION, 9, x + 370, y + 32, FONT_SMALL, 0);
    text_draw_string(RELIGION, 7, x + 370, y + 46, FONT_SMALL, 0);
    ui_draw_inner_panel(x + 32, y + 60, 36, 8);
    const int32_t bolt = image_group_start[IMAGE_GROUP_WRATH_BOLT];
    // One index serves names, temples, months, mood and wrath, so all of them must hold the gods
    // in the same order.
    for (int32_t g = 0; g < GODS; g++) {
        const size_t gi = static_cast<size_t>(g);
        const int32_t ry = y + 66 + 20 * g;
        text_draw_string(RELIGION, 11 + g, x + 40, ry, FONT_NORMAL_BODY, 0);
        text_draw_string(RELIGION, 16 + g, x + 120, ry + 1, FONT_SMALL, 0);
        text_draw_number_centred(small_temples(g), '@', " ", x + 230, ry, 50, FONT_NORMAL_BODY, 0);
        text_draw_number_centred(large_temples(g), '@', " ", x + 290, ry, 50, FONT_NORMAL_BODY, 0);
        text_draw_number_centred(c.god_months_since_festival[gi], '@', " ", x + 360, ry, 50, FONT_NORMAL_BODY, 0);
        // Moods above 100 share the top word: 100 and 120 both give item 42, and 57 gives 37.
        const int32_t mood = c.god_mood[gi] > 100 ? 100 : c.god_mood[gi];
        // Cleared first and read after the word is drawn, so that the bolts start right behind the
        // mood word, whatever its length.
        text_advance = 0;
        text_draw_string(RELIGION, 32 + mood / 10, x + 460, ry, FONT_NORMAL_BODY, 0);
        const int32_t after = x + 460 + text_advance;
        // One bolt for every full ten of wrath, 10 pixels apart: wrath 25 draws two.
        for (int32_t b = 0; b < c.god_wrath[gi] / 10; b++) image_draw(bolt, after + 10 * b, ry - 4);
    }
    text_draw_string(RELIGION, 8, x + 40, y + 166, FONT_NORMAL_BODY, 0);
    text_draw_number_centred(building_count_oracle, '@', " ", x + 230, y + 166, 50, FONT_NORMAL_BODY, 0);
    text_draw_wrapped(RELIGION, advisor_religion_status_item(), x + 60, y + 196, 512, FONT_NORMAL_BODY, 0);
}
