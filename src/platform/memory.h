// Memory for the large pixel buffers. On a virtual machine each first touch
// of a small page is a costly fault: filling the nine megabytes of pixel
// data, the back buffer and the window's surfaces that way was most of a
// start-up's time, so large buffers are laid on the system's large pages
// where it has them (only advice: without them everything works the same).
#pragma once
#include <cstddef>

// A buffer of at least bytes, zero, in pages of its own; null when there is
// no memory. Given back only through platform_free_large with the same size.
void* platform_alloc_large(size_t bytes);
void platform_free_large(void* p, size_t bytes);
// The same on the heap, for an allocator whose buffers go back through
// std::free: aligned_alloc's memory, zeroed only when zero is 1.
void* platform_alloc_large_heap(size_t bytes, int zero);
// The program's zero-initialised tables (seventy megabytes, a part of them
// touched at start-up) are put on large pages too, as the program loads,
// by a constructor in memory.cpp: a program that allocates through this
// module gets it.
