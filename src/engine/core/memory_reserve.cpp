#include "engine/core/memory_reserve.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace hamletry::MemoryReserve {
namespace {

std::atomic<void*> reserve = nullptr;
std::atomic<bool> spent = false;

/// Frees the reserve for the allocation that has just failed. False when there was none.
bool Spend() {
    void* const block = reserve.exchange(nullptr);
    if (!block) return false;
    std::free(block);
    spent = true;
    return true;
}

// `new` calls it each time it finds no memory, and tries again if it returns.
void OnShortage() {
    if (!Spend()) throw std::bad_alloc();
}

}  // namespace

bool Take() {
    spent = false;
    if (reserve) return true;
    std::set_new_handler(OnShortage);
    // Untouched, it costs address space and commitment, not pages: what a shortage is made of.
    void* const block = std::malloc(Size);
    if (!block) return false;
    if (void* const other = reserve.exchange(block)) std::free(other);
    return true;
}

void Return() {
    if (void* const block = reserve.exchange(nullptr)) std::free(block);
}

bool WasSpent() { return spent; }

void* Allocate(std::size_t bytes) {
    for (;;) {
        if (void* const memory = std::malloc(bytes > 0 ? bytes : 1)) return memory;
        if (!Spend()) throw std::bad_alloc();
    }
}

}  // namespace hamletry::MemoryReserve
