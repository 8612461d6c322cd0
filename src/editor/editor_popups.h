// What the editor's value popups run once a value is chosen: every edit of a
// scenario field marks the map unsaved; a map template number imports that
// template, an empire number copies that empire, a row of the new map's size
// list makes the new map, and the invasion kind list stores its fourth row's
// kind in place of the third, and a new enemy nation loads its invaders. The dialogs pass these when they open a popup.
#pragma once
#include <cstdint>

#include "ui/popup_action.h"

// The map has unsaved changes.
void editor_value_changed(int32_t value, void* arg);
// arg: the i32 the typed 1-based number was stored in; it is stored 0-based
// and, when 0..33, names the template imported.
void editor_template_chosen(int32_t value, void* arg);
// The number typed names the empire copied.
void editor_empire_chosen(int32_t number, void* arg);
// arg: the i32 the size row was stored in; rows 0..5 make the new map.
void editor_map_size_chosen(int32_t row, void* arg);
// arg: the i16 the kind row was stored in.
void editor_invasion_kind_chosen(int32_t row, void* arg);
// The enemy nation chosen: the invaders are dressed as that nation from now on.
void editor_enemy_chosen(int32_t row, void* arg);

inline constexpr PopupAction EDITOR_VALUE_CHANGED{editor_value_changed, nullptr};
