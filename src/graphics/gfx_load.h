// Graphics loading: the one large pixel buffer (main pixel file of the current
// climate, then the empire picture), the screen-sized scratch buffer, the
// start-up load and the climate switch. Called by start-up, the scenario code on
// a climate change, and the resolution change (scratch size).
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t GFX_PIXELS_BYTES = 9000000;
inline constexpr int32_t GFX_MAIN_BYTES = 5000000;
inline constexpr int32_t GFX_EMPIRE_OFFSET = 5000000;
inline constexpr int32_t GFX_EMPIRE_BYTES = 4000000;
// The second index (the invaders' and natives' pictures): its records and
// their pixel data, each in a file of its own.
inline constexpr int32_t GFX_ENEMY_BYTES = 2000000;
extern const char* const gfx_enemy_index_file;
extern const char* const gfx_enemy_pixel_files[4];
// The map geometry block of zvmap.inf, read at the load for the map floor.
inline constexpr int32_t GFX_LAST_VIEW_BYTES = 48;

extern uint8_t* image_pixels;   // GFX_PIXELS_BYTES, or nullptr before the load
extern uint8_t* image_scratch;  // screen_width x screen_height x 2 bytes
extern int32_t image_scratch_bytes;
extern int32_t gfx_climate_loaded;

// Name tables by PixelFormat: the empire file, then climates 0, 1, 2.
extern const char* const gfx_pixel_file_names[4][4];
extern const char* const gfx_index_file_names[4];
extern const char* const gfx_pixel_extensions[4];

// 0 loaded; 1 no memory; 2 index unreadable or refused, or main pixel file
// missing or refused; 3 empire file missing or refused.
int gfx_load_graphics();
// Reads the second index; 1 loaded, 0 missing or refused (logged; invaders
// and natives are then not drawn, and the old pictures stay).
int gfx_load_enemy_pictures();
// The invaders dressed as one enemy nation (the scenario's enemy_id, 0..19):
// zvenemy_NN.idx and its pixel file zvenemy_NN.555 (by the pixel format).
// Asked again for the nation already loaded it reads nothing. 1 loaded, 0
// missing or refused (logged; the pictures loaded before stay).
inline constexpr int32_t GFX_ENEMY_NATIONS = 20;
extern int32_t gfx_enemy_nation_loaded;  // -1 the shared set of start-up
int gfx_load_enemy_nation(int32_t nation);
// The invaders of a city that plays against nation: its own set, and when
// that is refused the shared set of start-up rather than another nation's
// dress. 1 when the nation's own set is loaded.
int gfx_dress_enemies(int32_t nation);
// File names of a nation's set: index, then the pixel file of the pixel format row.
void gfx_enemy_nation_files(int32_t nation, int32_t row, char* index, char* pixels, size_t size);
// 0 loaded or already loaded; 2 missing or refused (logged; the old graphics stay).
int gfx_load_climate(int32_t climate);
// gfx_load_climate from the two files already in memory: index (the climate's
// .kpx) and pixels (its main pixel file), with the same checks and log lines.
int gfx_load_climate_bytes(int32_t climate, const uint8_t* index, size_t index_size, const uint8_t* pixels,
                           int32_t pixel_bytes);
// Only the checks of that load, the current graphics left as they are: 1 when
// both would be taken, 0 when refused (logged).
int gfx_check_climate_bytes(int32_t climate, const uint8_t* index, size_t index_size, const uint8_t* pixels,
                            int32_t pixel_bytes);
// (Re)allocates image_scratch for the current screen size; 1 done, 0 no memory.
int gfx_scratch_allocate();
// Frees both buffers (at exit).
void gfx_free();
