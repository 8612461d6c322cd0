/*
 * Turns mouse work on the empire map and clicks in the builder's panel into changes of the shared
 * empire_objects table. While the left button is held, empire_builder_map_input rewrites the slot
 * just behind the counted objects, and the release completes and selects the object. The panel's
 * pages then change the selection through the pointer from empire_builder_selected and report it
 * with empire_builder_object_edited. Placing, editing and deleting clear empire_saved, and a
 * successful save sets it again.
 */
#include "editor/empire_builder.h"

#include "editor/empire_editor.h"
#include "editor/empire_editor_window.h"
#include "editor/empire_map_view.h"
#include "graphics/image_draw.h"
#include "graphics/image_groups.h"
#include "graphics/image_index.h"
#include "map/scenario_settings.h"
#include "scenario/empire.h"
#include "shell/display.h"
#include "shell/mouse.h"
#include "ui/button.h"
#include "ui/window.h"

int32_t empire_builder_kind;
int32_t empire_builder_route;
int32_t empire_saved = 1;

namespace {

constexpr uint8_t EDIT_MARKER = 10;  // checks of the home cities an edited object stays as it is
constexpr int32_t LAST_SLOT = EMPIRE_OBJECT_COUNT - 1;  // the count stops at 199: the last slot stays free

// 1 while a left press that began over the map is placing a new object.
int placing;

// Indexed by object kind, so the rows have to stay in the order of the kind values.
constexpr int32_t KIND_GROUP[EMPIRE_OBJECT_KIND_COUNT] = {
    IMAGE_GROUP_EMPIRE_PICTURES,       IMAGE_GROUP_EMPIRE_ROMAN_CITY,     IMAGE_GROUP_EMPIRE_OBJECTS,
    IMAGE_GROUP_EMPIRE_LANDING_POINT,  IMAGE_GROUP_EMPIRE_LAND_ROUTE,     IMAGE_GROUP_EMPIRE_SEA_ROUTE,
    IMAGE_GROUP_EMPIRE_LEGION_MARKER,  IMAGE_GROUP_EMPIRE_ENEMY_MARKER,
};

bool editing_second() { return scenario_map_settings.empire_second_layout != 0; }

// Run after a marker is placed or deleted; the other kinds carry no number to renew.
void renumber_markers(uint8_t kind) {
    if (kind == EMPIRE_OBJECT_LEGION_MARKER) empire_number_legion_markers(0);
    else if (kind == EMPIRE_OBJECT_ENEMY_MARKER) empire_number_enemy_markers(0);
}

// Takes a 0-based index but keeps two forms: index 4 gives empire_selected_object 5, where 0 means
// nothing selected, and empire_editor_selected 4. The object's picture and, for a route piece, its
// route become those of the next new object.
void select_object(int32_t index) {
    empire_selected_object = index + 1;
    empire_editor_selected = index;
    const EmpireObject& o = empire_objects[size_t(index)];
    empire_editor_image = editing_second() ? o.second_image_id : o.image_id;
    if (o.kind == EMPIRE_OBJECT_LAND_ROUTE || o.kind == EMPIRE_OBJECT_SEA_ROUTE) empire_builder_route = o.route_id;
    ui_redraw = 1;
}

}  // namespace

void empire_builder_opened() {
    // Placing and picking need page 2, so a click on the map changes nothing until the user goes
    // there.
    empire_editor_page = 4;
    empire_builder_kind = EMPIRE_OBJECT_PICTURE;
    empire_editor_image = empire_builder_kind_image(EMPIRE_OBJECT_PICTURE);
    empire_window_input_delay = 0;
    placing = 0;
}

// Both outputs stay unset when 0 is returned. On a 1024 x 768 screen the map area ends at x 991
// and y 631, both included; the margin comes off and the scroll is added to get map coordinates.
int empire_builder_mouse_at(int32_t* map_x, int32_t* map_y) {
    if (mouse_x < EMPIRE_MAP_MARGIN || mouse_x > screen_width - 33 || mouse_y < EMPIRE_MAP_MARGIN ||
        mouse_y > screen_height - 137)
        return 0;
    *map_x = mouse_x + empire_scroll_x - EMPIRE_MAP_MARGIN;
    *map_y = mouse_y + empire_scroll_y - EMPIRE_MAP_MARGIN;
    return 1;
}

int empire_editor_place_object(int32_t index, int keep_first_position) {
    // The release frame has to pass too, because that is when the object is completed.
    if (index < 0 || index >= LAST_SLOT || (!mouse_left_down && !mouse_left_released)) return 0;
    EmpireObject& o = empire_objects[size_t(index)];
    int32_t mx, my;
    const ImageRecord* r = image_record(empire_editor_image);
    // A slot with in_use 2 holds a finished object and is refused, so a drag cannot overwrite it.
    if (o.in_use > 1 || !r || r->length <= 0 || !empire_builder_mouse_at(&mx, &my)) return 0;
    // Kind and route are fixed on the first frame of the drag; later frames renew just size,
    // position and picture.
    if (!o.in_use) {
        o = EmpireObject{};
        o.kind = static_cast<uint8_t>(empire_builder_kind);
        if (o.kind == EMPIRE_OBJECT_LAND_ROUTE || o.kind == EMPIRE_OBJECT_SEA_ROUTE)
            o.route_id = static_cast<uint8_t>(empire_builder_route);
    }
    o.width = r->width;
    o.height = r->height;
    // A picture 40 wide with the mouse at map x 300 gets x 280.
    const auto x = static_cast<int16_t>(mx - r->width / 2), y = static_cast<int16_t>(my - r->height / 2);
    const auto image = static_cast<int16_t>(empire_editor_image);
    const bool second = editing_second();
    // With keep_first_position 0 both layouts are written; otherwise just the one being edited,
    // and the other keeps its place and picture.
    if (second || !keep_first_position) {
        o.second_x = x;
        o.second_y = y;
        o.second_image_id = image;
    }
    if (!second || !keep_first_position) {
        o.x = x;
        o.y = y;
        o.image_id = image;
    }
    o.in_use = mouse_left_down ? 1 : 2;
    if (o.in_use == 2) {
        o.edit_marker = EDIT_MARKER;
        if (o.kind == EMPIRE_OBJECT_LAND_ROUTE || o.kind == EMPIRE_OBJECT_SEA_ROUTE) empire_route_link_city(index);
        renumber_markers(o.kind);
        select_object(index);
    }
    empire_saved = 0;
    ui_redraw = 1;
    return 1;
}

int32_t empire_editor_pick_object() {
    int32_t mx, my;
    if (!mouse_right_pressed || !empire_builder_mouse_at(&mx, &my)) return -1;
    return empire_object_at_map(mx, my, 0, editing_second());
}

void empire_builder_image_step() {
    const int32_t step = button_param1 ? -1 : 1;
    // Image 0 is never reached. From 200, with 201 and 202 marked to be skipped, a step forward
    // lands on 203; meeting an empty record or the end of the table leaves the picture as it was.
    for (int32_t id = empire_editor_image + step; id > 0 && id < IMAGE_RECORD_COUNT; id += step) {
        const ImageRecord& r = image_records[id];
        if (r.length <= 0) return;
        if (r.chooser_skip) continue;
        empire_editor_image = id;
        image_records[id].anim_frame = 0;
        ui_redraw = 1;
        return;
    }
}

int32_t empire_builder_kind_image(int32_t kind) {
    // 0 stands for no picture, and empire_builder_draw_preview draws nothing for it.
    if (kind < 0 || kind >= EMPIRE_OBJECT_KIND_COUNT) return 0;
    return image_group_start[KIND_GROUP[kind]];
}

void empire_builder_kind_click() {
    if (button_param1 < 0 || button_param1 >= EMPIRE_OBJECT_KIND_COUNT) return;
    empire_builder_kind = button_param1;
    empire_editor_image = empire_builder_kind_image(button_param1);
    ui_redraw = 1;
}

void empire_builder_draw_preview(int32_t image, int32_t x, int32_t y) {
    if (image <= 0 || image >= IMAGE_RECORD_COUNT) return;
    image_draw(image, x, y);
    ImageRecord& r = image_records[image];
    if (r.anim_frames <= 0) return;
    // The next frame is stored back in the image record, so each draw moves the animation on. The
    // top bit is masked off for drawing: 0x83 draws image + 3 over the base picture.
    r.anim_frame = static_cast<uint8_t>(empire_image_next_frame(0, image, r.anim_frame));
    image_draw(image + (r.anim_frame & 0x7F), x + r.sprite_offset_x, y + r.sprite_offset_y);
}

// An object still being dragged (in_use 1) does not count. The pointer leads into the table, so
// after a delete it may show another object.
EmpireObject* empire_builder_selected() {
    const int32_t i = empire_selected_object - 1;
    if (i < 0 || i >= EMPIRE_OBJECT_COUNT || empire_objects[size_t(i)].in_use < 2) return nullptr;
    return &empire_objects[size_t(i)];
}

void empire_builder_object_edited() {
    if (EmpireObject* o = empire_builder_selected()) o->edit_marker = EDIT_MARKER;
    empire_saved = 0;
    ui_redraw = 1;
}

void empire_builder_delete_click() {
    EmpireObject* o = empire_builder_selected();
    if (!o) return;
    // Read before the delete, since the slot may hold the next object afterwards.
    const uint8_t kind = o->kind;
    empire_delete_object(empire_selected_object - 1);
    empire_selected_object = 0;
    renumber_markers(kind);
    empire_count_objects();
    if (empire_editor_selected > empire_object_count - 1)
        empire_editor_selected = empire_object_count > 0 ? empire_object_count - 1 : 0;
    empire_saved = 0;
    ui_redraw = 1;
}

void empire_builder_save_click() {
    // A failed save leaves empire_saved as it was, so unsaved edits still count as unsaved.
    if (empire_save()) empire_saved = 1;
    ui_redraw = 1;
}

int empire_builder_placing() { return placing; }

void empire_builder_map_input() {
    empire_keep_one_home_city();
    if (empire_editor_page != 2) {
        placing = 0;
        return;
    }
    int32_t mx, my;
    if (mouse_left_pressed && empire_builder_mouse_at(&mx, &my)) placing = 1;
    if (placing) {
        const int32_t slot = empire_object_count;
        if (!empire_editor_place_object(slot, 0) && mouse_left_released && slot < LAST_SLOT &&
            empire_objects[size_t(slot)].in_use == 1) {
            // Let go outside the map: the object being placed is dropped.
            empire_objects[size_t(slot)] = EmpireObject{};
            ui_redraw = 1;
        }
        // Cleared after the placing call, so that the release frame still completes the object.
        if (!mouse_left_down) placing = 0;
    }
    const int32_t hit = empire_editor_pick_object();
    // A right press on empty map (0) drops the selection; no press over the map (-1) keeps it.
    if (hit > 0) select_object(hit - 1);
    else if (hit == 0 && empire_selected_object) {
        empire_selected_object = 0;
        ui_redraw = 1;
    }
}
