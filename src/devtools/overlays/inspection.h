#pragma once

#include <optional>

#include "engine/scene/scene.h"

namespace hamletry {

/// Stands in for an editor's selection: what lies near the point last pointed at is being inspected.
class Inspection : public Component {
public:
    bool pinned = false;  ///< The point stays where it is.
    float reach = 1.6f;
    /// Just in front of the last face that was under the cursor.
    std::optional<Vec3> point;

    bool Covers(const Component& component) const { return DistanceTo(component) <= reach; }

    /// The live component of a class that is nearest to the point, if any is within a voxel's length of it.
    template <class T>
    T* Nearest() const {
        T* nearest = nullptr;
        float least = 3;
        for (T* candidate : Scene::Root().GetAllInChildren<T>()) {
            if (!candidate->IsLive() || DistanceTo(*candidate) >= least) continue;
            least = DistanceTo(*candidate);
            nearest = candidate;
        }
        return nearest;
    }

private:
    void OnLateUpdate() override;
    float DistanceTo(const Component& component) const;
};

}  // namespace hamletry
