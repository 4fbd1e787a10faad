#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace hamletry {

class CharacterNavigator;
class CharacterPointOfInterestInteraction;
class ClickableObject;
class HighlightObject;
class PropComponent;

/// Lets the player pick a character with the steering tool, and carries out the commands. One that is given while the
/// character is busy is carried out a second after it is free; a newer command replaces it.
class CharacterManualNavigator : public Component {
public:
    /// Raised by a character that becomes selected; the one selected before hears it and lets go.
    static inline Event<> OnCharacterSelectedEvent;

    Ref<HighlightObject> characterHighlightObj;
    /// The marker of the character while it is steered, if it has one of its own.
    Ref<HighlightObject> selectedHighlightObj;
    Color selectedColor{0, 0, 1, 1}, highlightedColor{1, 0, 0, 1};
    Ref<ClickableObject> clickableObject;

    bool IsSelected() const { return selected; }
    void Select();
    void UnSelect();
    void MakeCharacterMoveToPoint(Int3 slot);
    void MakeCharacterInteractWithProp(PropComponent& prop);
    void SetIdle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnToolChanged();
    void OnLeftMouseButtonDown();
    void HighlightCharacter();
    void UnHighlightCharacter(CharacterManualNavigator& characterToIgnore);
    /// The steered character's own marker, or the other.
    void ShowMarker(Color color);
    void HideMarker();
    void Command(std::function<void()> order);

    Ref<CharacterNavigator> characterNavigator;
    Ref<CharacterPointOfInterestInteraction> characterInteraction;
    bool selected = false;
    Subscription anotherSelected;
    std::function<void()> latestOrder;
    Task pendingOrder;
};

}  // namespace hamletry
