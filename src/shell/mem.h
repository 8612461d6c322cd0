// Block fills, copies and masks over the fixed global tables. Source first,
// destination second, lengths in bytes unless said otherwise; forward only, so
// overlapping copies are not supported. Called by every subsystem.
#pragma once
#include <cstdint>

// Whole 64-byte blocks get the 32-bit value, the tail its low byte.
int32_t mem_fill(void* dest, int32_t length, int32_t value);
void mem_copy(const void* src, void* dest, int32_t length);
void mem_copy_words(const void* src, void* dest, int32_t length);
void mem_copy_bytes(const void* src, void* dest, int32_t length);
void mem_and_bytes(void* dest, int32_t length, uint8_t mask);
// count is in 16-bit words.
void mem_and_words(void* dest, int32_t count, uint16_t mask);
