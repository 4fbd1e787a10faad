#pragma once

#include "devtools/trials/test_character_navigator.h"

namespace hamletry {

/// While no tool is in hand, a click chooses the slot in front of the clicked face as a character's destination.
class TestCharacterMovementSystem : public Component {
public:
    Ref<TestCharacterNavigator> testCharacterNavigator;  ///< Optional.
    Ref<Object> debugCubeTransform;                      ///< Is moved into the slot.
    Int3 clickedPoint{0}, direction{0};

private:
    void OnEnable() override;
    void PointAtSlot();
};

}  // namespace hamletry
