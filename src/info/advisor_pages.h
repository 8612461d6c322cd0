// The pages of the advisors window and their dialogs (windows 40 to 46): one
// row per page with its drawer, its every-frame foreground and its buttons'
// input. The advisors window dispatches through advisor_page; the window
// table runs the dialogs' passes.
#pragma once
#include <cstdint>

struct AdvisorPage {
    void (*draw)();
    void (*foreground)();
    void (*input)();
};
// The page of an advisor, nullptr for 0 and values past the last.
const AdvisorPage* advisor_page(int32_t advisor);
// A dialog's way back to the advisors window.
void advisor_dialog_back();
// The legions' member counts, as the military page and the imperial page read them.
void advisor_refresh_formations();

// Labour.
void advisor_labour_draw();
void advisor_labour_draw_rows();
void advisor_labour_input();
void advisor_wages_change();
void advisor_labour_priority_open();
void advisor_labour_priority_dialog_draw();
void advisor_labour_priority_dialog_hover();
void advisor_labour_priority_input();
void labour_priority_set();
extern int32_t labour_selected_category;
extern int32_t labour_max_priority;
