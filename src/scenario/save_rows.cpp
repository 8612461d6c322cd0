#include "scenario/save_rows.h"

#include <cstring>

#include "scenario/chunk.h"
#include "shell/bytes.h"

int save_rows_write(const SaveBlockEntry* rows, uint8_t* out, size_t out_size, size_t* written) {
    size_t pos = 0;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        size_t len = size_t(r->length);
        if (r->compressed) {
            if (!chunk_write(out, out_size, &pos, r->block, len)) return 0;
        } else {
            if (!bytes_write(out, out_size, pos, r->block, len)) return 0;
            pos += len;
        }
    }
    *written = pos;
    return 1;
}

int save_rows_read(const SaveBlockEntry* rows, const uint8_t* in, size_t in_size, size_t* pos,
                   uint8_t* stage, size_t stage_size) {
    size_t at = 0;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        size_t len = size_t(r->length);
        if (len > stage_size - at) return 0;
        if (r->compressed) {
            if (!chunk_read(in, in_size, pos, stage + at, len)) return 0;
        } else {
            if (!bytes_read(stage + at, in, in_size, *pos, len)) return 0;
            *pos += len;
        }
        at += len;
    }
    return 1;
}

size_t save_rows_gather(const SaveBlockEntry* rows, uint8_t* stage, size_t stage_size) {
    size_t at = 0;
    for (const SaveBlockEntry* r = rows; r->length && size_t(r->length) <= stage_size - at; r++) {
        std::memcpy(stage + at, r->block, size_t(r->length));
        at += size_t(r->length);
    }
    return at;
}

void save_rows_commit(const SaveBlockEntry* rows, const uint8_t* stage, size_t stage_size) {
    size_t at = 0;
    for (const SaveBlockEntry* r = rows; r->length && size_t(r->length) <= stage_size - at; r++) {
        std::memcpy(r->block, stage + at, size_t(r->length));
        at += size_t(r->length);
    }
}
