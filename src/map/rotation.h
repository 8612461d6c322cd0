// What the map rebuilds after the view turned: the oriented images and the
// building anchors. Called by the side panel's rotate buttons.
#pragma once

// stub: replaced when its module is built
void map_rebuild_after_rotation();
