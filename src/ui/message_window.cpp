#include "ui/message_window.h"

// stub: replaced when its module is built
void msgwin_open(int32_t, int32_t) {}
