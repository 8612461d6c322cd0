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
