#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hamletry {

class CharacterMovement;

/// Lists a character with the `PathfindingSystem` and tells which slot it stands in.
class CharacterComponent : public Component {
public:
    /// Half a unit above the feet.
    Vec3 CurrentPosition() const;
    /// The character's position, at the height of the block that it last reached.
    Vec3 GetPositionAtBlockGridCenter() const;
    Int3 GetCoordinatesOnGrid() const;
    /// Where a new walk begins: the character's slot, or the one that it is just stepping into.
    Int3 GetDepartureCoordinates() const;
    std::vector<Int3> OccupiedCoordinates() const { return {GetCoordinatesOnGrid()}; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Ref<CharacterMovement> movement;
};

}  // namespace hamletry
