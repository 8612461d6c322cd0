// The editor's title picture, shown after the start-up videos.
#pragma once

void window_editor_title_draw();
