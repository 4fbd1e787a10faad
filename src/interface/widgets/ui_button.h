#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

/// A button that unfolds a panel of further buttons, which pop in one after another. It starts folded.
class UIButton : public Component {
public:
    enum class UIExpansionMode { Vertical = 0, Horizontal = 1 };

    /// The sizes that the panel's layout is expected to have.
    static constexpr float ButtonSize = 80, Spacing = 10, Thickness = ButtonSize + 2 * Spacing;

    std::vector<Ref<UIButton>> otherButtonPanelsToCloseArray;
    UIExpansionMode uiExpansionMode = UIExpansionMode::Horizontal;
    Ref<Object> _subPanel;  ///< The first child when not set.
    float _fadeTime = 0.5f;
    float defaultSize = 150;
    bool useDefaultSize = false;

    bool IsOpen() const { return _isOpen; }
    /// Unfolds when asked to while folded, and folds in every other case.
    void PanelStatus(bool open);
    void TogglePanel();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void StartSequence();
    Routine Unfold();
    Routine Fold();
    void TweenLength(float length);
    void TweenButton(Object& button, float scale) const;
    int GrowthAxis() const { return uiExpansionMode == UIExpansionMode::Horizontal ? 0 : 1; }

    bool _isOpen = false, settled = true;
    std::vector<Ref<Object>> _buttons;
    Ref<UIRect> rectTransform;
    float openedLength = 0;
    Task currentSequence;
};

}  // namespace hamletry
