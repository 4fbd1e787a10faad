#pragma once

#include <cstdint>
#include <string_view>

namespace hamletry {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

/// Named groups of objects, which ray casts and cameras can pick from.
namespace Layers {

constexpr int Default = 0;
constexpr LayerMask All = ~LayerMask{0};

/// The layer of that name; a new name takes the next free one of the 32.
int Named(std::string_view name);
constexpr LayerMask Mask(int layer) { return LayerMask{1} << layer; }

}  // namespace Layers
}  // namespace hamletry
