#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace hamletry {

/// A line-up of characters, one of which is singled out by turning on its first renderer.
class DemoController : public Component {
public:
    std::vector<Ref<Animator>> m_demoCharacters;  ///< Found among its children at the start.
    int m_currentIndex = 0;
    double m_characterDemoStartTime = 0;

    /// Stands the children in rows of five.
    void SpreadStandingPos();

private:
    void OnStart() override;
};

}  // namespace hamletry
