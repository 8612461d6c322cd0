// The military page (each legion with its state and three commands, the
// threat and distant-battle lines) and the imperial page (favour, the call
// for troops and the emperor's requests, rank, savings, salary, donation and
// gifts) with the salary, donation and gifts dialogs.
#include "city/city_update.h"
#include "city/finance.h"
#include "city/ratings.h"
#include "city/storage.h"
#include "cityview/camera.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/formation_legion.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "graphics/text.h"
#include "info/advisor_pages.h"
#include "info/advisors.h"
#include "map/city_record.h"
#include "map/grid.h"
#include "map/scenario_settings.h"
#include "scenario/invasion.h"
#include "scenario/request.h"
#include "scenario/trade.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/message_window.h"
#include "ui/panel.h"
#include "ui/popup_confirm.h"
#include "ui/sidepanel.h"
#include "ui/window.h"

// Draws the military and imperial pages and the three money dialogs from the current city record,
// and turns clicks into orders, payments and dispatches. Buttons sit in fixed tables; the hit test
// leaves a number counted from 1 in button_hover_text, which the drawing code compares, and a
// click reaches its callback with button_param1 set. A click on a request asks
// request_check_dispatch what can be done, keeps the request's index here and opens a popup;
// send_request reads the index when the answer comes.
int32_t request_selected;

namespace {

constexpr int32_t MILITARY = TEXT_GROUP_MILITARY_ADVISOR;
constexpr int32_t IMPERIAL = TEXT_GROUP_IMPERIAL_ADVISOR;
constexpr int32_t LEGIONS = TEXT_GROUP_INFO_LEGION;
constexpr int32_t COUNTED = TEXT_GROUP_CURRENCY;
// The page has room for six legions, and legion_buttons has entries for just as many; raising this
// needs more entries there.
constexpr int32_t LEGION_ROWS = 6;
constexpr int32_t REQUEST_ROWS = 5;
constexpr int32_t SALARY_RANKS = 11;
// Indexed by salary rank, so rank 5 pays 20. The salary dialog prints the same table that
// advisor_salary_choose pays from.
constexpr int32_t salary_by_rank[SALARY_RANKS] = {0, 2, 5, 8, 12, 20, 30, 40, 60, 80, 100};
constexpr int32_t MONEY_ICON = 16;  // of the resource icons
constexpr int32_t WEAPONS_ICON = 13;
// Stands for everything the player has: it is stored like any other preset and then cut down to
// the savings by limit_donation.
constexpr int32_t DONATION_ALL = 1000000;
constexpr int32_t donation_presets[5] = {0, 500, 2000, 5000, DONATION_ALL};
constexpr int32_t CONFIRM_NO_LEGIONS = 8, CONFIRM_NONE_CHOSEN = 10, CONFIRM_CANNOT = 6, CONFIRM_SEND_LEGIONS = 12,
                  CONFIRM_SEND_REQUEST = 4;

// The casts are needed because a braced initialiser does not accept an int32_t parameter for a
// narrower field.
constexpr TextButton text_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ButtonCallback cb, int32_t param) {
    return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2),
            cb, ui_callback_none, 0, TEXT_BUTTON_LEFT, param, 0};
}

// Three buttons a legion row, the row (1-based) their parameter.
constexpr TextButton command(int32_t r, int32_t j) {
    // The order of the calls must match the order of the icons in advisor_military_draw, left to
    // right.
    constexpr ButtonCallback calls[3] = {advisor_legion_goto, advisor_legion_return, advisor_legion_service_toggle};
    return text_button(400 + 80 * j, 83 + 44 * (r - 1), 430 + 80 * j, 113 + 44 * (r - 1), calls[j], r);
}
// Laid out row by row, so the first 3 * n entries are just the buttons of the first n legions.
// advisor_military_input relies on this to cut off unused rows.
TextButton legion_buttons[3 * LEGION_ROWS] = {
    command(1, 0), command(1, 1), command(1, 2), command(2, 0), command(2, 1), command(2, 2),
    command(3, 0), command(3, 1), command(3, 2), command(4, 0), command(4, 1), command(4, 2),
    command(5, 0), command(5, 1), command(5, 2), command(6, 0), command(6, 1), command(6, 2),
};

constexpr TextButton request_row(int32_t k) {
    return text_button(38, 96 + 42 * k, 598, 136 + 42 * k, advisor_request_click, k);
}
// The order fixes the hover numbers used in drawing: 1 donation, 2 salary, 3 gifts, and 4 onwards
// the request rows.
TextButton imperial_buttons[3 + REQUEST_ROWS] = {
    text_button(320, 367, 570, 387, advisor_donation_open, 0),
    text_button(70, 393, 570, 413, advisor_salary_open, 0),
    text_button(320, 341, 570, 361, advisor_gifts_open, 0),
    request_row(0), request_row(1), request_row(2), request_row(3), request_row(4),
};

constexpr TextButton salary_row(int32_t i) {
    return text_button(144, 85 + 20 * i, 432, 105 + 20 * i, advisor_salary_choose, i);
}
// The back button comes first, so salary row i has hover number i + 2 while its parameter stays i.
TextButton salary_buttons[1 + SALARY_RANKS] = {
    text_button(240, 395, 400, 415, advisor_dialog_back, 0),
    salary_row(0), salary_row(1), salary_row(2), salary_row(3), salary_row(4),  salary_row(5),
    salary_row(6), salary_row(7), salary_row(8), salary_row(9), salary_row(10),
};

constexpr TextButton preset(int32_t p) { return text_button(128 + 80 * p, 216, 192 + 80 * p, 236, advisor_donation_preset, p); }
// Hover numbers are 1 for back, 2 for donate and 3 + p for preset p.
TextButton donation_buttons[2 + 5] = {
    text_button(336, 283, 496, 303, advisor_dialog_back, 0), text_button(144, 283, 304, 303, advisor_donate, 0),
    preset(0), preset(1), preset(2), preset(3), preset(4),
};
ArrowButton donation_arrows[2] = {
    {280, 242, ARROW_IMAGE_DOWN, 24, advisor_donation_step, 0, 0, 0, 4, 1, 0},
    {304, 242, ARROW_IMAGE_UP, 24, advisor_donation_step, 0, 0, 0, 4, 0, 0},
};

// The parameter is k + 1, counted from 1, unlike the request and salary rows; advisor_gift_choose
// subtracts the 1 again.
constexpr TextButton gift_row(int32_t k) { return text_button(208, 213 + 20 * k, 528, 233 + 20 * k, advisor_gift_choose, k + 1); }
TextButton gift_buttons[3 + 2] = {
    gift_row(0), gift_row(1), gift_row(2), text_button(96, 336, 352, 356, advisor_gift_send, 0),
    text_button(400, 336, 560, 356, advisor_dialog_back, 0),
};

// The legion of a 1-based row, nullptr once it is gone.
FormationRecord* legion_of_row(int32_t r) {
    // The row is checked against the present count, because a legion may have gone since the
    // buttons were drawn. The id is checked before it is used as an index into formations.
    if (r < 1 || r > formation_count_legions()) return nullptr;
    const int32_t id = formation_legion_by_index(r);
    if (id <= 0 || id >= FORMATION_CAPACITY) return nullptr;
    FormationRecord& f = formations[id];
    return f.in_use ? &f : nullptr;
}

// Keeps the count within 0 to LEGION_ROWS, so the drawing loops and the button count stay inside
// the table.
int32_t legion_rows() {
    const int32_t n = formation_count_legions();
    return n < 0 ? 0 : n > LEGION_ROWS ? LEGION_ROWS : n;
}

void icon(int32_t r, int32_t x, int32_t y) {
    image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + r + resource_image_offset(r, 3), x, y);
}

void arrows_draw(ArrowButton* arrows, int32_t count) {
    button_arrow_draw(screen_ui_x, screen_ui_y, arrows, count);
}

// What the salary, donation and gifts dialogs share: the advisors' frame,
// their panel, the money icon beside the centred title on one line and the
// inner panel, at offsets from the dialog origin; and their buttons' input.
struct MoneyDialog {
    // Panel and inner panel sizes are in the panels' own units, whereas positions and title_w are
    // in pixels. The icon has no height of its own, since it shares title_y.
    int16_t panel_x, panel_y, panel_w, panel_h;
    int16_t icon_x;
    int16_t title, title_x, title_y, title_w;
    int16_t inner_x, inner_y, inner_w, inner_h;
};
constexpr MoneyDialog SALARY_DIALOG = {128, 32, 24, 25, 144, 15, 128, 48, 368, 144, 80, 22, 15};
constexpr MoneyDialog DONATION_DIALOG = {64, 160, 32, 10, 96, 16, 64, 176, 496, 112, 208, 26, 4};
constexpr MoneyDialog GIFTS_DIALOG = {64, 144, 32, 15, 108, 69, 128, 160, 432, 80, 208, 30, 5};

// Has to run before the dialog's own contents, which are drawn on top of the inner panel laid down
// here.
void money_dialog_frame(const MoneyDialog& d) {
    advisor_draw_frame();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    ui_draw_panel(x + d.panel_x, y + d.panel_y, d.panel_w, d.panel_h);
    icon(MONEY_ICON, x + d.icon_x, y + d.title_y);
    text_draw_string_centred(IMPERIAL, d.title, x + d.title_x, y + d.title_y, d.title_w, FONT_LARGE_TITLE, 0);
    ui_draw_inner_panel(x + d.inner_x, y + d.inner_y, d.inner_w, d.inner_h);
}

// A right click goes back; a change of hover redraws the dialog.
void money_dialog_input(TextButton* buttons, int32_t count) {
    if (mouse_right_released) {
        advisor_dialog_back();
        return;
    }
    // The old hover is kept for comparison, so that resting on one button does not ask for a
    // redraw at every pass.
    const int32_t before = button_hover_text;
    button_hover_text = button_text_hit(screen_ui_x, screen_ui_y, buttons, count);
    if (before != button_hover_text) ui_redraw = 1;
    button_text_mouse(screen_ui_x, screen_ui_y, buttons, count);
}

// The test against zero comes second on purpose: with savings of -50, an amount of 100 first
// becomes -50 and then 0.
void limit_donation(CityRecord& c) {
    if (c.donation_amount > c.personal_savings) c.donation_amount = c.personal_savings;
    if (c.donation_amount < 0) c.donation_amount = 0;
}

// Counts gifts from the first and stops at the first one too dear, so the result n means gifts 0
// to n - 1. It relies on the costs rising from gift to gift.
int32_t gifts_affordable(const CityRecord& c) {
    int32_t n = 0;
    while (n < 3 && c.personal_savings >= c.gift_cost[n]) n++;
    return n;
}

// Only answer 1 sends the legions. The popup's saved window is set to the empire window as well,
// so that it agrees with the window just opened.
void send_legions(int32_t answer, void*) {
    if (answer != 1) return;
    formation_legions_dispatch();
    window_empire_open();
    popup_confirm_saved_window = WINDOW_EMPIRE;
}

// Runs after the popup is answered, when button_param1 may hold something else; that is why the
// index was put in request_selected.
void send_request(int32_t answer, void*) {
    if (answer == 1) request_dispatch(request_selected);
}

}  // namespace

// Military.

void advisor_refresh_formations() { formation_rebuild_members(); }

// Lets the chief advisor's page use the same warning as the threat line here.
int advisor_invasion_warned() { return invasion_warning_active(); }

// The first match wins, with imperial soldiers ahead of enemies and enemies ahead of a mere
// warning, the same order as on the chief advisor's page. 8 is the quiet case.
int32_t advisor_threat_item() {
    const CityRecord& c = city_current_record();
    if (c.figures_imperial_soldiers_this_tick) return 11;
    if (c.figures_enemies_this_tick) return 10;
    if (invasion_warning_active()) return 9;
    return 8;
}

// Tells the way back from the way out, which the chief advisor's page joins in one sentence.
// Travel is tested before the countdown, and 12 means that nothing is going on.
int32_t advisor_distant_battle_item() {
    const CityRecord& c = city_current_record();
    if (c.distant_battle_roman_months_to_travel_back > 0) return 15;
    if (c.distant_battle_roman_months_to_travel_forth > 0) return 14;
    if (c.distant_battle_months_until_battle > 0) return 13;
    return 12;
}

void advisor_military_draw() {
    if (!advisor_page_panel(40, 26)) return;
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_page_head(ADVISOR_MILITARY, 0);
    // Each column has a heading of two lines, texts 2i + 1 and 2i + 2, at the same 80 spacing as
    // the command buttons.
    for (int32_t i = 0; i < 3; i++) {
        text_draw_string(MILITARY, 2 * i + 1, x + 390 + 80 * i, y + 43, FONT_SMALL, 0);
        text_draw_string(MILITARY, 2 * i + 2, x + 390 + 80 * i, y + 58, FONT_SMALL, 0);
    }
    text_draw_string(LEGIONS, 36, x + 290, y + 58, FONT_SMALL, 0);
    const int32_t n = formation_count_legions();
    advisor_list[0] = n;
    const int32_t marker = image_group_start[IMAGE_GROUP_LIST_ARROW];
    // Without legions the two lines stand at 358 and 378. With legions a summary line is added at
    // 348 and they move down to 368 and 388.
    int32_t threat_y = 358;
    if (n > 0) {
        image_draw(marker, x + 42, y + 349);
        AdvisorRun(x + 62, y + 348, FONT_NORMAL_BODY)
            .count(COUNTED, 46, c.legion_soldiers_total)
            .text(MILITARY, 7)
            .count(COUNTED, 48, c.legion_count_city);
        threat_y = 368;
    }
    image_draw(marker, x + 42, y + threat_y + 1);
    text_draw_string(MILITARY, advisor_threat_item(), x + 62, y + threat_y, FONT_NORMAL_BODY, 0);
    image_draw(marker, x + 42, y + threat_y + 21);
    text_draw_string(MILITARY, advisor_distant_battle_item(), x + 62, y + threat_y + 20, FONT_NORMAL_BODY, 0);
    ui_draw_inner_panel(x + 32, y + 70, 36, 17);
    // Without legions one sentence takes the place of the rows, and there are no commands to draw.
    if (n <= 0) {
        text_draw_wrapped(MILITARY, 16, x + 64, y + 200, 496, FONT_NORMAL_PANEL, 0);
        return;
    }
    const int32_t commands = image_group_start[IMAGE_GROUP_LEGION_COMMANDS];
    for (int32_t r = 0; r < legion_rows(); r++) {
        const FormationRecord* f = legion_of_row(r + 1);
        // A row whose legion is gone stays blank; the rows after it keep their places, and so stay
        // in line with their buttons.
        if (!f) continue;
        const int32_t ry = y + 44 * r;
        ui_draw_button_frame(0, x + 38, ry + 77, 560, 40, 0);
        image_draw(image_group_start[IMAGE_GROUP_LEGION_FLAGS] + f->ordinal, x + 48, ry + 82);
        text_draw_string(LEGIONS, f->ordinal, x + 100, ry + 83, FONT_NORMAL_BODY, 0);
        const int32_t kind = f->figure_type == FIGURE_LEGION_HEAVY ? 33 : f->figure_type == FIGURE_LEGION_FAST ? 34 : 35;
        AdvisorRun(x + 100, ry + 100, FONT_NORMAL_BODY).number(f->num_figures).text(LEGIONS, kind);
        // Clamping to 0 to 100 keeps the morale text within 37 to 57. Morale 63 gives 63 / 5 = 12,
        // hence text 49.
        const int32_t morale = f->morale < 0 ? 0 : f->morale > 100 ? 100 : f->morale;
        text_draw_string_centred(LEGIONS, 37 + morale / 5, x + 240, ry + 91, 150, FONT_NORMAL_BODY, 0);
        for (int32_t j = 0; j < 3; j++) ui_draw_button_frame(0, x + 400 + 80 * j, ry + 83, 30, 30, 0);
        image_draw(commands + 0, x + 403, ry + 86);
        // The second and third icons show state: 2 when the legion is at its fort and 1 when away,
        // then 3 when it is marked for the empire's service and 4 when not.
        image_draw(commands + (f->is_at_fort ? 2 : 1), x + 483, ry + 86);
        image_draw(commands + (f->empire_service ? 3 : 4), x + 563, ry + 86);
    }
}

// Redraws only the frames of the command buttons, since only they change with the hover. The
// middle button of the third row has r = 2 and j = 1, hence hover number 8.
void advisor_military_draw_rows() {
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    advisor_list[0] = formation_count_legions();
    for (int32_t r = 0; r < legion_rows(); r++)
        for (int32_t j = 0; j < 3; j++)
            ui_draw_button_frame(0, x + 400 + 80 * j, y + 83 + 44 * r, 30, 30, button_hover_text == 3 * r + j + 1);
}

void advisor_military_input() {
    // Rows of legions that are gone take no hover and no click.
    const int32_t count = 3 * legion_rows();
    button_hover_text = button_text_hit(advisor_panel_x, advisor_panel_y, legion_buttons, count);
    button_text_mouse(advisor_panel_x, advisor_panel_y, legion_buttons, count);
}

void advisor_legion_goto() {
    const FormationRecord* f = legion_of_row(button_param1);
    if (!f) return;
    // One step in y is 162 places in the grid, one step in x a single place: x 10 and y 3 lie 496
    // places after the start of the map.
    cityview_centre_on(map_geometry.map_start_offset + f->x + 162 * f->y);
    ui_window_id = WINDOW_CITY;
    ui_redraw = 1;
}

void advisor_legion_return() {
    const FormationRecord* f = legion_of_row(button_param1);
    // A legion away at a distant battle ignores the order to return.
    if (!f || f->in_distant_battle) return;
    formation_legion_order_return(formation_legion_by_index(button_param1));
    ui_redraw = 1;
}

void advisor_legion_service_toggle() {
    FormationRecord* f = legion_of_row(button_param1);
    if (!f) return;
    // Writes plain 0 or 1 whatever the old non-zero value was; the members are rebuilt before the
    // page is drawn again.
    f->empire_service = f->empire_service ? 0 : 1;
    formation_rebuild_members();
    ui_redraw = 1;
}

// Imperial.

int32_t advisor_request_stock(int32_t i) {
    const ScenarioSettings& s = scenario_settings;
    const CityRecord& c = city_current_record();
    // Reads slot i without a check, so the caller must pass a valid request index, as the loop in
    // advisor_imperial_draw does.
    const int32_t r = s.request_resource[i];
    if (r == RESOURCE_MONEY) return c.treasury;
    // Troops at hand: the soldiers of all the city's legions.
    if (r == RESOURCE_TROOPS) return c.legion_soldiers_total;
    // Only 1 to 15 are looked up in the stores; another kind counts as none in stock and does not
    // read outside the array.
    return r > 0 && r < 16 ? c.resource_stored[r] : 0;
}

void advisor_imperial_draw() {
    // Done before the panel test, so the gift costs are brought up to date even when the page
    // itself is not drawn.
    city_update_gift_costs();
    if (!advisor_page_panel(40, 27)) return;
    const CityRecord& c = city_current_record();
    const ScenarioSettings& s = scenario_settings;
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    image_draw(image_group_start[IMAGE_GROUP_ADVISOR_ICONS] + ADVISOR_IMPERIAL - 1, x + 10, y + 10);
    text_draw(msgwin_player_name, x + 60, y + 12, FONT_LARGE_TITLE, 0);
    AdvisorRun(x + 60, y + 44, FONT_NORMAL_BODY).text(IMPERIAL, 0).number(c.rating_favour);
    // Favour is clamped to 0 to 100 and gives texts 22 to 42. Favour 47 gives 47 / 5 = 9, hence
    // text 31.
    const int32_t favour = c.rating_favour < 0 ? 0 : c.rating_favour > 100 ? 100 : c.rating_favour;
    text_draw_wrapped(IMPERIAL, 22 + favour / 5, x + 60, y + 60, 544, FONT_NORMAL_BODY, 0);
    ui_draw_inner_panel(x + 32, y + 90, 36, 14);
    int32_t rows = 0;
    // The call for troops is shown only while the battle is still ahead and no force is on its way
    // out. It takes the first row and pushes the requests down by one.
    if (c.distant_battle_months_until_battle > 0 && c.distant_battle_roman_months_to_travel_forth == 0) {
        const int32_t ry = y + 96;
        ui_draw_button_frame(0, x + 38, ry, 560, 40, 0);
        icon(WEAPONS_ICON, x + 50, ry + 10);
        const int32_t city = c.distant_battle_city;
        // An id outside the table of cities falls back to name 0 and reads no entry.
        const int32_t name = city > 0 && city < TRADE_CITY_COUNT ? trade_cities[static_cast<size_t>(city)].name_id : 0;
        AdvisorRun(x + 80, ry + 6, FONT_NORMAL_BODY).text(IMPERIAL, 72).text(TEXT_GROUP_CITY_NAMES, name);
        // Strength up to 45 gives 73, 46 to 88 gives 74, and 89 or more gives 75.
        const int32_t strength = c.distant_battle_enemy_strength < 46 ? 73 : c.distant_battle_enemy_strength < 89 ? 74 : 75;
        AdvisorRun(x + 80, ry + 24, FONT_NORMAL_BODY).text(IMPERIAL, strength).count(COUNTED, 4, c.distant_battle_months_until_battle);
        rows++;
    }
    // Looks through 20 request slots but stops when five rows are filled, so a call for troops
    // leaves four rows for requests.
    for (int32_t j = 0; j < 20 && rows < REQUEST_ROWS; j++) {
        const int32_t r = s.request_resource[j];
        // Skipped slots take up no row, so a row number is not a request index: if only slots 2
        // and 5 are visible, they stand in rows 0 and 1 when no battle comes first.
        if (r <= 0 || !s.request_visible[j]) continue;
        const int32_t ry = y + 96 + 42 * rows;
        ui_draw_button_frame(0, x + 38, ry, 560, 40, 0);
        text_draw_number(s.request_amount[j], '@', " ", x + 40, ry + 6, FONT_NORMAL_BODY, 0);
        // Kinds from 16 up are not stored goods, so their image is taken straight from the group
        // without the offset that icon adds.
        if (r < 16) icon(r, x + 110, ry + 4);
        else image_draw(image_group_start[IMAGE_GROUP_RESOURCE_ICONS] + r, x + 110, ry + 4);
        text_draw_string(TEXT_GROUP_RESOURCES, r, x + 150, ry + 6, FONT_NORMAL_BODY, 0);
        AdvisorRun(x + 310, ry + 6, FONT_NORMAL_BODY).count(COUNTED, 4, s.request_months_left[j]).text(TEXT_GROUP_MESSAGE_WINDOW, 2);
        const int32_t stock = advisor_request_stock(j);
        AdvisorRun line(x + 40, ry + 24, FONT_NORMAL_BODY);
        line.number(stock).text(IMPERIAL, r == RESOURCE_MONEY ? 44 : 43);
        // A stock equal to the amount asked is enough and gives 47; only a smaller one gives 48.
        line.text(IMPERIAL, stock < s.request_amount[j] ? 48 : 47);
        rows++;
    }
    if (rows == 0) text_draw_wrapped(IMPERIAL, 21, x + 64, y + 160, 512, FONT_NORMAL_BODY, 0);
}

void advisor_imperial_draw_rows() {
    const CityRecord& c = city_current_record();
    const int32_t x = advisor_panel_x, y = advisor_panel_y;
    ui_draw_inner_panel(x + 64, y + 324, 32, 6);
    text_draw_string(TEXT_GROUP_RANKS, c.player_rank, x + 72, y + 338, FONT_LARGE_TALL, 0);
    AdvisorRun(x + 72, y + 372, FONT_NORMAL_BODY).text(IMPERIAL, 1).number(c.personal_savings, " Dn");
    ui_draw_button_frame(0, x + 320, y + 367, 250, 20, button_hover_text == 1);
    text_draw_string_centred(IMPERIAL, 2, x + 320, y + 372, 250, FONT_NORMAL_BODY, 0);
    ui_draw_button_frame(0, x + 70, y + 393, 500, 20, button_hover_text == 2);
    // The rank is clamped to 0 to 10, which keeps the salary text within 4 to 14, the same texts
    // the salary dialog lists.
    const int32_t rank = c.salary_rank < 0 ? 0 : c.salary_rank > 10 ? 10 : c.salary_rank;
    AdvisorRun(x + 120, y + 398, FONT_NORMAL_BODY).text(IMPERIAL, 4 + rank).number(c.salary_amount).text(IMPERIAL, 3);
    ui_draw_button_frame(0, x + 320, y + 341, 250, 20, button_hover_text == 3);
    text_draw_string_centred(IMPERIAL, 49, x + 320, y + 346, 250, FONT_NORMAL_BODY, 0);
    // Only rows with something behind them get a frame again, so an empty row shows no hover.
    for (int32_t k = 0; k < REQUEST_ROWS; k++)
        if (request_check_dispatch(k))
            ui_draw_button_frame(0, x + 38, y + 96 + 42 * k, 560, 40, button_hover_text == 4 + k);
}

void advisor_imperial_input() {
    button_hover_text = button_text_hit(advisor_panel_x, advisor_panel_y, imperial_buttons, 3 + REQUEST_ROWS);
    // A request row with nothing behind it takes no click.
    if (button_hover_text >= 4 && !request_check_dispatch(button_hover_text - 4)) button_hover_text = 0;
    button_text_mouse(advisor_panel_x, advisor_panel_y, imperial_buttons, 3 + REQUEST_ROWS);
}

void advisor_request_click() {
    const int32_t r = request_check_dispatch(button_param1);
    // A zero must be caught here as well, because the mouse test in advisor_imperial_input still
    // runs over the whole button table.
    if (r == 0) return;
    city_current_record().legions_for_empire_service = 0;
    // The first three popups only inform and carry an empty action. The last two hand over a
    // callback, which acts when the answer is 1.
    if (r == REQUEST_TROOPS_NO_LEGIONS) popup_confirm_open(CONFIRM_NO_LEGIONS, PopupAction{}, 0);
    else if (r == REQUEST_TROOPS_NONE_CHOSEN) popup_confirm_open(CONFIRM_NONE_CHOSEN, PopupAction{}, 0);
    else if (r == -1) popup_confirm_open(CONFIRM_CANNOT, PopupAction{}, 0);
    else if (r == REQUEST_TROOPS_READY) popup_confirm_open(CONFIRM_SEND_LEGIONS, {send_legions, nullptr}, 2);
    else if (r > 0) {
        // Positive results are the request index plus 1, which leaves 0 free for an empty row: a
        // result of 4 selects request 3. It is stored before the popup opens, as the callback
        // reads it.
        request_selected = r - 1;
        popup_confirm_open(CONFIRM_SEND_REQUEST, {send_request, nullptr}, 2);
    }
}

void advisor_salary_open() {
    ui_window_id = WINDOW_SALARY;
    ui_redraw = 1;
}

void advisor_salary_dialog_draw() {
    money_dialog_frame(SALARY_DIALOG);
    const CityRecord& c = city_current_record();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    for (int32_t i = 0; i < SALARY_RANKS; i++) {
        const Font font = button_hover_text == i + 2 ? FONT_NORMAL_LINK : FONT_NORMAL_TEXT;
        text_draw_string(IMPERIAL, 4 + i, x + 176, y + 90 + 20 * i, font, 0);
        text_draw_number(salary_by_rank[i], '@', " Dn", x + 376, y + 90 + 20 * i, font, 0);
    }
    // The months of continued governing come first, because advisor_salary_choose refuses a change
    // during them. Otherwise the advice depends on whether the salary rank is above the player's
    // own rank.
    const int32_t advice = c.continue_governing_months > 0 ? 77 : c.salary_rank > c.player_rank ? 71 : 76;
    text_draw_wrapped(IMPERIAL, advice, x + 152, y + 336, 336, FONT_NORMAL_BODY, 0);
    ui_draw_button_frame(0, x + 240, y + 395, 160, 20, button_hover_text == 1);
    text_draw_string_centred(TEXT_GROUP_TITLE, 4, x + 176, y + 400, 288, FONT_NORMAL_BODY, 0);
}

void advisor_salary_input() { money_dialog_input(salary_buttons, 1 + SALARY_RANKS); }

void advisor_salary_choose() {
    CityRecord& c = city_current_record();
    const int32_t i = button_param1;
    // A refused choice leaves the dialog open and changes nothing.
    if (c.continue_governing_months > 0 || i < 0 || i >= SALARY_RANKS) return;
    // Rank and amount are stored together, since the imperial page prints the rank's title beside
    // the amount; rank 4 goes with 12. Finance and favour are then brought into line before the
    // dialog closes.
    c.salary_rank = i;
    c.salary_amount = salary_by_rank[i];
    finance_copy_salary();
    rating_favour_explanation();
    advisor_dialog_back();
}

void advisor_donation_open() {
    CityRecord& c = city_current_record();
    // The amount is kept from the last visit and the savings may have shrunk since, so it is
    // trimmed before it is shown.
    if (c.donation_amount > c.personal_savings) c.donation_amount = c.personal_savings;
    ui_window_id = WINDOW_DONATION;
    ui_redraw = 1;
}

// Draws the texts only. The frames that react to the hover, and the arrows, come from
// advisor_donation_dialog_buttons.
void advisor_donation_dialog_draw() {
    money_dialog_frame(DONATION_DIALOG);
    const CityRecord& c = city_current_record();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    // Four presets are printed as numbers; the fifth, DONATION_ALL, is written as text 19 instead
    // of its large figure.
    for (int32_t p = 0; p < 4; p++)
        text_draw_number_centred(donation_presets[p], '@', " ", x + 124 + 80 * p, y + 221, 64, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(IMPERIAL, 19, x + 444, y + 221, 64, FONT_NORMAL_BODY, 0);
    text_draw_string(IMPERIAL, 17, x + 128, y + 248, FONT_NORMAL_BODY, 0);
    text_draw_number(c.donation_amount, '@', " ", x + 328, y + 248, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(TEXT_GROUP_TITLE, 4, x + 336, y + 288, 160, FONT_NORMAL_BODY, 0);
    text_draw_string_centred(IMPERIAL, 18, x + 144, y + 288, 160, FONT_NORMAL_BODY, 0);
}

void advisor_donation_dialog_buttons() {
    const int32_t x = screen_ui_x, y = screen_ui_y;
    for (int32_t p = 0; p < 5; p++) ui_draw_button_frame(0, x + 128 + 80 * p, y + 216, 64, 20, button_hover_text == 3 + p);
    ui_draw_button_frame(0, x + 336, y + 283, 160, 20, button_hover_text == 1);
    ui_draw_button_frame(0, x + 144, y + 283, 160, 20, button_hover_text == 2);
    arrows_draw(donation_arrows, 2);
}

void advisor_donation_input() {
    if (mouse_right_released) {
        advisor_dialog_back();
        return;
    }
    // An arrow click is used up here, and the hover and the other buttons wait for the next pass.
    if (button_arrow_mouse(screen_ui_x, screen_ui_y, donation_arrows, 2)) return;
    button_hover_text = button_text_hit(screen_ui_x, screen_ui_y, donation_buttons, 7);
    button_text_mouse(screen_ui_x, screen_ui_y, donation_buttons, 7);
}

void advisor_donation_preset() {
    if (button_param1 < 0 || button_param1 > 4) return;
    CityRecord& c = city_current_record();
    // The raw preset goes in first and is then limited: with savings of 3200, choosing 5000 or
    // DONATION_ALL leaves 3200.
    c.donation_amount = donation_presets[button_param1];
    limit_donation(c);
    ui_redraw = 1;
}

void advisor_donation_step() {
    CityRecord& c = city_current_record();
    // Steps are 10 except where the limit cuts in: from 20 with savings of 25, a step up stops at
    // 25, and the next step down gives 15.
    c.donation_amount += button_param1 ? -10 : 10;
    limit_donation(c);
    ui_redraw = 1;
}

void advisor_donate() {
    CityRecord& c = city_current_record();
    // Limited once more just before paying, so that the payment cannot exceed the savings as they
    // stand now.
    limit_donation(c);
    // The same amount is added to the treasury and taken from the savings, and entered under this
    // year's donations: 500 given moves all three by 500. The estimates follow, since they must
    // see the new figures.
    c.treasury += c.donation_amount;
    c.donations_this_year += c.donation_amount;
    c.personal_savings -= c.donation_amount;
    finance_estimate_tribute();
    finance_sum_totals();
    advisor_dialog_back();
}

void advisor_gifts_open() {
    CityRecord& c = city_current_record();
    // The costs must be fresh before they are compared with the savings below.
    city_update_gift_costs();
    // The two tests run from dear to cheap, so a choice of 2 can drop to 1 and then on to 0. It
    // stays at 0 even if that gift is too dear; advisor_gift_send tests for this.
    if (c.gift_selected == 2 && c.personal_savings < c.gift_cost[2]) c.gift_selected = 1;
    if (c.gift_selected == 1 && c.personal_savings < c.gift_cost[1]) c.gift_selected = 0;
    ui_window_id = WINDOW_GIFTS;
    ui_redraw = 1;
}

void advisor_gifts_dialog_draw() {
    money_dialog_frame(GIFTS_DIALOG);
    const CityRecord& c = city_current_record();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    AdvisorRun(x + 144, y + 304, FONT_NORMAL_BODY).text(IMPERIAL, 50).count(COUNTED, 4, c.months_since_gift);
    text_draw_string_centred(TEXT_GROUP_TITLE, 4, x + 400, y + 341, 160, FONT_NORMAL_BODY, 0);
}

void advisor_gifts_dialog_options() {
    const CityRecord& c = city_current_record();
    const int32_t x = screen_ui_x, y = screen_ui_y;
    const int32_t affordable = gifts_affordable(c);
    // With no gift within reach, a sentence takes the place of the list and the send button is not
    // drawn.
    if (affordable == 0) {
        text_draw_wrapped(IMPERIAL, 70, x + 160, y + 224, 352, FONT_NORMAL_BODY, 0);
    } else {
        for (int32_t s = 0; s < affordable; s++) {
            const int32_t gy = y + 218 + 20 * s;
            const Font font = button_hover_text == s + 1 ? FONT_NORMAL_LINK : FONT_NORMAL_TEXT;
            text_draw_string(IMPERIAL, 63 + s, x + 96, gy, FONT_NORMAL_TEXT, 0);
            // Each gift has four names, so the clamp to 0 to 3 keeps it from showing a name of the
            // next gift. Gift 2 with variant 3 gives 51 + 8 + 3 = 62.
            const int32_t variant = c.gift_name_variant[s] < 0 ? 0 : c.gift_name_variant[s] > 3 ? 3 : c.gift_name_variant[s];
            AdvisorRun(x + 199, gy, font).text(IMPERIAL, 51 + 4 * s + variant).number(c.gift_cost[s], "Dn");
        }
        // The button names the chosen gift with texts 66 to 68, so the choice is clamped to 0 to
        // 2.
        const int32_t chosen = c.gift_selected < 0 ? 0 : c.gift_selected > 2 ? 2 : c.gift_selected;
        ui_draw_button_frame(0, x + 96, y + 336, 256, 20, button_hover_text == 4);
        text_draw_string_centred(IMPERIAL, 66 + chosen, x + 96, y + 341, 240, FONT_NORMAL_BODY, 0);
    }
    ui_draw_button_frame(0, x + 400, y + 336, 160, 20, button_hover_text == 5);
}

void advisor_gifts_input() { money_dialog_input(gift_buttons, 5); }

void advisor_gift_choose() {
    CityRecord& c = city_current_record();
    const int32_t p = button_param1;
    if (p < 1 || p > 3) return;
    // A gift beyond the savings leaves the earlier choice as it was. This matters because
    // gift_buttons still holds all three rows when fewer are drawn.
    if (c.personal_savings >= c.gift_cost[p - 1]) c.gift_selected = p - 1;
    ui_redraw = 1;
}

void advisor_gift_send() {
    const CityRecord& c = city_current_record();
    // Below the cost of the first gift nothing is sent and the dialog stays open.
    if (c.personal_savings < c.gift_cost[0]) return;
    city_send_gift();
    advisor_dialog_back();
}
