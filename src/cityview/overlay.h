// The overlay views of the city: map_style, which overlay is drawn (0 = the
// normal view), its own ground and row passes and its figure filter. Ordinary
// buildings lie flat, the buildings of the overlay's service keep their
// picture, and a column over each house (or building) shows its value.
// Chosen in the overlay menu; drawn by cityview_draw in place of the normal
// passes. Drawing reads the city's records and writes only the back buffer.
#pragma once
#include <cstdint>

struct BuildingRecord;
struct FigureRecord;

enum Overlay : int32_t {
    OVERLAY_NONE = 0,
    OVERLAY_WATER = 2,
    OVERLAY_RELIGION = 4,
    OVERLAY_FIRE = 8,
    OVERLAY_DAMAGE = 9,
    OVERLAY_CRIME = 10,
    OVERLAY_ENTERTAINMENT = 11,
    OVERLAY_THEATRE = 12,
    OVERLAY_AMPHITHEATRE = 13,
    OVERLAY_COLOSSEUM = 14,
    OVERLAY_HIPPODROME = 15,
    OVERLAY_EDUCATION = 16,
    OVERLAY_SCHOOL = 17,
    OVERLAY_LIBRARY = 18,
    OVERLAY_ACADEMY = 19,
    OVERLAY_BARBER = 20,
    OVERLAY_BATHS = 21,
    OVERLAY_CLINIC = 22,
    OVERLAY_HOSPITAL = 23,
    OVERLAY_TAX_INCOME = 24,
    OVERLAY_FOOD_STOCKS = 25,
    OVERLAY_DESIRABILITY = 26,
    OVERLAY_LABOUR = 27,
    OVERLAY_NATIVES = 28,
    OVERLAY_PROBLEMS = 29,
};

extern int32_t map_style;  // Overlay, 0 = the normal view

// Colour offsets of the flat tiles in the water overlay.
inline constexpr int32_t OVERLAY_COLOUR_RESERVOIR = 8;
inline constexpr int32_t OVERLAY_COLOUR_FOUNTAIN = 16;
inline constexpr int32_t OVERLAY_COLOUR_BOTH = 24;

void cityview_draw_overlay_ground();
void cityview_draw_overlay_rows();
// 1 when the current overlay shows the figure.
int overlay_shows_figure(int32_t figure_id);

// The values the passes draw by, for the overlay given.
// 1 when the overlay shows buildings of this type with their own picture.
int overlay_shows_type(int32_t overlay, int32_t type);
// 1 when the building gets a column, with its height (0..10) and colour set (0/1).
int overlay_column(int32_t overlay, const BuildingRecord& b, int32_t* height, int32_t* second_set);
// 1 when the overlay draws the figure.
int overlay_figure_shown(int32_t overlay, const FigureRecord& f);
// Band 0..9 of a desirability value.
int32_t overlay_desirability_band(int32_t desirability);
// The food supply of a house in percent of its need, 400 when its level needs no food.
int32_t overlay_house_food_supply(const BuildingRecord& b);
// A house's share of its tax base at the city's tax rate.
int32_t overlay_house_tax(const BuildingRecord& b);

// Drawers at a cell's screen position. The flat building is drawn from the
// anchor tile at grid_offset whose cell is at (x, y); colour 0 or one of the
// water colours.
void overlay_draw_flat_building(int32_t grid_offset, int32_t x, int32_t y, int32_t colour);
void overlay_draw_column(int32_t height, int32_t x, int32_t y, int32_t second_set);
