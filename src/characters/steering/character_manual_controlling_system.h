#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace hamletry {

class CharacterManualNavigator;
class HighlightObject;
class TileEffects;

/// The steering tool: it sends the selected character to the clicked slot, or to the prop there.
class CharacterManualControllingSystem : public Component {
public:
    static inline Ref<CharacterManualControllingSystem> Instance;
    /// The tool was taken up, or the selection was cleared while it is in hand.
    static inline Event<> OnOperationChangedToCharacterControlling_Event;
    static inline Event<CharacterManualNavigator&> OnCharacterSelected_Event;

    Ref<HighlightObject> highlightObject;              ///< Marks the slot under the cursor.
    Ref<HighlightObject> currentPointHighlightObject;  ///< Marks the slot of the last command.
    Color highlightColor, currentPointHighlightColor;
    Ref<TileEffects> tileEffects;  ///< Its place sound answers a selection, its remove sound a command.

    static bool IsToolInHand();
    static CharacterManualNavigator* SelectedCharacter() { return selectedCharacter.Get(); }
    static void SetSelectedCharacter(CharacterManualNavigator* character);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// The slot in front of the face under the cursor, when there is somebody to send there.
    static std::optional<Int3> TargetSlot();
    void OnToolChanged();
    void OnLeftMouseButtonClicked();
    void HighlightTick();

    static inline Ref<CharacterManualNavigator> selectedCharacter;
};

}  // namespace hamletry
