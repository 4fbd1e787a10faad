/*
 * Models boats from rings of points. Strake scales one plan into a ring at a given height,
 * Planking joins two rings with a band of quads, and Hull stacks such bands from the keel over the
 * rim down to the floor. Both boats then add their gear and pass through Moored, which moves them
 * from the water's surface to the berth and ties them to the wall.
 */
#include "content/walls/boats.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace hamletry {
namespace {

/// A boat is modelled on the water's surface, with its bow towards +x.
const Vec3 Berth{0, 1.5f, 0.88f}, Stem{1.25f, 0.55f, 0};

using Ring = std::vector<Vec3>;

/// A line round the hull. Near the gunwale it sweeps up towards both ends.
Ring Strake(float length, float beam, float height) {
    static const Outline plan{{Stem.x, 0},     {0.75f, 0.37f}, {0.1f, 0.54f},  {-0.6f, 0.5f},  {-1.15f, 0.3f},
                              {-1.15f, -0.3f}, {-0.6f, -0.5f}, {0.1f, -0.54f}, {0.75f, -0.37f}};
    Ring ring;
    // The plan's y becomes z. The sweep uses x before scaling, so rings of equal height stay level
    // with each other at each point. At the bow the gunwale reaches 0.39 * (1 + 0.25 * 1.25²) =
    // 0.54, which is about the height of Stem.
    for (const Vec2 at : plan) ring.emplace_back(at.x * length, height * (1 + 0.25f * at.x * at.x), at.y * beam);
    return ring;
}

// Both rings need the same number of points in the same order. Which ring comes first decides the
// side that shows: bands face outwards as they climb the hull, upwards across the rim and inwards
// as they drop to the floor.
Model Planking(const Ring& from, const Ring& to, Paint paint) {
    Model planks;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The last point joins the first again, which closes the band.
        const std::size_t next = (i + 1) % from.size();
        planks += Polygon({from[i], to[i], to[next], from[next]}, paint);
    }
    return planks.Smooth(50);
}

Model Thwart(float x, float width) {
    return Box({0.24f, 0.05f, width}, Palette::PaleWood).Open(Axis::Down).At({x, 0.26f, 0});
}

Model Hull(Paint paint) {
    const Ring keel = Strake(0.78f, 0.55f, -0.14f), wale = Strake(0.98f, 0.98f, 0.27f), gunwale = Strake(1, 1, 0.39f),
               inwale = Strake(0.92f, 0.84f, 0.39f), floor = Strake(0.8f, 0.66f, 0.07f);
    return Planking(keel, wale, paint) + Planking(wale, gunwale, Palette::Whitewash) +
           Planking(gunwale, inwale, Palette::PaleWood) + Planking(inwale, floor, Palette::Wood) +
           Polygon(floor, Axis::Up, Palette::Planks) + Thwart(-0.72f, 0.74f) + Thwart(0.35f, 0.8f);
}

Model Moored(const Model& boat) {
    // The rope leaves the bow at (1.17, 2.02, 0.88), dips to 1.88 and climbs to the mooring ring
    // at 2.08. The ring lies at x = 0, so a mirrored boat is still tied to it.
    const Vec3 bow = Berth + Stem - Vec3(0.08f, 0.03f, 0), sag(0.55f, 1.88f, 0.42f), ring(0, 2.08f, 0.1f);
    const Paint rope = Palette::Dirt.With(Brush::Plain);
    return boat.At(Berth) + Rod(bow, sag, 0.014f, 3, rope) + Rod(sag, ring, 0.014f, 3, rope);
}

/// A three-cornered sail that bellies out, in bands of which the second is coloured.
Model Sail(Vec3 tack, Vec3 clew, Vec3 head, Paint stripe) {
    const auto at = [&](float aft, float up) {
        // The belly is nothing at tack, clew and head and along the two edges between them and the
        // head. It is deepest in the middle of the foot, at 0.7 * 0.25 = 0.175.
        const float belly = 0.7f * aft * (1 - aft) * std::sqrt(1 - up);
        return glm::mix(glm::mix(tack, clew, aft), head, up) + belly * Axis::Forward;
    };
    // The last seam stops short of 1, where both upper corners of a quad would fall together on
    // the head.
    const float seams[] = {0, 0.2f, 0.38f, 0.97f};
    Model sail;
    for (int band = 0; band < 3; ++band)
        for (const float aft : {0.f, 0.5f}) {
            const float low = seams[band], high = seams[band + 1];
            sail += Polygon({at(aft, low), at(aft + 0.5f, low), at(aft + 0.5f, high), at(aft, high)},
                            band == 1 ? stripe : Palette::Whitewash);
        }
    // Light shines through canvas, so both sides are lit much like a floor.
    std::vector<Model::Face> faces = sail.Smooth().TwoSided().Faces();
    for (Model::Face& face : faces)
        for (Vertex& vertex : face) vertex.normal = glm::normalize(vertex.normal + 1.2f * Axis::Up);
    return Model(std::move(faces));
}

}  // namespace

Model RowingBoat(Paint hull) {
    const Model oar = Rod({-0.5f, 0, 0}, {0.75f, 0, 0}, 0.022f, 4, Palette::PaleWood.Shaded(1.15f)) +
                      Slab({-0.9f, -0.012f, -0.07f}, {-0.5f, 0.012f, 0.07f}, Palette::Whitewash);
    return Moored(Hull(hull) + oar.Turned(7).At({0, 0.36f, 0.12f}).Paired(Axis::Forward));
}

Model SailingBoat(Paint hull, Paint stripe) {
    const Vec3 step(0.35f, 0.1f, 0), head(0.3f, 2.75f, 0), tack(0.34f, 0.72f, 0), clew(-1.15f, 0.8f, 0.3f);
    const Vec3 top = head + 0.3f * Axis::Up;
    const Model spars = Rod(step, top, 0.035f, 4, Palette::Wood) + Rod(tack, clew, 0.028f, 4, Palette::Wood);
    const Model pennant = Polygon({top, top + Vec3(-0.5f, -0.1f, 0.1f), top + 0.2f * Axis::Down}, stripe).TwoSided();
    // The second sail is the foresail. It runs from the stem to a point nine tenths up the mast,
    // and its stripe is white like its other bands, so it looks plain.
    return Moored(Hull(hull) + spars + pennant + Sail(tack, clew, head, stripe) +
                  Sail(Stem, {0.48f, 0.75f, 0.15f}, glm::mix(step, head, 0.9f), Palette::Whitewash));
}

}  // namespace hamletry
