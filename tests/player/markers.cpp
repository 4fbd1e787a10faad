/*
 * Finds the bridge tool among the level editor's children and clicks one of its markers from a
 * camera placed above it. Both public functions look the tool up anew, so nothing is kept between
 * scenes.
 */
#include "player/markers.h"

#include "engine/physics/collider.h"
#include "placement/links/bridge_placement_system.h"

namespace hamletry {
namespace {

/// Searching the whole scene would take longer than the click in a large town.
const BridgePlacementSystem* FindBridgeTool() {
    if (!LevelEditorComponent::Instance) return nullptr;
    for (const Object* system : LevelEditorComponent::Instance->Owner().Children())
        if (const auto* bridges = system->Get<BridgePlacementSystem>()) return bridges;
    return nullptr;
}

}  // namespace

bool MarkersAreOnOffer() {
    const auto* bridges = FindBridgeTool();
    return bridges && bridges->highlightedCoords != NoCell;
}

void ClickMarker(Player& player, Words& words) {
    const bool mini = words.OneOf<bool>({{"bridge", false}, {"mini", true}});
    const Int3 direction = words.Direction();
    const auto button =
        words.AtEnd() ? Player::Button::Left : words.OneOf<Player::Button>({{"right", Player::Button::Right}});
    const auto* bridges = FindBridgeTool();
    if (direction.y != 0) throw std::invalid_argument("markers point sideways");
    // This check also proves that `bridges` is not null before it is used below.
    if (!MarkersAreOnOffer()) throw std::invalid_argument("no tile is selected");

    // Quarter turns index the marker lists: an angle of 270 gives 3.
    const int index = LevelEditorComponent::yAngleFromDirection.at(direction) / 90;
    const Object& marker = (mini ? bridges->miniBridgeClickablePoints : bridges->bridgeClickablePoints)[index]->Owner();
    // A marker that is not on offer is passed over silently, unlike a mistake in the command,
    // which throws.
    if (!marker.IsActive()) return;
    const Vec3 middle = marker.Get<Collider>()->WorldBounds().Center();
    player.PointAt(middle, middle + 1.4f * Axis::Up + 0.2f * Vec3(direction));
    player.Click(button);
}

}  // namespace hamletry
