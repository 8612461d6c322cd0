// Font metrics and the glyph map. The upper half of the map follows Latin-1
// from 192 on, with the DOS letters of 128..168 sharing the same glyphs.
#include "graphics/font.h"

// Rows are found by position, so their order must follow the Font values. Drawn and measured
// advances differ for the large fonts: in FONT_LARGE_TITLE three glyphs and a blank measure 3 x 1
// + 2 = 5 pixels more than they draw.
const std::array<FontMetrics, FONT_COUNT> font_metrics_table = {{
    {6, 1, 6, 1, 11},   // FONT_NORMAL_SPACED
    {6, 0, 6, 0, 11},   // FONT_NORMAL_BODY
    {6, 0, 6, 0, 11},   // FONT_NORMAL_TEXT
    {6, 0, 6, 0, 11},   // FONT_NORMAL_LINK
    {8, 1, 10, 1, 23},  // FONT_LARGE_SPACED
    {8, 0, 10, 1, 23},  // FONT_LARGE_TITLE
    {8, 0, 10, 1, 24},  // FONT_LARGE_TALL
    {4, 1, 4, 1, 9},    // FONT_SMALL
    {6, 0, 6, 0, 11},   // FONT_NORMAL_PANEL
    {6, 0, 6, 0, 11},   // FONT_NORMAL_9
}};

namespace {

struct GlyphPair {
    uint8_t code;
    uint8_t glyph;
};

// Codes besides letters and digits; one left out of all three has no glyph. Several codes may
// share a glyph, as 132 and 228 share 81. Code 0 has one too (32, the same as 'F'), so looking up
// a string's terminator does not give 0. A glyph above 134 would reach into the next font's
// images.
constexpr GlyphPair glyph_pairs[] = {
    {0, 32},    {4, 32},    {33, 63},   {34, 64},   {37, 65},   {39, 74},   {40, 67},
    {41, 68},   {42, 66},   {43, 70},   {44, 78},   {45, 69},   {46, 79},   {47, 77},
    {58, 72},   {59, 73},   {61, 71},   {63, 75},   {92, 99},   {95, 80},   {128, 101},
    {129, 97},  {130, 86},  {131, 84},  {132, 81},  {133, 83},  {134, 1},   {135, 103},
    {136, 129}, {137, 85},  {138, 87},  {139, 89},  {140, 110}, {141, 93},  {142, 105},
    {143, 27},  {144, 106}, {145, 103}, {146, 109}, {147, 96},  {148, 93},  {149, 95},
    {150, 100}, {151, 99},  {152, 25},  {153, 123}, {154, 107}, {156, 111}, {160, 82},
    {161, 127}, {162, 94},  {163, 98},  {164, 102}, {165, 108}, {166, 1},   {167, 15},
    {168, 128}, {176, 130}, {191, 128}, {192, 114}, {193, 112}, {194, 113}, {195, 113},
    {196, 105}, {197, 131}, {198, 109}, {199, 101}, {200, 116}, {201, 106}, {202, 115},
    {203, 115}, {204, 119}, {205, 117}, {206, 118}, {207, 118}, {209, 108}, {210, 122},
    {211, 120}, {212, 121}, {213, 121}, {214, 123}, {216, 132}, {217, 126}, {218, 124},
    {219, 125}, {220, 107}, {221, 51},  {223, 104}, {224, 83},  {225, 82},  {226, 84},
    {227, 81},  {228, 81},  {229, 133}, {230, 103}, {231, 101}, {232, 87},  {233, 86},
    {234, 88},  {235, 85},  {236, 91},  {237, 90},  {238, 92},  {239, 89},  {241, 102},
    {242, 95},  {243, 94},  {244, 96},  {245, 96},  {246, 93},  {248, 134}, {249, 99},
    {250, 98},  {251, 100}, {252, 97},  {253, 25},  {255, 25},
};

// Starts from all zeros, then numbers the runs: 'c' is 3, 'C' is 29, '5' is 57. '0' comes after
// '9', so it is set apart from the digit loop.
constexpr std::array<uint8_t, 256> make_glyph_map() {
    std::array<uint8_t, 256> map{};
    for (int c = 'a'; c <= 'z'; c++) map[c] = static_cast<uint8_t>(c - 'a' + 1);
    for (int c = 'A'; c <= 'Z'; c++) map[c] = static_cast<uint8_t>(c - 'A' + 27);
    for (int c = '1'; c <= '9'; c++) map[c] = static_cast<uint8_t>(c - '1' + 53);
    map['0'] = 62;
    for (const GlyphPair& p : glyph_pairs) map[p.code] = p.glyph;
    return map;
}

}  // namespace

// Built at compile time, so start-up code in other files can already read it.
const std::array<uint8_t, 256> font_glyph_map = make_glyph_map();

// These codes must stay without a glyph: a blank's advance is used only where the map gives 0.
static_assert(make_glyph_map()[' '] == 0 && make_glyph_map()['#'] == 0 && make_glyph_map()['@'] == 0);
static_assert(make_glyph_map()['z'] == 26 && make_glyph_map()['Z'] == 52 && make_glyph_map()['0'] == 62);
