// The editor's tool dispatch: brushes and height tools go to the brush, point
// tools store their tile as a special point of the editor's scenario copy,
// refusing with a warning on the press. Called by the construction mouse
// handling on every frame of an editor drag.
#pragma once
#include <cstdint>

// Refusals of the point tools (warning_show types).
inline constexpr int32_t WARNING_EDITOR_POINT_EDGE = 58;
inline constexpr int32_t WARNING_EDITOR_POINT_TERRAIN = 59;
inline constexpr int32_t WARNING_EDITOR_POINT_NOT_FREE = 60;
inline constexpr int32_t WARNING_EDITOR_EARTHQUAKE_OFF = 61;

// 1 from a press or a release until the next drag step: the point tools warn
// only then. Written by the construction mouse.
extern int32_t build_press_fresh;

// Applies build_tool at map tile (x, y).
void build_editor_tool_apply(int32_t x, int32_t y);
// 1 when build_tool is one of the point tools.
int editor_tool_is_point(int32_t tool);
