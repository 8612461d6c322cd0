// The art of each topic: a row names the groups whose images a topic draws
// and its fill function (defined in that topic's art_<topic>.cpp). Groups
// without a row keep their placeholders. Add rows, one per topic and range.
#include "art.h"

const ArtHook art_hooks[] = {
    {-1, -1, nullptr},  // keeps the table non-empty
    ART_HOOK(16, 16, art_fonts),
    ART_HOOK(0, 0, art_panels),
    ART_HOOK(11, 11, art_panels),
    ART_HOOK(15, 15, art_panels),
    ART_HOOK(132, 133, art_panels),
    ART_HOOK(208, 208, art_panels),
    ART_HOOK(162, 162, art_title),
    ART_HOOK(251, 251, art_title),
    ART_HOOK(2, 10, art_terrain),
    ART_HOOK(19, 19, art_terrain),
    ART_HOOK(24, 24, art_terrain),
    ART_HOOK(59, 59, art_terrain),
    ART_HOOK(112, 112, art_terrain),
    ART_HOOK(114, 114, art_terrain),
    ART_HOOK(138, 138, art_terrain),
    ART_HOOK(207, 207, art_terrain),
    ART_HOOK(216, 216, art_terrain),
    ART_HOOK(239, 239, art_terrain),
};
const int art_hook_count = int(sizeof art_hooks / sizeof art_hooks[0]);
