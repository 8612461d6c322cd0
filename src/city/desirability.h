// The desirability grid, rebuilt every week from the influence of every
// building and of plazas, rock edges, gardens and rubble (tick 37). Houses
// and the market and senate pictures read it.
#pragma once

void desirability_update_buildings();
void desirability_update_terrain();
