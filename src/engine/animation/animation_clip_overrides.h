#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace hamletry {
inline namespace Utilities {

/// Pairs of a base clip and the clip that is played in its place, reached by the base clip's name.
class AnimationClipOverrides {
public:
    explicit AnimationClipOverrides(std::size_t capacity = 0) { pairs.reserve(capacity); }

    void Add(AnimationClipPtr base, AnimationClipPtr replacement) {
        pairs.emplace_back(std::move(base), std::move(replacement));
    }
    /// The replacement in the first pair of that name, or null.
    AnimationClipPtr Get(std::string_view baseName) const;
    /// Changes the first pair of that name; an unknown name changes nothing.
    void Set(std::string_view baseName, AnimationClipPtr replacement);

private:
    std::vector<std::pair<AnimationClipPtr, AnimationClipPtr>> pairs;
};

}  // namespace Utilities
}  // namespace hamletry
