#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hamletry {

/// Makes one `SmallPropButton` for each prop, and enters them in the `UIButtonSelector` on its own object.
class SmallPropButtonGenerator : public Component {
public:
    Template smallPropButtonTemplate;
    Ref<Object> buttonsParent;
    std::vector<Template> smallPropsGraphicsArray;  ///< In display order.

private:
    void OnCreate() override;
};

}  // namespace hamletry
