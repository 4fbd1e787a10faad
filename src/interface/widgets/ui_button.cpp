#include "interface/widgets/ui_button.h"

#include "engine/time/tween.h"
#include "interface/settings/game_manager.h"

namespace hamletry {
namespace {

constexpr Seconds StepDelay{0.05f};

}  // namespace

void UIButton::OnStart() {
    if (!_subPanel) _subPanel = Owner().Children().at(0);
    for (Object* button : _subPanel->Children()) _buttons.emplace_back(button->SetLocalScale(Vec3(0)));
    openedLength = useDefaultSize ? defaultSize : (ButtonSize + Spacing) * _buttons.size() + Spacing;
    rectTransform = _subPanel->Get<UIRect>();
    rectTransform->size = Vec2(Thickness);
    rectTransform->size[GrowthAxis()] = 0;
    PanelStatus(false);
}

void UIButton::OnEnable() {
    // Hiding the button stopped its sequence half way.
    if (!settled) StartSequence();
}

void UIButton::OnDisable() {
    // A panel that was on its way out must not come back and take up its tool.
    if (!settled && !_isOpen) _subPanel->SetActive(false);
}

void UIButton::PanelStatus(bool open) {
    _isOpen = open && !_isOpen;
    // A panel that is still folding comes back as one that had gone, so that its tool is taken up again.
    if (_isOpen) _subPanel->SetActive(false);
    StartSequence();
}

void UIButton::TogglePanel() {
    PlayClickSound();
    PanelStatus(true);
}

void UIButton::StartSequence() {
    currentSequence.Cancel();
    settled = false;
    currentSequence = StartRoutine(_isOpen ? Unfold() : Fold());
}

Routine UIButton::Unfold() {
    _subPanel->SetActive(true);
    for (const Ref<UIButton>& other : otherButtonPanelsToCloseArray)
        if (other.Get() != this) other->PanelStatus(false);
    TweenLength(openedLength);
    co_await StepDelay;
    for (const Ref<Object>& button : _buttons) {
        TweenButton(*button, 1);
        co_await StepDelay;
    }
    settled = true;
}

Routine UIButton::Fold() {
    for (auto button = _buttons.rbegin(); button != _buttons.rend(); ++button) {
        TweenButton(**button, 0);
        co_await StepDelay;
    }
    co_await StepDelay;
    TweenLength(0);
    _subPanel->SetActive(false);
    settled = true;
}

void UIButton::TweenLength(float length) {
    const auto resize = [rect = rectTransform, axis = GrowthAxis()](float value) { rect->size[axis] = value; };
    Tween::Value(*_subPanel, rectTransform->size[GrowthAxis()], length, resize, {_fadeTime, Ease::OutQuad});
}

void UIButton::TweenButton(Object& button, float scale) const {
    Tween::Scale(button, Vec3(scale), {_fadeTime, Ease::OutBounce});
}

}  // namespace hamletry
