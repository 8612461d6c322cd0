#include "ui/file_dialog.h"

// stub: replaced when its module is built
char savegame_name_field[64];
char savegame_name_kept[64];
char mapfile_name_field[64];
