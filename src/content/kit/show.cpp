#include "content/kit/show.h"

#include "content/kit/brushwork.h"
#include "content/kit/palette.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

class TintByPlace : public Component {
public:
    TintByPlace(MeshRenderer& renderer, float amount) : renderer(renderer), amount(amount) {}

private:
    void OnStart() override {
        const Vec3 place = Owner().Position();
        const float shade = 1 - amount * VariationAt(place);
        const float warmth = amount * VariationAt(place + Axis::Up);
        renderer.SetTint(renderer.GetTint() * Color{1, 1 - warmth * 0.3f, 1 - warmth}.Shaded(shade));
    }

    MeshRenderer& renderer;
    float amount;
};

}  // namespace

const Material& TownMaterial() {
    static const Material material{.emissionColor = Palette::NightGlow, .patterns = TownBrushwork()};
    return material;
}

MeshRenderer& Show(Object& object, MeshPtr mesh, float tintVariation) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), TownMaterial());
    if (tintVariation > 0) object.Add<TintByPlace>(renderer, tintVariation);
    return renderer;
}

float VariationAt(Vec3 position) { return RandomStream(std::hash<Int3>{}(glm::round(position * 4.f))).Value(); }

}  // namespace hamletry
