// The message and help window: opened on a message of the message file.
#pragma once
#include <cstdint>

// stub: replaced when its module is built
void msgwin_open(int32_t message, int32_t background);
