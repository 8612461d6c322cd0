// The text files from any bytes: the first byte picks the text file or the
// message file, the rest is the file; the other one is the kit's. A file that
// loads has every string of every group and message record read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "fuzz_kit.h"
#include "shell/log.h"
#include "shell/text.h"

namespace {

volatile size_t text_bytes_seen;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz_kit_load();
    log_reset();
    int message = data[0] & 1;
    if (!fuzz_write("fuzz.eng", data + 1, size - 1)) return 0;
    int loaded = message ? text_files_load("zv_map.eng", "fuzz.eng") : text_files_load("fuzz.eng", "zv_map_mm.eng");
    if (!loaded) return 0;
    size_t seen = 0;
    for (int32_t group = 0; group < TEXT_GROUP_COUNT; group++) {
        for (int32_t item : {0, 1, 2, 7, 60}) {
            text_select(group, item);
            seen += std::strlen(text_current);
        }
    }
    text_select(-1, 0);
    text_select(TEXT_GROUP_COUNT, -1);
    for (const MessageTextEntry& e : msgwin_entries)
        for (int32_t offset : {e.video_name, e.title, e.subtitle, e.body}) seen += std::strlen(msgwin_string(offset));
    text_bytes_seen = seen;
    return 0;
}
