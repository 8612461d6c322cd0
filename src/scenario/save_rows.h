// The rows of a persistence table (a global block stored raw or as a compressed
// chunk) and their reader and writer, shared by map files and saved games.
#pragma once
#include <cstddef>
#include <cstdint>

// One row of a persistence table: a global block stored raw or as a chunk.
struct SaveBlockEntry {
    int32_t compressed;
    void* block;
    int32_t length;  // 0 ends the table
};

// A row storing a global whole, raw or as a compressed chunk.
template <typename T>
SaveBlockEntry save_row_raw(T& v) {
    return {0, &v, static_cast<int32_t>(sizeof v)};
}
template <typename T>
SaveBlockEntry save_row_chunk(T& v) {
    return {1, &v, static_cast<int32_t>(sizeof v)};
}

// The table readers and writers shared with map files. Writing appends every row
// of rows (until length 0) to out; 1 on success with the length in *written.
int save_rows_write(const SaveBlockEntry* rows, uint8_t* out, size_t out_size, size_t* written);
// What a writer keeps of its last file: a chunk row whose block is the same
// as when it was last written is stored with the chunk written then, without
// imploding it again (the imploder makes the same bytes of the same block).
// The caller owns the two buffers: blocks holds every chunk row's block end
// to end, chunks as many bytes and a size word a row. Rows 0 means nothing
// is kept yet.
inline constexpr int SAVE_ROWS_MEMO_CHUNKS = 32;
struct SaveRowsMemo {
    uint8_t* blocks;       // each chunk row's block as last written, end to end
    size_t blocks_size;
    uint8_t* chunks;       // the chunks written then (size word and body), end to end
    size_t chunks_size;
    const SaveBlockEntry* table;  // the table they were written from
    int32_t rows;                 // chunk rows kept
    uint32_t chunk_length[SAVE_ROWS_MEMO_CHUNKS];
};
// save_rows_write with the memo: the same bytes, unchanged chunk rows copied
// from it. The memo then holds this file's chunks (or nothing when they do
// not fit its buffers or the write failed).
int save_rows_write_memo(const SaveBlockEntry* rows, uint8_t* out, size_t out_size, size_t* written,
                         SaveRowsMemo* memo);
// Reads every row from in[*pos] into stage (the rows' blocks laid end to end),
// checking each size and chunk; 1 on success. Nothing outside stage is written.
int save_rows_read(const SaveBlockEntry* rows, const uint8_t* in, size_t in_size, size_t* pos,
                   uint8_t* stage, size_t stage_size);
// Copies the rows' current blocks into stage, or stage back into the blocks.
size_t save_rows_gather(const SaveBlockEntry* rows, uint8_t* stage, size_t stage_size);
void save_rows_commit(const SaveBlockEntry* rows, const uint8_t* stage, size_t stage_size);
