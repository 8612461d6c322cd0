// What the map rebuilds after the view turned: flags, anchors, every
// oriented terrain image, the buildings that face the view (through a hook),
// the bridge pieces, and the wall routing that follows the view. Called by
// the side panel's rotate buttons.
#pragma once

void map_rebuild_after_rotation();
