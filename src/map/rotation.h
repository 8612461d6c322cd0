// What the map rebuilds after the view turned: flags, anchors and every
// oriented terrain image, and the wall routing that follows the view. Called
// by the side panel's rotate buttons.
#pragma once

void map_rebuild_after_rotation();
