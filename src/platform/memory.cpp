#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// The linker's marks around the zero-initialised tables.
extern "C" char __bss_start[];
extern "C" char _end[];

namespace {

constexpr size_t LARGE_PAGE = size_t(2) << 20;

// bytes rounded up to whole large pages; 0 on overflow or for 0.
size_t large_pages_for(size_t bytes) {
    size_t rounded = (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    return rounded < bytes ? 0 : rounded;
}

}  // namespace

void* platform_alloc_large(size_t bytes) {
    size_t rounded = large_pages_for(bytes);
    if (rounded == 0) return nullptr;
    // One large page more, so that a large-page boundary can be chosen as
    // the start; the pages before it and after the end go back at once.
    size_t spare = rounded + LARGE_PAGE;
    void* raw = mmap(nullptr, spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto at = reinterpret_cast<uintptr_t>(raw);
    uintptr_t start = (at + LARGE_PAGE - 1) & ~uintptr_t(LARGE_PAGE - 1);
    if (start > at) munmap(raw, start - at);
    size_t after = at + spare - (start + rounded);
    if (after > 0) munmap(reinterpret_cast<void*>(start + rounded), after);
    madvise(reinterpret_cast<void*>(start), rounded, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}

void platform_free_large(void* p, size_t bytes) {
    size_t rounded = large_pages_for(bytes);
    if (p && rounded) munmap(p, rounded);
}

void* platform_alloc_large_heap(size_t bytes, int zero) {
    size_t rounded = large_pages_for(bytes);
    if (rounded == 0) return nullptr;
    void* p = std::aligned_alloc(LARGE_PAGE, rounded);
    if (!p) return nullptr;
    madvise(p, rounded, MADV_HUGEPAGE);
    if (zero) std::memset(p, 0, bytes);
    return p;
}

namespace {

// Before any other constructor and before main: the tables' pages touched
// first stay small pages whatever is asked afterwards.
__attribute__((constructor(101))) void large_pages_for_tables() {
    // Only whole large pages inside the tables: the bytes around them share
    // their pages with other data.
    auto first = (reinterpret_cast<uintptr_t>(__bss_start) + LARGE_PAGE - 1) & ~uintptr_t(LARGE_PAGE - 1);
    auto last = reinterpret_cast<uintptr_t>(_end) & ~uintptr_t(LARGE_PAGE - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace
