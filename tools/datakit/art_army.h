// The invaders' and natives' pictures of the second image index, drawn by
// the army's art: one set laid out as the soldiers' actions read it.
#pragma once
#include "art.h"

// Draws the picture of second-index id image.index (1..799) into image;
// 0 when no action reads a picture at that id.
int art_enemy_picture(ArtImage& image);
