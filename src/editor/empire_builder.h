// The empire builder: the editor's tools that make and change the objects of
// the current empire and write it back into zv2.emp. Owns the builder's state
// (kind and picture of new objects, the route of new route pieces, the placing
// drag, empire_saved). Nothing in the program turns empire_builder_mode on; the
// builder's panel (empire_builder_panel.h) calls these when it is.
#pragma once
#include <cstdint>

struct EmpireObject;

extern int32_t empire_builder_kind;   // EmpireObjectKind of new objects
extern int32_t empire_builder_route;  // route of new route pieces: that of the route piece selected last
extern int32_t empire_saved;          // 0 once an edit of the empire is not yet in zv2.emp

// What a user expects on entering the empire window: the empire page and
// new objects of kind 0, no drag under way.
void empire_builder_opened();
// The map position under the mouse; 0 when the mouse is outside the map area.
int empire_builder_mouse_at(int32_t* map_x, int32_t* map_y);
// While the left button is held (in_use 1) or released (in_use 2) over the
// map, slot index takes the kind and picture of new objects, centred on the
// mouse in the layout being edited (and in the other one too unless
// keep_first_position). Returns 1 when the slot changed.
int empire_editor_place_object(int32_t index, int keep_first_position);
// On a right press over the map: the 1-based index of the nearest placed
// object whose box grown by 8 px holds the mouse, in the layout being edited;
// 0 none, -1 no right press over the map.
int32_t empire_editor_pick_object();
// The chooser of the picture of new objects: button_param1 1 a step back, 0 a
// step forward through the graphics index, over every image that has the
// chooser-skip byte set; an image of length 0 ends the way.
void empire_builder_image_step();
// The kind of new objects (button_param1) and its first picture.
void empire_builder_kind_click();
// The first picture of the group a kind of object is drawn from.
int32_t empire_builder_kind_image(int32_t kind);
// The preview of a picture at (x, y), animated through its record's frame byte.
void empire_builder_draw_preview(int32_t image, int32_t x, int32_t y);

// The selected placed object, or nullptr.
EmpireObject* empire_builder_selected();
// The selected object was changed by the builder: it is marked as edited
// (the home-city check keeps it) and the empire is unsaved.
void empire_builder_object_edited();
// Deletes the selected object; the slots behind it move up.
void empire_builder_delete_click();
// Writes the empire into zv2.emp; empire_saved := 1 when that succeeded.
void empire_builder_save_click();
// Every frame in the builder: the home-city check, then the page's mouse work
// on the map (placing and picking on the object page).
void empire_builder_map_input();
// 1 while a left press that began over the map is placing an object: the
// drag goes on over the panel too.
int empire_builder_placing();
