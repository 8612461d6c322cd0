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

namespace {

// 1 when the memo's buffers hold a place for every chunk row of the table:
// each row's block at its place among the blocks laid end to end, and its
// chunk in as many bytes plus the size word (a chunk is never longer), so
// every row keeps its places from file to file.
int memo_fits(const SaveBlockEntry* rows, const SaveRowsMemo& memo) {
    size_t blocks = 0, chunks = 0;
    int32_t k = 0;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        if (!r->compressed) continue;
        size_t len = size_t(r->length);
        if (k == SAVE_ROWS_MEMO_CHUNKS || len > memo.blocks_size - blocks || len + 4 > memo.chunks_size - chunks)
            return 0;
        blocks += len;
        chunks += len + 4;
        k++;
    }
    return 1;
}

}  // namespace

int save_rows_write_memo(const SaveBlockEntry* rows, uint8_t* out, size_t out_size, size_t* written,
                         SaveRowsMemo* memo) {
    const bool kept = memo->table == rows;
    const int32_t kept_rows = kept ? memo->rows : 0;
    memo->rows = 0;
    memo->table = nullptr;
    if (!memo_fits(rows, *memo)) return save_rows_write(rows, out, out_size, written);
    // A chunk row found unchanged is copied from the memo; any other is
    // written anew and takes its places in the memo, so only what changed
    // is copied into it.
    size_t pos = 0, block_at = 0, chunk_at = 0;
    int32_t k = 0;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        size_t len = size_t(r->length);
        if (!r->compressed) {
            if (!bytes_write(out, out_size, pos, r->block, len)) return 0;
            pos += len;
            continue;
        }
        uint8_t* block = memo->blocks + block_at;
        uint8_t* chunk = memo->chunks + chunk_at;
        if (k < kept_rows && std::memcmp(block, r->block, len) == 0) {
            size_t n = memo->chunk_length[k];
            if (pos > out_size || out_size - pos < n) return 0;
            std::memcpy(out + pos, chunk, n);
            pos += n;
        } else {
            size_t from = pos;
            if (!chunk_write(out, out_size, &pos, r->block, len)) return 0;
            std::memcpy(block, r->block, len);
            std::memcpy(chunk, out + from, pos - from);
            memo->chunk_length[k] = uint32_t(pos - from);
        }
        block_at += len;
        chunk_at += len + 4;
        k++;
    }
    memo->table = rows;
    memo->rows = k;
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
