/*
 * Draws meshes with one shared material and varies them by place. Show and ShowOneOf pass a
 * callback to DressByPlace, which keeps it in a Dresser on the object. VariationAt hashes the
 * position, so a place gives the same answer each time.
 */
#include "content/kit/show.h"

#include "content/kit/brushwork.h"
#include "content/kit/palette.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

class Dresser : public Component {
public:
    explicit Dresser(std::function<void(Vec3)> dress) : dress(std::move(dress)) {}

private:
    void OnEnable() override { OnMoved(); }
    // Dropping the callback fixes the look: later moves find it empty, and what it captured is let
    // go.
    void OnStart() override { dress = nullptr; }
    void OnMoved() override {
        if (dress) dress(Owner().Position());
    }

    std::function<void(Vec3)> dress;
};

Color TintAt(Vec3 place, float amount) {
    const float warmth = amount * VariationAt(place + Axis::Up);
    return Color{1, 1 - warmth * 0.3f, 1 - warmth}.Shaded(1 - amount * VariationAt(place));
}

}  // namespace

const Material& TownMaterial() {
    static const Material material{.emissionColor = Palette::NightGlow, .patterns = TownBrushwork()};
    return material;
}

MeshRenderer& Show(Object& object, MeshPtr mesh, float tintVariation) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), TownMaterial());
    if (tintVariation > 0)
        DressByPlace(object,
                     [&renderer, tintVariation](Vec3 place) { renderer.SetTint(TintAt(place, tintVariation)); });
    return renderer;
}

MeshRenderer& ShowOneOf(Object& object, std::shared_ptr<const std::vector<MeshPtr>> looks) {
    MeshRenderer& renderer = Show(object, looks->front(), 0);
    DressByPlace(object, [&renderer, looks = std::move(looks)](Vec3 place) {
        // The number is below 1, so the index stays in range: 0.7 of 3 looks gives 2.
        renderer.SetMesh((*looks)[static_cast<std::size_t>(VariationAt(place) * looks->size())]);
    });
    return renderer;
}

void DressByPlace(Object& object, std::function<void(Vec3)> dress) { object.Add<Dresser>(std::move(dress)); }

// Rounds to quarter units, so tiny position errors seldom change the result: 1.01 and 1 both
// become 4.
float VariationAt(Vec3 position) { return RandomStream(std::hash<Int3>{}(glm::round(position * 4.f))).Value(); }

}  // namespace hamletry
