/*
 * Notes the start directory, logs a start and an exit, returns 0.
 */
#include "shell/startup.h"

#include "shell/file.h"
#include "shell/log.h"

int app_main() {
    file_remember_start_dir();
    log_line("OK :Started.", nullptr, 0);
    log_line("OK :Exited Normally  ", nullptr, 0);
    return 0;
}
