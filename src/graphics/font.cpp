/*
 * Maps a font number to its metrics, FONT_NORMAL_BODY's when out of range, and to its first
 * glyph's image id.
 */
#include "graphics/font.h"

#include "graphics/image_index.h"

const FontMetrics& font_metrics(Font font) {
    if (font < 0 || font >= FONT_COUNT) return font_metrics_table[FONT_NORMAL_BODY];
    return font_metrics_table[font];
}

int32_t font_first_image(Font font) {
    return image_group_start[IMAGE_GROUP_FONTS] + FONT_GLYPH_COUNT * static_cast<int32_t>(font);
}
