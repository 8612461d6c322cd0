/*
 * Works out which special points the scenario settings still lack and draws the result in a box on
 * the side panel, under the chosen tool's name and brush size. The settings are read again at each
 * draw and nothing is kept in between, so a moved point shows the next time the box is drawn.
 * Green marks what is complete, red what is missing or half done.
 */
#include "ui/editor_status.h"

#include "graphics/text.h"
#include "shell/text_format.h"
#include "map/brush.h"
#include "map/construction.h"
#include "map/scenario_settings.h"
#include "shell/text_groups.h"
#include "ui/panel.h"
#include "ui/sidepanel.h"

namespace {
constexpr uint16_t EDITOR_RED = 0xF800;
constexpr uint16_t EDITOR_GREEN = 0x07E0;
constexpr int32_t BOX_Y = 175;
constexpr int32_t WRAP_WIDTH = 160;
// The tool names' item after the last tool: no tool chosen.
constexpr int32_t EDITOR_TOOL_NAME_NONE = 26;

// One coordinate of -1 is enough to count as not placed.
int placed(int16_t x, int16_t y) { return x != -1 && y != -1; }

// Only these tools get the brush size line; item 26, shown when no tool is chosen, falls to the
// default and gets none.
int brush_tool(int32_t tool) {
    switch (tool) {
    case 0: case 1: case 2: case 4: case 5: case 6: case 11: case 12:
        return 1;
    default:
        return 0;
    }
}

// The warnings need a font drawn in the given colour.
void line(int32_t item, int32_t x, int32_t y, uint16_t colour) {
    text_draw_string(TEXT_GROUP_SCENARIO, item, x, y, FONT_NORMAL_BODY, colour);
}

}  // namespace

EditorStatusLines editor_status_lines() {
    const ScenarioSettings& s = scenario_map_settings;
    EditorStatusLines l{};
    const int entry = placed(s.entry_x, s.entry_y), exit = placed(s.exit_x, s.exit_y);
    l.entry_exit = entry && exit ? 62 : entry ? 61 : exit ? 59 : 60;
    const int river_in = placed(s.river_entry_x, s.river_entry_y), river_out = placed(s.river_exit_x, s.river_exit_y);
    // With neither river point placed this is 0 and no line is drawn, whereas the entry and exit
    // line above always has an item.
    l.river = river_in && river_out ? 67 : river_in ? 138 : river_out ? 137 : 0;
    for (int i = 0; i < 8; i++) l.invasion_points += placed(s.invasion_point_x[i], s.invasion_point_y[i]);
    // Only the first entry counts: the list is sorted, so it is used whenever any is.
    l.invasion_missing = l.invasion_points == 0 && s.invasion_type[0] != 0;
    l.earthquake = s.earthquake_severity == 0 ? 0 : placed(s.earthquake_x, s.earthquake_y) ? 58 : 57;
    return l;
}

void editor_status_box_draw() {
    const int32_t x = side_panel_x1 + 1, tx = x + 6;
    ui_draw_inner_panel(x, BOX_Y, 10, 7);
    // With the tool put away a drag does nothing, and the box says so.
    const int32_t shown = build_tool != 0 ? editor_tool : EDITOR_TOOL_NAME_NONE;
    text_draw_string(TEXT_GROUP_EDITOR_TOOL_NAMES, shown, tx, 178, FONT_NORMAL_TEXT, 0xFFFF);
    if (brush_tool(shown))
        text_draw_string(TEXT_GROUP_EDITOR_TOOLS, editor_brush_size, tx, 194, FONT_NORMAL_TEXT, 0xFFFF);
    const EditorStatusLines l = editor_status_lines();
    text_draw_wrapped(TEXT_GROUP_SCENARIO, l.entry_exit, tx, 209, WRAP_WIDTH - 8, FONT_NORMAL_BODY,
                      l.entry_exit == 62 ? EDITOR_GREEN : EDITOR_RED);
    if (l.river) line(l.river, tx, 239, l.river == 67 ? EDITOR_GREEN : EDITOR_RED);
    if (l.invasion_points == 1) {
        line(64, tx, 254, EDITOR_GREEN);
    } else if (l.invasion_points > 1) {
        // Zeroed before the count is drawn, as text_advance then tells how far right of tx item 65
        // has to start.
        text_advance = 0;
        text_format_int(l.invasion_points, 0, 0);
        text_draw(text_number_buffer, tx, 254, FONT_NORMAL_BODY, EDITOR_GREEN);
        line(65, tx + text_advance, 254, EDITOR_GREEN);
    } else if (l.invasion_missing) {
        line(63, tx, 254, EDITOR_RED);
    }
    if (l.earthquake) line(l.earthquake, tx, 269, l.earthquake == 58 ? EDITOR_GREEN : EDITOR_RED);
}
