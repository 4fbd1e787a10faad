/*
 * Looks up replacement clips by a linear search on the base clip's name, shared by reading and
 * writing.
 */
#include "engine/animation/animation_clip_overrides.h"

#include <algorithm>

namespace hamletry {
namespace {

auto* ReplacementIn(auto& pairs, std::string_view baseName) {
    const auto found = std::ranges::find_if(pairs, [&](const auto& pair) { return pair.first->name == baseName; });
    // The pointer leads into the vector, so it holds only until a pair is added. Null means no
    // base clip has that name.
    return found == pairs.end() ? nullptr : &found->second;
}

}  // namespace

AnimationClipPtr AnimationClipOverrides::Get(std::string_view baseName) const {
    const AnimationClipPtr* found = ReplacementIn(pairs, baseName);
    return found ? *found : nullptr;
}

void AnimationClipOverrides::Set(std::string_view baseName, AnimationClipPtr replacement) {
    if (AnimationClipPtr* found = ReplacementIn(pairs, baseName)) *found = std::move(replacement);
}

}  // namespace hamletry
