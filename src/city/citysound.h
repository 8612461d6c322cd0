// City ambient sounds chosen by what is near the camera. Owned by the city
// sound module; ticked by the frame driver after each presented frame.
#pragma once

void citysound_tick();
