#pragma once

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"

namespace hamletry {

/// Covers the town while a save is replayed, and shows how far that has come. The town stays hidden (`Engine::hurry`)
/// until the screen has gone, a moment after the town is whole.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> Instance;

    Ref<Object> loadingScreenObj;
    Ref<UIImage> loadingBarFillImage;
    float barFillAnimDuration = 0.3f;

    /// Shows the screen and moves the bar. Once the bar has reached 1 the screen goes.
    void UpdateLoadingProgress(float newProgress);
    bool IsShown() const { return loadingScreenObj->IsActive(); }

private:
    void OnCreate() override;
    void OnDestroy() override { UnveilTheTown(); }

    static void UnveilTheTown();
};

}  // namespace hamletry
