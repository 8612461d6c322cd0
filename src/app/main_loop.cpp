#include "app/main_loop.h"

#include "app/frame.h"
#include "app/window_proc.h"
#include "platform/events.h"
#include "shell/display.h"

int frame_step() {
    if (display_surfaces_lost() && !display_restore_surfaces()) {
        app_pause();
        return 0;
    }
    if (app_quit_request == 1) return 0;
    frame_run();
    return 1;
}

// A yes to the quit question becomes a close message, as the system's own
// close would.
static void post_close_if_asked() {
    if (app_quit_request != 1) return;
    PlatEvent close{};
    close.type = PLAT_EV_CLOSE;
    events_post(&close);
    app_quit_request = 0;
}

// Between frames the loop sleeps until an event comes or the next frame is
// due, so an idle window costs next to nothing. A script is the replay's
// clock: each of its idle turns is a frame.
int main_loop_run() {
    for (;;) {
        PlatEvent event;
        int got = 0;
        if (app_paused == 0 && app_active == 1) {
            int32_t wait = events_scripted() ? 0 : frame_ms_until_due();
            if (wait > 0) {
                got = events_wait_timeout(&event, static_cast<uint32_t>(wait));
            } else {
                got = events_poll(&event);
                if (!got) frame_step();
            }
        } else {
            events_wait(&event);
            got = 1;
        }
        if (got) {
            if (event.type == PLAT_EV_QUIT) return event.x;
            window_proc(event);
        }
        post_close_if_asked();
    }
}
