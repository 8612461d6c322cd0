// The pictures of the buildings whose look follows the view's rotation:
// gatehouses, arches, the hippodrome's parts and the waterside buildings.
// Re-chosen after a saved game is loaded, the view is turned or a building
// is placed.
#pragma once

void building_refresh_oriented_graphics();
