// replay [--display] SCRIPT: runs the editor in the current directory (the
// data kit's folder) with the input of SCRIPT, headless unless --display asks
// for a real window; the script format is described in tests/support/replay.h.
// start_and_quit.txt beside this file is an example in the editor,
// start_menu_to_info.txt one in the game. Exits with the program's
// exit code, 2 on bad use.
#include <cstdio>
#include <cstring>

#include "replay.h"

int main(int argc, char** argv) {
    int first = 1;
    if (argc == 3 && std::strcmp(argv[1], "--display") == 0) {
        replay_use_display = 1;
        first = 2;
    }
    if (argc != first + 1) {
        std::fprintf(stderr, "usage: replay [--display] SCRIPT\n");
        return 2;
    }
    int code = replay_run_file(argv[first]);
    if (code < 0) {
        std::fprintf(stderr, "replay: cannot read %s\n", argv[first]);
        return 2;
    }
    if (replay_errors > 0) std::fprintf(stderr, "replay: %d script lines not understood (see status.txt)\n", replay_errors);
    return code;
}
