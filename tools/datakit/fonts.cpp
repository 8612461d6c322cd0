// The ten fonts of the kit, rendered with FreeType from the DejaVu faces: one
// image per glyph of the glyph map, as tall as the font's line (accented
// capitals taller, raised by the text drawer), as wide as the glyph's advance.
// Fonts drawn in the text colour keep only the glyph's shape; the others carry
// their own colours, with a softer tone on the anti-aliased edge.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fonts.h"
#include "graphics/font.h"

namespace {

const char* const dejavu_dir = "/usr/share/fonts/truetype/dejavu/";

struct FontStyle {
    const char* face;
    int pixels;     // FreeType pixel size
    int baseline;   // rows of the cell above the baseline
    int own_colour; // 0: the shape only, drawn in the text colour
    uint16_t ink, edge;
    int trim = 0;   // taken off the advance where the drawer's spacing already separates letters
};

// Indexed by Font; cell heights are the line heights of font_metrics_table.
const FontStyle font_styles[FONT_COUNT] = {
    {"DejaVuSans.ttf", 10, 9, 0, 0, 0},                                               // NORMAL_SPACED
    {"DejaVuSans-Bold.ttf", 10, 9, 0, 0, 0},                                          // NORMAL_BODY
    {"DejaVuSerif.ttf", 11, 9, 1, art_rgb(0, 0, 0), art_rgb(14, 12, 9)},              // NORMAL_TEXT
    {"DejaVuSerif-Bold.ttf", 11, 9, 1, art_rgb(0, 0, 3), art_rgb(14, 12, 10)},        // NORMAL_LINK
    {"DejaVuSans-Bold.ttf", 18, 18, 0, 0, 0},                                         // LARGE_SPACED
    {"DejaVuSerif-Bold.ttf", 19, 18, 1, art_rgb(4, 3, 1), art_rgb(15, 12, 8)},        // LARGE_TITLE
    {"DejaVuSerifCondensed-Bold.ttf", 21, 19, 1, art_rgb(12, 6, 1), art_rgb(20, 14, 7)},  // LARGE_TALL
    {"DejaVuSansCondensed-Bold.ttf", 9, 7, 0, 0, 0, 1},                               // SMALL
    {"DejaVuSans-Bold.ttf", 10, 9, 0, 0, 0},                                          // NORMAL_PANEL
    {"DejaVuSans.ttf", 10, 9, 1, art_rgb(2, 3, 8), art_rgb(12, 13, 17)},              // NORMAL_9
};

// The character each glyph number shows (glyph 1 first).
const char32_t glyph_chars[FONT_GLYPH_COUNT] = {
    U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'p', U'q',
    U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z',
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O', U'P', U'Q',
    U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z',
    U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'0',
    U'!', U'"', U'%', U'*', U'(', U')', U'-', U'+', U'=', U':', U';', U'\'', U'?', U'&', U'/', U',', U'.', U'_',
    U'ä', U'á', U'à', U'â', U'ë', U'é', U'è', U'ê', U'ï', U'í', U'ì', U'î', U'ö', U'ó', U'ò', U'ô', U'ü',
    U'ú', U'ù', U'û', U'ç', U'ñ', U'æ', U'ß', U'Ä', U'É', U'Ü', U'Ñ', U'Æ', U'î', U'£', U'Á', U'Â', U'À',
    U'Ê', U'È', U'Í', U'Î', U'Ì', U'Ó', U'Ô', U'Ò', U'Ö', U'Ú', U'Û', U'Ù', U'í', U'¿', U'ê', U'°', U'Å',
    U'Ø', U'å', U'ø',
};

FT_Library library;

struct OpenFace {
    std::string file;
    int pixels;
    FT_Face face;
};
std::vector<OpenFace> open_faces;

// Faces stay open for the generator's run, one per file and size.
FT_Face face_at(const char* file, int pixels) {
    for (const OpenFace& f : open_faces)
        if (f.file == file && f.pixels == pixels) return f.face;
    if (!library && FT_Init_FreeType(&library)) return nullptr;
    std::string path = std::string(dejavu_dir) + file;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face)) {
        std::fprintf(stderr, "datakit: cannot open %s\n", path.c_str());
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, pixels);
    open_faces.push_back(OpenFace{file, pixels, face});
    return face;
}

FT_Face face_of(int font) { return face_at(font_styles[font].face, font_styles[font].pixels); }

}  // namespace

namespace {

// One rendering of a glyph, placed relative to the baseline.
struct Rendered {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<uint8_t> coverage;  // 0..255
};

int render(FT_Face face, char32_t ch, int mono, Rendered* out) {
    const FT_Int32 load = mono ? FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME
                               : FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Char(face, ch, load)) return 0;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    out->left = slot->bitmap_left;
    out->top = slot->bitmap_top;
    out->width = int(bm.width);
    out->rows = int(bm.rows);
    out->advance = int((slot->advance.x + 32) >> 6);
    out->coverage.assign(size_t(out->width) * size_t(out->rows), 0);
    for (int r = 0; r < out->rows; r++) {
        const uint8_t* row = bm.buffer + r * bm.pitch;
        for (int c = 0; c < out->width; c++)
            out->coverage[size_t(r * out->width + c)] =
                bm.pixel_mode == FT_PIXEL_MODE_MONO ? uint8_t(((row[c >> 3] >> (7 - (c & 7))) & 1) * 255) : row[c];
    }
    return 1;
}

void plot(ArtImage& image, const Rendered& g, int baseline_row, int shift, int threshold, uint16_t colour) {
    for (int r = 0; r < g.rows; r++)
        for (int c = 0; c < g.width; c++)
            if (g.coverage[size_t(r * g.width + c)] >= threshold)
                art_put(image, shift + g.left + c, baseline_row - g.top + r, colour);
}

}  // namespace

// Shape-only glyphs are one bit deep: the hinted monochrome rendering keeps
// their stems whole. Coloured glyphs lay that same core over a softer tone
// where the anti-aliased rendering covers the edge.
void art_fonts(ArtImage& image) {
    const int font = image.index / FONT_GLYPH_COUNT;
    const int glyph = image.index % FONT_GLYPH_COUNT;
    if (font >= FONT_COUNT) return;
    const FontStyle& style = font_styles[font];
    const int cell = font_metrics_table[font].line_height;
    FT_Face face = face_of(font);
    Rendered core, soft;
    if (!face || !render(face, glyph_chars[glyph], 1, &core)) return;
    if (style.own_colour && !render(face, glyph_chars[glyph], 0, &soft)) return;
    // Marks above the cell (accents on capitals) make the image taller at the
    // top; the drawer raises only the accented glyphs, so the others are cut.
    const bool accented = glyph + 1 > 80 && glyph + 1 != 101;
    const int reach = std::max(core.top, style.own_colour ? soft.top : 0);
    const int above = accented ? std::max(0, reach - style.baseline) : 0;
    const int shift = std::max(0, -std::min(core.left, style.own_colour ? soft.left : 0));
    const int width = std::max({1, core.advance - style.trim, shift + core.left + core.width});
    art_resize(image, width, cell + above);
    image.kind = style.own_colour ? ArtKind::Sprite : ArtKind::Glyph;
    const int baseline_row = style.baseline + above;
    if (style.own_colour) plot(image, soft, baseline_row, shift, 150, style.edge);
    plot(image, core, baseline_row, shift, 128, style.ink == ART_CLEAR ? 0 : style.ink);
}

uint16_t art_mix(uint16_t under, uint16_t over, int alpha) {
    if (alpha <= 0) return under;
    if (alpha >= 255 || under == ART_CLEAR) return alpha >= 128 ? over : under;
    auto channel = [&](int shift) {
        int a = (under >> shift) & 31, b = (over >> shift) & 31;
        return (a * (255 - alpha) + b * alpha + 127) / 255;
    };
    return art_rgb(channel(10), channel(5), channel(0));
}

int32_t art_text_width(const char* face_file, int pixels, const char* text) {
    FT_Face face = face_at(face_file, pixels);
    int32_t width = 0;
    for (const char* p = text; face && *p; p++)
        if (!FT_Load_Char(face, uint8_t(*p), FT_LOAD_DEFAULT)) width += int32_t((face->glyph->advance.x + 32) >> 6);
    return width;
}

void art_text(ArtImage& image, const char* face_file, int pixels, int32_t x, int32_t y, const char* text,
              uint16_t colour) {
    FT_Face face = face_at(face_file, pixels);
    for (const char* p = text; face && *p; p++) {
        Rendered g;
        if (!render(face, uint8_t(*p), 0, &g)) continue;
        for (int r = 0; r < g.rows; r++)
            for (int c = 0; c < g.width; c++) {
                const int px = x + g.left + c, py = y - g.top + r;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                uint16_t& under = image.pixels[size_t(py) * size_t(image.width) + size_t(px)];
                under = art_mix(under, colour, g.coverage[size_t(r * g.width + c)]);
            }
        x += g.advance;
    }
}
