// The text files from any bytes, over the loaded kit: the first byte picks the
// text file or the message file, the rest is the file; the other one is the
// kit's. A pair that loads has every string read, and the message window is
// opened and drawn on the records the help and the about page show and on one
// more picked by the file's length: the rich text of their bodies laid out.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "fuzz_kit.h"
#include "fuzz_walk.h"
#include "shell/log.h"
#include "shell/text.h"
#include "ui/message_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int kit = fuzz_kit_load();
    log_reset();
    if (!fuzz_load_text_pair(data, size)) return 0;
    fuzz_walk_texts();
    if (kit) {
        for (int32_t record : {int32_t(MESSAGE_RECORD_ABOUT), int32_t(MESSAGE_RECORD_HELP_CONTENTS),
                               int32_t(MESSAGE_RECORD_MESSAGES_HELP), int32_t(size % MESSAGE_COUNT)}) {
            msgwin_open(record, 0);
            msgwin_draw_background();
            msgwin_draw_foreground();
            msgwin_close();
        }
    }
    // The next run starts from the kit's texts, as the program holds them.
    fuzz_load_kit_texts();
    return 0;
}
