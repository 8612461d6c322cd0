// Figure movement: walking routes taken from the route pool, roaming over the
// roads, following a leader, and straight lines in sub-tile units (15 units a
// tile). Called once per tick by the figures' actions with their speed.
#pragma once
#include <cstdint>

// 1 while a roaming walker walks the routed first leg of its walk.
extern int32_t figure_roaming_active;

// Walks toward (destination_x, destination_y), taking a route when the figure
// has none; the result (8 arrived, 9 blocked, 10 no route, 11 attacking) is
// left in direction.
void figure_move_on_route(int32_t id, int32_t steps);
// Takes the first free route and fills it from the floods; the route id, or 0.
int32_t figure_find_route(int32_t id);
// Roaming over roads from junction to junction, the first leg routed.
int figure_roam_start(int32_t id);
void figure_roam_move(int32_t id, int32_t steps);
// Onto the tile the leader left last.
void figure_follow_step(int32_t id, int32_t leader_id, int32_t steps);
// Up to the tile's centre without leaving it.
void figure_advance_in_place(int32_t id, int32_t steps);
// Internal steps, shared with the actions that move figures themselves.
void figure_advance_tile(int32_t id);
void figure_advance_subtile(int32_t id);

// Sets up a straight line from (x0, y0) to (x1, y1) in sub-tile units.
void figure_set_line_destination(int32_t id, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                 int32_t sixteen_directions);
// Moves along the line; 1 when a step found the line used up.
int figure_move_on_line(int32_t id, int32_t steps);
// The same on a record, also the scratch record of slot 0: the set-up, and one
// unit of the line (1 when it was already used up).
struct FigureRecord;
void figure_line_setup(FigureRecord& f, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t sixteen_directions);
int figure_line_unit(FigureRecord& f);

// 1 when a missile can fly from tile 1 to tile 2: trees, walls, gatehouses and
// building footprints stop it, except the walls under a tower's own feet.
int figure_missile_path_clear(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The missile's id, or 0 when no slot is free.
int32_t figure_launch_missile(int32_t shooter_id, int32_t x, int32_t y, int32_t target_x, int32_t target_y,
                              int32_t missile_type);
// Sixteen pieces of debris flying out of a building of size 1..5 at (x, y).
void figure_spawn_explosion(int32_t x, int32_t y, int32_t size);
