#pragma once

#include "characters/people/character_navigator.h"
#include "engine/scene/object.h"

namespace hamletry {

/// Sends the character on its object to places in the test level, by hand.
class TestCharacterNavigator : public Component {
public:
    Vec3 Destination{0};

    /// The slot nearest to `Destination`; halves go to the even neighbour.
    Int3 DestinationSlot() const { return glm::roundEven(Destination); }

    void MoveToPoint() { _navigator->MoveToPoint(DestinationSlot()); }
    void MovetoZeroTwoZero() { MoveTo({0, 2, 0}); }
    void MovetoSixTwoZero() { MoveTo({6, 2, 0}); }
    void MoveToNineFiveThree() { MoveTo({9, 5, 3}); }
    void MoveToPointRandom() { _navigator->TryMovingTowardsRandomPoint(); }
    void InteractWithProp() { _navigator->TryInteractingWithNearbyInterestPoint(); }

private:
    void OnCreate() override { _navigator = Owner().Get<CharacterNavigator>(); }
    void MoveTo(Vec3 destination) {
        Destination = destination;
        MoveToPoint();
    }

    Ref<CharacterNavigator> _navigator;
};

/// Marks a character as one that is being watched; it does nothing itself.
class CharacterNavigationDebug : public Component {};

}  // namespace hamletry
