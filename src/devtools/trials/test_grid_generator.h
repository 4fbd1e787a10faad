#pragma once

#include <vector>

#include "characters/navigation/pathfinding_system.h"
#include "devtools/overlays/gizmos.h"
#include "engine/scene/template.h"

namespace hamletry {

/// Builds a small level for trying out the path finding, and shows a path through it and the occupied slots.
/// Its positions count in slots: a template's origin is the low corner of its middle slot.
class TestGridGenerator : public Overlay {
public:
    Ref<PathfindingSystem> pathfindingSystem;
    Ref<Object> levelParent;
    Template blockTemplate, rightLadderTemplate, forwardLadderTemplate, roadTemplate, characterTemplate;

    Vec3 spawnPoint{0};
    Int3 startPoint{0}, endPoint{0};
    Ref<CharacterComponent> askingCharacter;
    std::vector<NavBlock> blocks;  ///< The path on show.

    /// Two storeys of blocks, three ladders, a road that runs round over them, and two characters.
    void CreateDebugLevel();
    void CreateBlock(Vec3 position) const { Create(blockTemplate, position); }
    void CreateRightLadder(Vec3 position) const { Create(rightLadderTemplate, position); }
    void CreateForwardLadder(Vec3 position) const { Create(forwardLadderTemplate, position); }
    void CreateRoad(Vec3 position) const { Create(roadTemplate, position); }
    void CreateCharacter(Vec3 position) const { characterTemplate.Instantiate(position, NoRotation); }

    /// Shows the way from the asking character to a slot, if there is one.
    void TracePathTo(Int3 slot);

private:
    void OnDrawGizmos() override;
    void Create(const Template& piece, Vec3 position) const {
        piece.Instantiate(position, NoRotation, levelParent.Get());
    }
    void CreateRoads(Int3 from, Int3 to) const;
};

/// Holds the path-finding system of its object for whoever wants to draw it.
class TestPathfindingVisualisation : public Component {
public:
    bool DrawGizmos = false;
    Ref<PathfindingSystem> _pathfinding;

private:
    void OnCreate() override { _pathfinding = Owner().Get<PathfindingSystem>(); }
};

}  // namespace hamletry
