#pragma once

#include <array>

#include "content/kit/model.h"

/// Balconies stand on the floor of their slot.
namespace hamletry::BalconyModels {

/// Above any bridge or doorstep that shares the slot.
constexpr float DeckHeight = 0.05f;

enum class Edge {
    Wall,
    Open,
    Terrace,  ///< Open, and carried by the wall under that side.
    Rail,
};
/// Forward, right, back, left.
using Edges = std::array<Edge, 4>;

Model Balcony(const Edges& edges);

}  // namespace hamletry::BalconyModels
