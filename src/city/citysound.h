// City ambient sounds chosen by what is near the camera. Owned by the city
// sound module; ticked by the frame driver after each presented frame.
#pragma once

void citysound_tick();
// Forgets the current city music so the next update starts it afresh.
void citysound_music_reset();
// Chooses and starts the city music when the choice changed.
void citysound_music_update();
// Clears the ambient channels (scenario start).
void citysound_init();
// Counts one building drawn by the city view toward its ambient channel and
// pan slot 0..4; garden tiles, which have no building, count by their type.
void citysound_count_building(int id, int pan_slot);
void citysound_count_type(int building_type, int pan_slot);
// After every camera scroll step: the visible counts restart from half.
void citysound_halve_counts();
