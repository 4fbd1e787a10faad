#include "engine/render/pieces/piece_store.h"

#include <algorithm>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace hamletry {
namespace {

/// A little over a third of the grid, so that the pieces on its far edges do not open regions of their own.
constexpr float RegionSize = 33;
constexpr float FineArea = 0.03f, MediumArea = 0.35f;
/// How long a piece must stand still to be merged. A door waits longer, since each merge redraws shadows.
constexpr double SettlingTime = 0.2, RestlessSettlingTime = 120;
/// How long the creases of a removed piece wait for the piece that may be growing in its place.
constexpr double CreasePatience = 1;

/// Game time starts again with each scene.
double Since(double time) { return std::abs(Time::Now() - time); }

/// Growing does not count: a piece may wait small for its turn.
bool HasTravelled(const Mat4& from, const Mat4& to) {
    const auto differs = [&](int column) { return glm::distance(from[column], to[column]) > 0.01f; };
    const bool sameSize = std::abs(glm::determinant(to) / glm::determinant(from) - 1) < 0.01f;
    return sameSize && (differs(0) || differs(2) || differs(3));
}

bool IsLit(const MeshRenderer& renderer) { return std::ranges::any_of(renderer.GetMaterials(), &Material::emission); }

Batch::Key KeyOf(const Material& material, const Object& object) {
    Style style = Style::Of(material, object.layer);
    if (style.pass != Style::Pass::Opaque) return {std::move(style)};
    const Vec3 position = object.Position();
    return {std::move(style), glm::floor(Vec2(position.x, position.z) / RegionSize)};
}

Batch::Key KeyOf(const MeshRenderer& renderer, std::size_t part) {
    return KeyOf(renderer.GetMaterials()[part], renderer.Owner());
}

/// Hands over the key and the triangles of each part that has any.
void ForEachBakedPart(const MeshRenderer& renderer, const auto& visit) {
    // Reading its place also lets the object announce its next move.
    const Mat4& matrix = renderer.Owner().LocalToWorld();
    for (std::size_t part = 0; part < PartCount(renderer); ++part) {
        Geometry geometry;
        Bake(renderer, part, matrix, geometry);
        if (!geometry.indices.empty()) visit(KeyOf(renderer, part), geometry);
    }
}

/// The triangles of a piece that look the same way and are of the same grain.
struct Group {
    Int3 facing;
    Batch::Grain grain;
    Geometry geometry;
    std::vector<std::uint32_t> newIndexOf;

    void Take(const Geometry& source, std::uint32_t index) {
        newIndexOf.resize(source.vertices.size(), UINT32_MAX);
        if (newIndexOf[index] == UINT32_MAX) {
            newIndexOf[index] = static_cast<std::uint32_t>(geometry.vertices.size());
            geometry.vertices.push_back(source.vertices[index]);
        }
        geometry.indices.push_back(newIndexOf[index]);
    }
};

/// Sorts triangles so that a view can skip those that look away from it without the graphics card touching them.
std::vector<Group> SortIntoGroups(const Geometry& source, bool thoroughly) {
    using enum Batch::Grain;
    std::vector<Group> groups;
    for (std::size_t i = 0; i < source.indices.size(); i += 3) {
        const auto corner = [&](int k) { return source.vertices[source.indices[i + k]].position; };
        const Vec3 cross = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        const float area = glm::length(cross) / 2;
        if (!(area > 0)) continue;
        const Int3 facing = thoroughly ? Int3(cross * (0.5005f / area)) : Int3(0);
        const Batch::Grain grain = area < FineArea ? Fine : area < MediumArea && thoroughly ? Medium : Coarse;
        auto group = std::ranges::find_if(groups, [&](auto& g) { return g.facing == facing && g.grain == grain; });
        if (group == groups.end()) group = groups.insert(group, {facing, grain});
        for (int k = 0; k < 3; ++k) group->Take(source, source.indices[i + k]);
    }
    return groups;
}

Batch& BatchFor(std::map<Batch::Key, Batch>& batches, const Batch::Key& key) {
    return batches.try_emplace(key, key).first->second;
}

std::vector<Batch*> List(std::map<Batch::Key, Batch>& batches) {
    std::vector<Batch*> list;
    for (auto& [key, batch] : batches) list.push_back(&batch);
    return list;
}

}  // namespace

PieceStore::PieceStore() {
    MeshRenderer::observer = this;
    for (const MeshRenderer* renderer : Scene::Root().GetAllInChildren<MeshRenderer>())
        if (renderer->IsLive()) Merge(pieces[renderer] = {renderer});
    field.RefreshCreases();
}

void PieceStore::OnShown(const MeshRenderer& renderer) {
    Piece& piece = pieces[&renderer] = {&renderer, Time::Now()};
    piece.placeAmongMoving = movingPieces.insert(movingPieces.end(), &piece);
}

void PieceStore::OnChanged(const MeshRenderer& renderer) {
    const auto found = pieces.find(&renderer);
    if (found == pieces.end()) return;
    Piece& piece = found->second;
    const bool lit = IsLit(renderer), switched = std::exchange(piece.lit, lit) != lit;
    if (switched && !piece.placeAmongMoving) {
        // Its shape is the same, so its shadow and its creases can stay.
        if (!piece.placeAmongSwitched) piece.placeAmongSwitched = switchedPieces.insert(switchedPieces.end(), &piece);
        return;
    }
    if (!piece.placeAmongMoving) {
        Unmerge(piece);
        piece.placeAmongMoving = movingPieces.insert(movingPieces.end(), &piece);
    }
    piece.changedAt = Time::Now();
}

void PieceStore::OnHidden(const MeshRenderer& renderer) {
    auto node = pieces.extract(&renderer);
    if (!node) return;
    if (node.mapped().placeAmongMoving) movingPieces.erase(*node.mapped().placeAmongMoving);
    Unmerge(node.mapped());
}

void PieceStore::Update(bool seen) {
    if (MergeSettled() || (creasesStaleSince && Since(*creasesStaleSince) > CreasePatience)) {
        field.RefreshCreases();
        creasesStaleSince.reset();
    }
    RepaintSwitched();
    field.RefreshLamps();
    if (seen) GatherMoving();
    std::erase_if(still, [](const auto& entry) { return entry.second.IsEmpty(); });
    stillList = List(still);
    movingList = List(moving);
}

bool PieceStore::MergeSettled() {
    const auto merged = std::erase_if(movingPieces, [this](Piece* piece) {
        const double stillFor = Since(piece->changedAt);
        if (stillFor < SettlingTime) return false;
        if (piece->lastRest && HasTravelled(*piece->lastRest, piece->renderer->Owner().LocalToWorld()))
            piece->restless = true;
        if (piece->restless && stillFor < RestlessSettlingTime) return false;
        piece->placeAmongMoving.reset();
        Merge(*piece);
        return true;
    });
    return merged > 0;
}

void PieceStore::RepaintSwitched() {
    for (std::size_t due = repainting.Due(switchedPieces.size()); due > 0; --due) {
        Piece& piece = *switchedPieces.front();
        RemoveSpans(piece);
        ForEachBakedPart(*piece.renderer,
                         [&](const Batch::Key& key, const Geometry& geometry) { AddSpans(piece, key, geometry); });
    }
}

void PieceStore::Merge(Piece& piece) {
    piece.lit = IsLit(*piece.renderer);
    ForEachBakedPart(*piece.renderer, [&](const Batch::Key& key, const Geometry& geometry) {
        AddSpans(piece, key, geometry);
        if (!key.style.castsShadows) return;
        if (key.style.pass == Style::Pass::Opaque) field.Add(geometry, piece.footprint);
        const Bounds bounds = geometry.CalculateBounds();
        piece.casterBounds = Union(piece.casterBounds.value_or(bounds), bounds);
    });
    if (!piece.casterBounds) return;
    NoteChangedCaster(*piece.casterBounds);
    piece.lastRest = piece.renderer->Owner().LocalToWorld();
}

void PieceStore::AddSpans(Piece& piece, const Batch::Key& key, const Geometry& geometry) {
    const auto add = [&](Batch& batch, const Geometry& part) { piece.spans.emplace_back(&batch, batch.Add(part)); };
    if (key.style.pass > Style::Pass::Scenery) return add(BatchFor(still, key), geometry);
    // What casts no shadow is neither mirrored nor plentiful enough to be worth more calls.
    for (const Group& group : SortIntoGroups(geometry, key.style.castsShadows))
        add(BatchFor(still, {key.style, key.region, group.facing, group.grain}), group.geometry);
}

void PieceStore::RemoveSpans(Piece& piece) {
    for (const auto& [batch, span] : std::exchange(piece.spans, {})) batch->Remove(span);
    if (piece.placeAmongSwitched) switchedPieces.erase(*std::exchange(piece.placeAmongSwitched, std::nullopt));
}

void PieceStore::Unmerge(Piece& piece) {
    RemoveSpans(piece);
    if (!piece.casterBounds) return;
    NoteChangedCaster(*std::exchange(piece.casterBounds, std::nullopt));
    field.Remove(std::exchange(piece.footprint, {}));
    if (!creasesStaleSince) creasesStaleSince = Time::Now();
}

void PieceStore::NoteChangedCaster(const Bounds& bounds) {
    constexpr std::size_t MostNotes = 256;
    if (changedCasters.size() < MostNotes)
        changedCasters.push_back(bounds);
    else
        changedCasters.back() = Union(changedCasters.back(), bounds);
}

void PieceStore::GatherMoving() {
    for (const Piece* piece : movingPieces) {
        const MeshRenderer& renderer = *piece->renderer;
        for (std::size_t part = 0; part < PartCount(renderer); ++part) {
            Batch::Key key = KeyOf(renderer, part);
            key.region /= 2;  // There are too few of them to be worth a call for each region.
            Bake(renderer, part, renderer.Owner().LocalToWorld(), gathered[key]);
        }
    }
    for (const SkinnedMeshRenderer* figure : SkinnedMeshRenderer::Live()) {
        Batch::Key key = KeyOf(figure->material, figure->Owner());
        key.grain = Batch::Grain::Medium;
        Bake(*figure, gathered[key]);
    }
    std::erase_if(gathered, [](const auto& entry) { return entry.second.indices.empty(); });
    std::erase_if(moving, [this](const auto& entry) { return !gathered.contains(entry.first); });
    for (auto& [key, geometry] : gathered) BatchFor(moving, key).Replace(geometry);
}

}  // namespace hamletry
