// The kit's videos: each scene draws its frames as 5-5-5 pictures with the
// kit's art helpers and gives its sound; videos.cpp turns them into Smacker
// files with one palette of 256 colours per video.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "art.h"
#include "datakit.h"

struct KitVideo {
    int32_t width = 0, height = 0;
    int32_t frame_ms = 100;
    std::vector<std::vector<uint16_t>> frames;  // 5-5-5, width x height each
    // Per frame, how bright the palette is shown (0 black .. 256 as drawn);
    // empty for all 256. Fades cost no picture data this way.
    std::vector<int> light;
    std::vector<double> sound;  // mono at KIT_SOUND_RATE; empty for none
};

// A video of width x height at 10 frames a second, no frames yet.
KitVideo kit_video_new(int32_t width, int32_t height);
// A blank canvas of the video's size for drawing one frame.
ArtImage kit_video_canvas(const KitVideo& video);
void kit_video_add(KitVideo* video, const ArtImage& frame, int light = 256);
// Writes the video as a Smacker file at name inside the kit.
int kit_write_video(const KitPaths& paths, const std::string& name, const KitVideo& video);

// One picture of the graphics kit (group, index inside the group, central
// climate), drawn as the graphics step draws it: ART_CLEAR where clear.
int kit_group_picture(int group, int index, ArtImage* out);
// Copies the picture's drawn pixels onto the canvas with its top-left at (x, y).
void kit_video_blit(ArtImage& canvas, const ArtImage& picture, int32_t x, int32_t y);

// The scenes, one per file.
KitVideo kit_video_logo();
KitVideo kit_video_intro();
KitVideo kit_video_credits();
KitVideo kit_video_victory_balcony();
KitVideo kit_video_victory_senate();
KitVideo kit_video_win_game();
KitVideo kit_video_invasion();
KitVideo kit_video_earthquake();
KitVideo kit_video_wrath();
KitVideo kit_video_emperor();

// Helpers the scenes share: centred text and the bold face's file name.
void kit_video_text_centred(ArtImage& image, const char* face, int pixels, int32_t cx, int32_t baseline,
                            const char* text, uint16_t colour);
const char* kit_video_bold_face();

// One sound of a video's track: a scene kind of the synthesiser (crowd, wind,
// hammer...) or an effect kind (thud, noise, chime), from `at` seconds on,
// brought to the given peak.
struct KitVideoSound {
    double at;
    const char* kind;
    const char* pitch;
    double ms;
    double level;
};
// The track of that many seconds with the sounds laid into it.
std::vector<double> kit_video_sound(double seconds, const std::vector<KitVideoSound>& parts);
