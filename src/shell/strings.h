// Byte and string helpers: searches, comparisons, number reading and the
// in-place edits of the text-input fields. Used by the ini reader, the model
// file reader, the text resources and the text-input fields.
#pragma once
#include <cstdint>

// Position of the first occurrence of needle in the first length bytes, 0 when
// there is none (0 is also a match at the start; see string_starts_with).
int32_t string_find(const void* buffer, const char* needle, int32_t length);
// 1-based position of the first byte equal to the low 8 bits of value, 0 when absent.
int32_t mem_find_byte(const void* buffer, int32_t value, int32_t length);
// 0 when equal, else the 1-based position of the first difference.
int32_t mem_compare(const void* a, const void* b, int32_t length);
// Bytes before the NUL, at most STRING_LENGTH_MAX.
inline constexpr int32_t STRING_LENGTH_MAX = 10000;
int32_t string_length(const char* s);
void string_to_upper(char* s);
// Optional '-', then at most 8 digits up to the first other byte.
int32_t string_to_int(const char* s);
// Index of the first digit or '-' within the first 999 bytes (stopping at the
// NUL), 999 when there is none.
int32_t string_find_number(const char* s);
// Removes the character at position, pulling the bytes up to end one place left.
void string_delete_char(char* position, char* end);
// Opens a gap at start by moving start..end-1 one place right (end is the NUL).
void string_insert_gap(char* start, char* end);
// 1 when the first length bytes of buffer begin with needle: tells a match at
// position 0 of string_find from no match.
int string_starts_with(const void* buffer, const char* needle, int32_t length);
