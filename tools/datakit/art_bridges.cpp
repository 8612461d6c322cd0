// Bridges over water, piece by piece: low plank bridges on posts and tall
// stone bridges with a pillar and long ramps, each piece drawn relative to
// the water tile it stands on, and the white diamond outline the
// construction ghost tints green or red.
#include <cmath>

#include "art.h"
#include "graphics/image_groups.h"

namespace {

struct BridgePiece {
    int8_t dx, dy;  // where the city view draws the piece from its tile's box
    int along_down;  // 0: the bridge runs up-right on screen, 1: down-right
    float t0, t1;    // extent along the bridge in half tiles from the tile's centre
    int shore;       // -1 or +1: the end that meets the land, 0 none
    int tall, pillar;
};

// By position in the group.
constexpr BridgePiece pieces[16] = {
    {-1, -8, 1, -1, 1, -1, 0, 0},    {5, -21, 1, -1, 1, 0, 0, 0},    {7, -20, 1, -1, 1, 1, 0, 0},
    {0, -8, 0, -1, 1, 1, 0, 0},      {0, -21, 0, -1, 1, 0, 0, 0},    {0, -20, 0, -1, 1, -1, 0, 0},
    {-1, -12, 1, -1, 3, -1, 1, 0},   {7, -38, 1, -1, 1, 0, 1, 0},    {-23, -53, 1, -3, 1, 1, 1, 0},
    {-30, -12, 0, -3, 1, 1, 1, 0},   {0, -37, 0, -1, 1, 0, 1, 0},    {-3, -50, 0, -1, 3, -1, 1, 0},
    {7, -38, 1, -1, 1, 0, 1, 1},     {0, -38, 0, -1, 1, 0, 1, 1},    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
};

void draw_piece(ArtImage& image, const BridgePiece& p) {
    art_resize(image, 100, 90);
    art_clear(image, ART_CLEAR);
    if (p.t1 <= p.t0) return;
    const float cx = 29.0f - p.dx, cy = 15.0f - p.dy;
    const float ax = 15.0f, ay = p.along_down ? 7.5f : -7.5f;     // half a tile along the bridge
    const float sx = p.along_down ? 15.0f : 15.0f, sy = p.along_down ? -7.5f : 7.5f;  // half a tile across
    const float width = p.tall ? 0.42f : 0.36f;
    const float top = p.tall ? 22.0f : 7.0f;
    uint16_t deck = p.tall ? art_rgb(22, 20, 17) : art_rgb(20, 13, 6);
    uint16_t seam = p.tall ? art_rgb(16, 14, 12) : art_rgb(13, 8, 3);
    uint16_t rail = p.tall ? art_rgb(26, 24, 21) : art_rgb(10, 6, 2);
    uint16_t post = p.tall ? art_rgb(18, 16, 13) : art_rgb(11, 7, 3);
    auto height = [&](float t) {
        if (!p.shore) return top;
        float span = p.t1 - p.t0;
        float from_shore = p.shore < 0 ? t - p.t0 : p.t1 - t;
        return top * std::fmin(1.0f, from_shore / (span * 0.6f));
    };
    auto point = [&](float t, float s, float up, uint16_t colour) {
        art_put(image, static_cast<int32_t>(std::lround(cx + t * ax + s * sx)),
                static_cast<int32_t>(std::lround(cy + t * ay + s * sy - up)), colour);
    };
    // Supports first, so the deck covers their tops.
    for (float t = p.t0 + 0.3f; t < p.t1; t += p.tall ? 2.0f : 0.9f) {
        float h = height(t);
        for (float s : {-width, width})
            for (float up = -3; up < h; up += 0.5f) point(t, s, up, post);
    }
    if (p.pillar)
        for (float t = -0.35f; t <= 0.35f; t += 0.05f)
            for (float s = -width; s <= width; s += 0.05f)
                for (float up = -4; up < top; up += 0.5f) point(t, s, up, (s < -width + 0.1f || t > 0.3f) ? seam : post);
    for (float t = p.t0; t <= p.t1; t += 0.02f) {
        float h = height(t);
        int plank = static_cast<int>(std::floor((t - p.t0) * 4)) % 2;
        for (float s = -width; s <= width; s += 0.02f) point(t, s, h, plank ? deck : seam);
        for (float s : {-width, width}) {
            point(t, s, h + 1, rail);
            point(t, s, h + 2, rail);
        }
        // The edge facing the viewer shows the deck's thickness.
        for (float up = h - (p.tall ? 3.0f : 2.0f); up < h; up += 0.5f) point(t, width, up, seam);
    }
}

void draw_outline(ArtImage& image) {
    art_clear(image, ART_CLEAR);
    const uint16_t white = art_rgb(31, 31, 31);
    for (int32_t y = 0; y < 30; y++) {
        int32_t half = y < 15 ? 2 * y + 1 : 2 * (29 - y) + 1;
        int32_t left = 29 - half, right = 28 + half;
        for (int32_t k = 0; k < 2; k++) {
            art_put(image, left + k, y, white);
            art_put(image, right - k, y, white);
        }
        if (y == 0 || y == 29)
            for (int32_t x = left; x <= right; x++) art_put(image, x, y, white);
    }
}

}  // namespace

void art_bridges(ArtImage& image) {
    if (image.group == IMAGE_GROUP_TILE_OUTLINE) {
        draw_outline(image);
        return;
    }
    if (image.index >= 0 && image.index < 16) draw_piece(image, pieces[image.index]);
}
