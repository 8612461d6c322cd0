// The invaders' and natives' pictures of the second image index, drawn by
// the army's art: one shared set laid out as the soldiers' actions read it,
// and a set for each enemy nation with its own soldiers.
#pragma once
#include "art.h"

// Draws the picture of second-index id image.index (1..799) into image;
// 0 when no action reads a picture at that id.
int art_enemy_picture(ArtImage& image);
// The same id in the set of enemy nation 0..19: the natives as in the shared
// set, the nation's foot soldiers from 449 and its other kind from 601, each
// band laid out as that nation's invader kind reads it.
int art_enemy_nation_picture(ArtImage& image, int nation);
