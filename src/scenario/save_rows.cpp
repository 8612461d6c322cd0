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

// The rows written into out as save_rows_write does, each chunk row found
// unchanged in the memo copied from it; the place and length of every
// chunk written into chunk_pos and chunk_length. 0 when out has no room.
int write_rows_from_memo(const SaveBlockEntry* rows, uint8_t* out, size_t out_size, size_t* written,
                         const SaveRowsMemo& memo, size_t* chunk_pos, uint32_t* chunk_length) {
    size_t pos = 0, block_at = 0, old_chunk_at = 0;
    int32_t k = 0;
    bool old_usable = memo.table == rows;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        size_t len = size_t(r->length);
        if (!r->compressed) {
            if (!bytes_write(out, out_size, pos, r->block, len)) return 0;
            pos += len;
            continue;
        }
        if (k >= memo.rows) old_usable = false;
        size_t from = pos;
        if (old_usable && block_at + len <= memo.blocks_size &&
            std::memcmp(memo.blocks + block_at, r->block, len) == 0) {
            size_t n = memo.chunk_length[k];
            if (pos > out_size || out_size - pos < n) return 0;
            std::memcpy(out + pos, memo.chunks + old_chunk_at, n);
            pos += n;
        } else if (!chunk_write(out, out_size, &pos, r->block, len)) {
            return 0;
        }
        if (k < SAVE_ROWS_MEMO_CHUNKS) {
            chunk_pos[k] = from;
            chunk_length[k] = uint32_t(pos - from);
        }
        if (old_usable) old_chunk_at += memo.chunk_length[k];
        block_at += len;
        k++;
    }
    *written = pos;
    return 1;
}

}  // namespace

int save_rows_write_memo(const SaveBlockEntry* rows, uint8_t* out, size_t out_size, size_t* written,
                         SaveRowsMemo* memo) {
    size_t chunk_pos[SAVE_ROWS_MEMO_CHUNKS];
    uint32_t chunk_length[SAVE_ROWS_MEMO_CHUNKS];
    int ok = write_rows_from_memo(rows, out, out_size, written, *memo, chunk_pos, chunk_length);
    memo->rows = 0;
    memo->table = nullptr;
    if (!ok) return 0;
    // The memo takes this file's chunks and the blocks they were made from,
    // when they fit.
    size_t block_at = 0, chunk_at = 0;
    int32_t k = 0;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        if (!r->compressed) continue;
        size_t len = size_t(r->length);
        if (k == SAVE_ROWS_MEMO_CHUNKS || len > memo->blocks_size - block_at ||
            chunk_length[k] > memo->chunks_size - chunk_at)
            return 1;
        block_at += len;
        chunk_at += chunk_length[k];
        k++;
    }
    block_at = 0;
    chunk_at = 0;
    k = 0;
    for (const SaveBlockEntry* r = rows; r->length; r++) {
        if (!r->compressed) continue;
        size_t len = size_t(r->length);
        std::memcpy(memo->blocks + block_at, r->block, len);
        std::memcpy(memo->chunks + chunk_at, out + chunk_pos[k], chunk_length[k]);
        memo->chunk_length[k] = chunk_length[k];
        block_at += len;
        chunk_at += chunk_length[k];
        k++;
    }
    memo->table = rows;
    memo->rows = k;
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
