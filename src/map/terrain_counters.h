// The running variant counters of the water and road pattern tables, set
// from the pictures of a loaded saved game. The file keeps the pictures but
// not the counters; the month's refresh of shores and roads cycles each
// record's variant from its counter, so without them the first refresh after
// a load would pick other pictures than the game that was saved.
#pragma once

// For every record that the month's refresh matches, the counter it holds
// after that refresh when the shown pictures are the refresh's own: each
// record's count of matches in the refresh added to the variant offset that
// its tiles show. The pictures and every other table are left as they were.
void terrain_counters_from_pictures();
