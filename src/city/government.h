// The treasury shared out among the working senates and forums, the part
// each one's window shows (tick 34).
#pragma once

void government_update_shares();
