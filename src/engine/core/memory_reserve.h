#pragma once

#include <cstddef>

/// Memory set aside so that work which runs out of memory halfway can still finish, and be given up afterwards. While
/// it is held, the first allocation that fails spends it and then succeeds; without it, `new` throws `std::bad_alloc`
/// as usual. The libraries that take an allocator of ours get theirs through `Allocate`, which never returns null.
namespace hamletry::MemoryReserve {

/// Enough for the rest of the frame in which memory ran out, and for closing the scene that has taken it.
constexpr std::size_t Size = std::size_t{32} << 20;

/// Sets the reserve aside, unless it is held already, and forgets that it was spent. False when there is not memory
/// enough for it.
bool Take();
/// Gives the reserve back while nothing needs it, and forgets that it was spent.
void Return();
/// Whether an allocation has failed since the reserve was last taken, so that it was spent.
bool WasSpent();
/// How many times the reserve has been spent since the program began.
std::size_t Spends();

/// Like `std::malloc`, and freed with `std::free`, but it spends the reserve rather than fail, and then throws
/// `std::bad_alloc` rather than return null.
void* Allocate(std::size_t bytes);

}  // namespace hamletry::MemoryReserve
