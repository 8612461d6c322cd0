// The saved-game and map-file dialogs: their file-name fields. Filled with the
// default names at start-up; edited by the text-input fields and the dialogs.
#pragma once

// stub: replaced when its module is built
extern char savegame_name_field[64];
extern char savegame_name_kept[64];
extern char mapfile_name_field[64];
