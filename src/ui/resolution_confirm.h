// The keep-resolution question after F7 to F9.
#pragma once

void window_resolution_confirm_open();
