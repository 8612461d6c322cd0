// The editor's actions of the value popups opened in their modes: a map
// template number imports that template, an empire number copies that
// empire, a row of the new map's size list makes the new map. Installed by
// the top floor at start-up.
#pragma once

void editor_popup_actions_install();
