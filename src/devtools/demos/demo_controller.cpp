/*
 * Collects the animated characters below its object at the start and turns on a renderer of the
 * chosen one. SpreadStandingPos is independent of that and arranges the direct children, animated
 * or not.
 */
#include "devtools/demos/demo_controller.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hamletry {

void DemoController::OnStart() {
    for (Animator* character : Owner().GetAllInChildren<Animator>()) m_demoCharacters.emplace_back(character);
    m_characterDemoStartTime = Time::Now();
    // Also covers a line-up without characters, where even index 0 is out of range.
    if (m_currentIndex < 0 || m_currentIndex >= std::ssize(m_demoCharacters)) return;
    for (Component* part : m_demoCharacters[m_currentIndex]->Owner().GetAllInChildren<Component>())
        if (dynamic_cast<MeshRenderer*>(part) || dynamic_cast<SkinnedMeshRenderer*>(part))
            return part->SetEnabled(true);
}

void DemoController::SpreadStandingPos() {
    for (int index = 0; Object * child : Owner().Children()) {
        // Rows are centred on x = 0 and 3 apart: child 0 stands at (-3.2, 0, -5), child 6 at
        // (-1.6, 0, -2).
        child->SetLocalPosition({index % 5 * 1.6f - 3.2f, 0, (index / 5 + 1) * 3 - 8});
        ++index;
    }
}

}  // namespace hamletry
