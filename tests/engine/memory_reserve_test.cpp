#include "engine/core/memory_reserve.h"

#include <cstdlib>
#include <functional>
#include <new>

#include <LinearMath/btAlignedAllocator.h>
#include <RecastAlloc.h>

#include "engine/navigation/nav_mesh.h"
#include "support/little_memory.h"

namespace hamletry {
namespace {

constexpr std::size_t Mebibyte = 1 << 20;

/// Takes the reserve, and allocates mebibytes until it is spent and then until nothing is left. Whether each
/// allocation gave memory, the reserve was spent once and then `std::bad_alloc` was thrown, and the reserve can be
/// taken again once the memory is back.
bool SpendsTheReserveThenThrows(const std::function<void*()>& allocate, void (*free)(void*)) {
    if (!MemoryReserve::Take() || MemoryReserve::WasSpent()) return false;
    std::vector<void*> blocks;
    bool threw = false, gaveNull = false;
    std::size_t beforeSpent = 0;
    try {
        while (!MemoryReserve::WasSpent()) blocks.push_back(allocate());
        beforeSpent = blocks.size();
        for (;;) blocks.push_back(allocate());
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    gaveNull = std::ranges::count(blocks, nullptr) > 0;
    // The reserve's memory served the allocations after it was spent.
    const bool usedTheReserve = (blocks.size() - beforeSpent) * Mebibyte >= MemoryReserve::Size / 2;
    for (void* block : blocks) free(block);
    const bool takenAgain = MemoryReserve::Take() && !MemoryReserve::WasSpent();
    MemoryReserve::Return();
    return threw && !gaveNull && beforeSpent > 0 && usedTheReserve && takenAgain;
}

TEST(MemoryReserve, AFailedAllocationSpendsItOnceAndThenThrowsAndNeverGivesNull) {
    const auto withNew = [] { return static_cast<void*>(new char[Mebibyte]); };
    const auto deleteArray = [](void* block) { delete[] static_cast<char*>(block); };
    const auto forLibraries = [] { return MemoryReserve::Allocate(Mebibyte); };
    EXPECT_WITH_LITTLE_MEMORY(MemoryReserve::Size + 16 * Mebibyte, SpendsTheReserveThenThrows(withNew, deleteArray));
    EXPECT_WITH_LITTLE_MEMORY(MemoryReserve::Size + 16 * Mebibyte, SpendsTheReserveThenThrows(forLibraries, std::free));
}

/// A floor of four by four, walkable all over.
NavMesh WalkableFloor() {
    Mesh floor;
    for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 4), Vec3(4, 0, 4), Vec3(4, 0, 0)})
        floor.vertices.push_back({.position = corner});
    floor.indices = {0, 1, 2, 0, 2, 3};
    return NavMesh::Build(floor, {{-1, -1, -1}, {5, 1, 5}}, {});
}

// The physics and the navigation take their memory through their own entry points, which would hand on a null.
TEST(MemoryReserve, ThePhysicsAndTheNavigationGetTheirMemoryFromIt) {
    ASSERT_FALSE(WalkableFloor().polygons.empty());
    const auto forPhysics = [] { return btAlignedAlloc(Mebibyte, 16); };
    const auto freePhysics = [](void* block) { btAlignedFree(block); };
    const auto forNavigation = [] { return rcAlloc(Mebibyte, RC_ALLOC_PERM); };
    EXPECT_WITH_LITTLE_MEMORY(MemoryReserve::Size + 16 * Mebibyte, SpendsTheReserveThenThrows(forPhysics, freePhysics));
    EXPECT_WITH_LITTLE_MEMORY(MemoryReserve::Size + 16 * Mebibyte, SpendsTheReserveThenThrows(forNavigation, rcFree));
}

}  // namespace
}  // namespace hamletry
