#include "engine/core/memory_reserve.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace hamletry::MemoryReserve {
namespace {

/// The reserve is made of pieces small enough to come from the heap's free space: what a town that was given up left
/// free there can then hold the reserve for the next, which a block of its own would need fresh address space for.
constexpr std::size_t PieceSize = std::size_t{64} << 10, Pieces = Size / PieceSize;

std::array<void*, Pieces> pieces{};
std::atomic<bool> held = false, spent = false;
std::atomic<std::size_t> spends = 0;

void FreePieces() {
    for (void*& piece : pieces) std::free(std::exchange(piece, nullptr));
}

/// Frees the reserve for the allocation that has just failed. False when there was none.
bool Spend() {
    if (!held.exchange(false)) return false;
    FreePieces();
    spent = true;
    ++spends;
    return true;
}

// `new` calls it each time it finds no memory, and tries again if it returns.
void OnShortage() {
    if (!Spend()) throw std::bad_alloc();
}

}  // namespace

bool Take() {
    spent = false;
    if (held) return true;
    std::set_new_handler(OnShortage);
    // Untouched, it costs address space and commitment, not pages: what a shortage is made of.
    for (void*& piece : pieces) {
        piece = std::malloc(PieceSize);
        if (!piece) {
            FreePieces();
            return false;
        }
    }
    held = true;
    return true;
}

void Return() {
    if (held.exchange(false)) FreePieces();
    spent = false;
}

bool WasSpent() { return spent; }

std::size_t Spends() { return spends; }

void* Allocate(std::size_t bytes) {
    for (;;) {
        if (void* const memory = std::malloc(bytes > 0 ? bytes : 1)) return memory;
        if (!Spend()) throw std::bad_alloc();
    }
}

}  // namespace hamletry::MemoryReserve
