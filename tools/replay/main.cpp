// replay SCRIPT: runs the editor headless in the current directory (the data
// kit's folder) with the input of SCRIPT; the script format is described in
// tests/support/replay.h. Exits with the program's exit code, 2 on bad use.
#include <cstdio>

#include "replay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay SCRIPT\n");
        return 2;
    }
    int code = replay_run_file(argv[1]);
    if (code < 0) {
        std::fprintf(stderr, "replay: cannot read %s\n", argv[1]);
        return 2;
    }
    if (replay_errors > 0) std::fprintf(stderr, "replay: %d script lines not understood (see status.txt)\n", replay_errors);
    return code;
}
