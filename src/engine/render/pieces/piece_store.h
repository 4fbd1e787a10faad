#pragma once

#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/pieces/batch.h"
#include "engine/render/pieces/instalments.h"
#include "engine/render/pieces/light_field.h"

namespace hamletry {

/// Keeps the scene's meshes as batches. A piece that has stood still for a moment is merged into the batches of its
/// region and costs nothing more until it changes; the others are gathered afresh for every picture.
class PieceStore : private MeshRenderer::Observer {
public:
    /// Takes the pieces that are in the scene already for still ones.
    PieceStore();
    ~PieceStore() override { MeshRenderer::observer = nullptr; }

    /// Once before each picture. The moving pieces are gathered only for a picture in which the scene is seen.
    void Update(bool seen);

    const std::vector<Batch*>& Still() const { return stillList; }
    const std::vector<Batch*>& Moving() const { return movingList; }
    const LightField& Field() const { return field; }
    /// Where still pieces that cast shadows came or went since the last call.
    std::vector<Bounds> TakeChangedCasters() { return std::exchange(changedCasters, {}); }

private:
    struct Piece {
        const MeshRenderer* renderer;
        double changedAt;
        std::optional<Mat4> lastRest;  ///< Where it was when it was last merged.
        bool restless = false;         ///< It has come to rest in more than one place.
        bool lit = false;              ///< Whether it gave off light when it last changed.
        std::optional<std::list<Piece*>::iterator> placeAmongMoving, placeAmongSwitched;
        std::vector<std::pair<Batch*, Batch::Handle>> spans;
        LightField::Footprint footprint;
        std::optional<Bounds> casterBounds;
    };
    using Batches = std::map<Batch::Key, Batch>;

    void OnShown(const MeshRenderer& renderer) override;
    void OnChanged(const MeshRenderer& renderer) override;
    void OnHidden(const MeshRenderer& renderer) override;

    bool MergeSettled();
    void RepaintSwitched();
    void Merge(Piece& piece);
    void AddSpans(Piece& piece, const Batch::Key& key, const Geometry& geometry);
    void RemoveSpans(Piece& piece);
    void Unmerge(Piece& piece);
    void GatherMoving();
    void NoteChangedCaster(const Bounds& bounds);

    std::unordered_map<const MeshRenderer*, Piece> pieces;
    std::list<Piece*> movingPieces;
    std::list<Piece*> switchedPieces;  ///< Merged, but with the colours from before their light went on or off.
    Instalments repainting{16};
    Batches still, moving;
    std::map<Batch::Key, Geometry> gathered;  ///< Kept from picture to picture for its memory.
    std::vector<Batch*> stillList, movingList;
    LightField field;
    std::optional<double> creasesStaleSince;
    std::vector<Bounds> changedCasters;
};

}  // namespace hamletry
