// What the shell's services ask of the floors above them: the career reset
// and the option items' texts when the settings load, the file dialogs'
// default names, the views' layout after a display change and the music after
// a video. The top floor sets them at start-up; a null hook does nothing.
#pragma once

struct ShellHooks {
    // The career's savings by rank and the next mission back to their start.
    void (*career_reset)();
    // The settings are loaded: the menu items that name an option follow it.
    void (*settings_loaded)();
    // The saved-game and map name fields from the default texts.
    void (*default_file_names)();
    // The side panel, scratch buffer, city view and camera for the new screen size.
    void (*layout_update)();
    // A video ended and its window is back: the music follows the city again.
    void (*video_finished)();
};
extern ShellHooks shell_hooks;
