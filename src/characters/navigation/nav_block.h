#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/navigation/nav_info.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "world/grids/slot_data.h"

namespace hamletry {

class Object;

/// A point held by an object, in the object's own space, so that it moves with it. It reads as none once the object is
/// gone.
struct NavPoint {
    Ref<Object> object;
    Vec3 offset{0};

    explicit operator bool() const { return static_cast<bool>(object); }
    Vec3 Position() const;
};

/// One object's registration at one slot.
struct NavBlockInfo {
    std::uintptr_t ObjectId = 0;
    std::shared_ptr<const NavInfo> DirectionInfo;  ///< Shared with whoever registered it, who may still change it.
    SlotData BlockType = SlotData::Empty;
    int TravelCost = 1;         ///< At least 1.
    NavPoint gridCenter;        ///< A character on the block counts as being at this height.
    NavPoint navigationCenter;  ///< Where a walking character goes.
    int navigationCenterPriority = 0;

    /// The `ObjectId` of an object's registrations.
    static std::uintptr_t IdOf(const Object& object) { return reinterpret_cast<std::uintptr_t>(&object); }
    bool IsSolid() const { return DirectionInfo->AllowedDirections.empty(); }
    bool IsLadder() const;
};

/// A node of the navigation graph. Its registrations can only narrow each other.
struct NavBlock {
    Int3 Coordinates{0};
    std::vector<NavBlockInfo> NavBlockList;  ///< In order of registration.

    /// A search's notes. They count only while `searchNumber` is that of the running search.
    int Cost = 0;
    NavBlock* cameFrom = nullptr;
    std::uint64_t searchNumber = 0;

    /// The directions that every registration lists.
    class Openings {
    public:
        explicit Openings(const NavBlock& block);
        bool Has(NavDirection direction) const { return bits >> static_cast<int>(direction) & 1; }

    private:
        std::uint32_t bits = ~0u;
    };

    bool AllowsDirection(NavDirection direction) const;
    int GetMovementCost() const;
    bool HasSolid() const;
    bool IsAllSolid() const;
};

}  // namespace hamletry
