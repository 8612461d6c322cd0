// Sea trade: the trade ship sails from the river entry to a free dock (or
// waits at a berth), lies there while the dock's workers carry its loads to
// and from warehouses one at a time, and sails back out when the trade is
// done. Entries of the figure action table.
#pragma once
#include <cstdint>

inline constexpr uint8_t ACTION_SHIP_ARRIVING = 110;
inline constexpr uint8_t ACTION_SHIP_TO_DOCK = 111;
inline constexpr uint8_t ACTION_SHIP_DOCKED = 112;
inline constexpr uint8_t ACTION_SHIP_TO_BERTH = 113;
inline constexpr uint8_t ACTION_SHIP_AT_BERTH = 114;
inline constexpr uint8_t ACTION_SHIP_LEAVING = 115;

inline constexpr uint8_t ACTION_DOCKER_IDLE = 132;
inline constexpr uint8_t ACTION_DOCKER_UNLOADING = 133;
inline constexpr uint8_t ACTION_DOCKER_LOADING = 134;
inline constexpr uint8_t ACTION_DOCKER_IMPORT_OUT = 135;
inline constexpr uint8_t ACTION_DOCKER_EXPORT_FETCH = 136;
inline constexpr uint8_t ACTION_DOCKER_EXPORT_BACK = 137;
inline constexpr uint8_t ACTION_DOCKER_RETURNING = 138;
inline constexpr uint8_t ACTION_DOCKER_STORING = 139;
inline constexpr uint8_t ACTION_DOCKER_TAKING = 140;

inline constexpr int32_t SHIP_LOADS = 12;
inline constexpr int32_t MESSAGE_SHIP_CANNOT_REACH_DOCK = 15;

// 1 after a ship found no way to its dock; 0 again while a ship lies docked.
extern int32_t ship_no_route_message_count;

int figure_docker_start_import(int32_t dock);
int figure_docker_start_export(int32_t dock);
int figure_ship_trade_done(int32_t ship);
int figure_ship_lost_dock(int32_t ship);
// What the dockers of the figure's dock are doing: 1 import, 2 export, 0 none.
int32_t figure_dock_trade_activity(int32_t figure);
// 1 when a docker stands in the tile's list ahead of the figure.
int figure_docker_on_tile(int32_t figure, int32_t grid_offset);

void figure_action_trade_ship();
void figure_action_docker();
