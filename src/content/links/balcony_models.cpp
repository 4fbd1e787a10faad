#include "content/links/balcony_models.h"

#include "content/kit/kit.h"
#include "content/links/timberwork.h"

namespace hamletry::BalconyModels {
namespace {

using namespace Timberwork;

constexpr float RailLine = 0.46f;

/// The parts below are modelled round the deck's upper face, at its forward edge.
Model Bracket() {
    // A shallow corbel, which clears the hoods and awnings of the storey below.
    const Outline side{{-0.42f, -0.16f}, {-0.42f, -0.25f}, {0.05f, -0.29f},
                       {0.3f, -0.43f},   {0.52f, -0.43f},  {0.52f, -0.16f}};
    return Extrusion(side, -0.08f, 0.08f, Palette::Timber.Shaded(1.25f)).Turned(-90).Open(Axis::Up);
}

Model Rail() {
    const Model fascia = Slab({-0.5f, -0.19f, RailLine - 0.04f}, {0.5f, 0.03f, 0.53f}, Palette::Wood.Shaded(0.85f));
    return fascia + Balustrade({-0.5f, 0, RailLine}, {0.5f, 0, RailLine}, 4);
}

Model Along(Edge edge) { return edge == Edge::Open ? Model() : edge == Edge::Rail ? Rail() : Bracket(); }

/// A post stands where two rails meet, and where those of the neighbours meet in a building's inner corner.
bool HasPostAfter(const Edges& edges, int side) {
    const auto is = [&](int offset, Edge edge) { return edges[(side + offset) % 4] == edge; };
    return (is(0, Edge::Rail) && is(1, Edge::Rail)) ||
           (is(0, Edge::Open) && is(1, Edge::Open) && is(2, Edge::Wall) && is(3, Edge::Wall));
}

}  // namespace

Model Balcony(const Edges& edges) {
    const Model boards = Slab({-0.5f, -0.16f, -0.5f}, {0.5f, 0, 0.5f}, Palette::Wood.Shaded(0.85f));
    Model balcony = boards.Painted(Axis::Up, Palette::Planks);
    for (int side = 0; side < 4; ++side) {
        Model part = Along(edges[side]);
        if (HasPostAfter(edges, side)) part += CappedPost(0.17f, RailHeight + 0.34f).At({RailLine, -0.24f, RailLine});
        balcony += part.Turned(90.f * side);
    }
    return balcony.At({0, DeckHeight, 0});
}

}  // namespace hamletry::BalconyModels
