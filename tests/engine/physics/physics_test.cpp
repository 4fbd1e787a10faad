/*
 * Casts rays and runs frames through small scenes of colliders, to check what is hit, which
 * overlaps a trigger reports and what the pointer is over. The ray tests cast straight after a
 * change, with no frame in between, so a collider that was moved, scaled or switched off must
 * count as such at once. The trigger and pointer tests advance the scene with Step and then read
 * the callbacks that a Witness wrote down in order.
 */
#include "engine/physics/physics.h"

#include <random>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using Colliders = SceneTest;

class Witness : public Component {
public:
    // The exchange empties the list, so each expectation covers only the callbacks since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

private:
    void OnPointerEnter() override { seen.push_back("over"); }
    void OnPointerExit() override { seen.push_back("off"); }
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.Owner().name); }
    void OnTriggerStay(Collider& other) override { seen.push_back("stay " + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Owner().name); }

    std::vector<std::string> seen;
};

template <class Shape>
Shape& Put(const char* name, Vec3 position) {
    return Object::Create(name).SetPosition(position).Add<Shape>();
}

/// A unit square at z = 0 that faces back.
MeshPtr Square() {
    return std::make_shared<Mesh>(Mesh{{{{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2, 0, 2, 3}});
}

void ExpectHit(const std::optional<RayHit>& hit, Vec3 point, Vec3 normal) {
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, point), 1e-3f) << fmt::format("{}", hit->point);
    EXPECT_LT(glm::distance(hit->normal, normal), 1e-3f) << fmt::format("{}", hit->normal);
}

TEST_F(Colliders, TurnedScaledAndMirroredShapesAreHitFromOutsideOnly) {
    // The quarter turn lays local x along world z, so scales of 4, 1 and 2 give half extents of 1,
    // 0.5 and 2 in the world. The negative scale must not turn the normals inward.
    Put<BoxCollider>("box", {0, 0, 0}).Owner().SetRotation(Yaw(90)).SetLocalScale({-4, 1, 2});
    for (const Vec3 side : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back})
        ExpectHit(Physics::Raycast({side * 9.f, -side}), side * Vec3(1, 0.5f, 2), side);
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Axis::Up}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 9}, Axis::Forward}));

    Put<SphereCollider>("ball", {20, 0, 0}).Owner().SetLocalScale(Vec3(10));
    // Scaled by 10, the ball has a radius of 5. Three to the side of its centre the surface is 4
    // high, as 9 + 16 = 25, and the normal is (3, 4, 0) / 5.
    ExpectHit(Physics::Raycast({{23, 9, 0}, Axis::Down}), {23, 4, 0}, {0.6f, 0.8f, 0});
    // Four aside on both x and z is about 5.7 from the middle: outside the ball, though inside its
    // bounding box.
    EXPECT_FALSE(Physics::Raycast({{24, 9, 4}, Axis::Down}));
    EXPECT_FALSE(Physics::Raycast({{20, 0, 0}, Axis::Down}));
}

TEST_F(Colliders, AMeshTellsItsTriangleAndFollowsEveryChange) {
    auto& collider = Put<MeshCollider>("square", {0, 0, 5});
    // The first triangle covers the half of the square where y is above x, the second the other
    // half.
    const Ray upper{{0.2f, 0.8f, 0}}, lower{{0.8f, 0.2f, 0}};
    EXPECT_FALSE(Physics::Raycast(upper));
    collider.SetMesh(Square());
    EXPECT_EQ(Physics::Raycast(upper).value().triangleIndex, 0);
    EXPECT_EQ(Physics::Raycast(lower).value().triangleIndex, 1);
    EXPECT_TRUE(Physics::Raycast({{0.5f, 0.5f, 0}})) << "no gap between triangles";
    EXPECT_FALSE(Physics::Raycast({{0.2f, 0.8f, 9}, Axis::Back}));

    // The square now covers x from -1 to 0. Mirroring reverses the winding too, yet the hit side
    // must still be the one that faces back.
    collider.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(Physics::Raycast(upper));
    ExpectHit(Physics::Raycast({{-0.2f, 0.8f, 0}}), {-0.2f, 0.8f, 5}, Axis::Back);
}

TEST_F(Colliders, RaysHonourLayersReachTriggersAndActivity) {
    Object& far = Put<BoxCollider>("far", {0, 0, 9}).Owner();
    Object& near = Put<BoxCollider>("near", {0, 0, 4}).Owner();
    Put<BoxCollider>("trigger", {0, 0, 2}).isTrigger = true;
    far.layer = 5;
    const auto names = [](LayerMask layers, float reach) {
        std::vector<std::string> found;
        for (const RayHit& hit : Physics::RaycastAll({}, layers, reach)) found.push_back(hit.collider->Owner().name);
        return found;
    };
    EXPECT_THAT(names(Layers::All, 99), ElementsAre("near", "far"));
    EXPECT_THAT(names(Layers::Mask(5), 99), ElementsAre("far"));
    // The front of "far" is at 8.5, just out of reach; once moved to z = 7 it is at 6.5.
    EXPECT_THAT(names(Layers::All, 8), ElementsAre("near"));
    near.SetActive(false);
    far.SetPosition({0, 0, 7});
    EXPECT_THAT(names(Layers::All, 8), ElementsAre("far"));
}

TEST_F(Colliders, TheNearestHitInACrowdIsTheFirstOfAllItsHits) {
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anywhere = [&](float extent) {
        return Vec3(between(-extent, extent), between(-extent, extent), between(-extent, extent));
    };
    for (int i = 0; i < 300; ++i) {
        const Vec3 at = anywhere(20);
        Collider* shapes[] = {&Put<BoxCollider>("box", at), &Put<SphereCollider>("ball", at),
                              &Put<MeshCollider>("square", at)};
        Collider& shape = *shapes[i % 3];
        if (auto* mesh = dynamic_cast<MeshCollider*>(&shape)) mesh->SetMesh(Square());
        shape.Owner().SetRotation(Yaw(between(0, 360))).SetLocalScale(Vec3(between(0.5f, 4)));
        shape.Owner().layer = i % 4;
        // A twin in the same place is hit at the same distance: the older one counts.
        if (i % 10 == 0) Put<BoxCollider>("twin box", at);
    }
    for (int i = 0; i < 2000; ++i) {
        // The small push along z keeps a draw of zero from being normalized into NaN.
        const Ray ray{anywhere(30), glm::normalize(anywhere(1) + Vec3(0, 0, 0.001f))};
        const LayerMask layers = i % 3 ? Layers::All : Layers::Mask(1) | Layers::Mask(2);
        const float reach = i % 2 ? Physics::Unlimited : between(1, 40);
        const std::vector<RayHit> all = Physics::RaycastAll(ray, layers, reach);
        const std::optional<RayHit> nearest = Physics::Raycast(ray, layers, reach);
        ASSERT_EQ(nearest.has_value(), !all.empty()) << i;
        if (!nearest) continue;
        EXPECT_EQ(nearest->collider, all.front().collider) << i;
        EXPECT_EQ(nearest->distance, all.front().distance) << i;
    }
}

TEST_F(Colliders, ATriggerNoticesWhatReallyOverlapsIt) {
    auto& door = Put<BoxCollider>("door", Vec3(0));
    door.isTrigger = true;
    door.triggeredBy = Layers::Mask(Layers::Default);
    auto& witness = door.Owner().Add<Witness>();
    Put<BoxCollider>("wall", Vec3(0)).Owner().layer = 5;
    // The nearest edge of the door is 0.4 away on both x and z, which is about 0.57 and more than
    // the radius of 0.5. Straight ahead at x = 0.9 the gap is 0.4, an overlap, and at 1.1 it is
    // 0.6.
    Object& walker = Put<SphereCollider>("walker", {0.9f, 0, 0.9f}).Owner();
    Step();
    EXPECT_THAT(witness.Take(), ElementsAre()) << "only their bounds meet";
    walker.SetPosition({0.9f, 0, 0});
    Step(2);
    // The step that brings the enter brings the first stay as well.
    EXPECT_THAT(witness.Take(), ElementsAre("enter walker", "stay walker", "stay walker"));
    walker.SetPosition({1.1f, 0, 0});
    Step();
    EXPECT_THAT(witness.Take(), ElementsAre("exit walker"));
    // Destruction takes effect at the end of the frame, so the first step still sees the overlap.
    // No exit follows for a collider that is gone.
    walker.SetPosition(Vec3(0)).Destroy();
    Step(3);
    EXPECT_THAT(witness.Take(), ElementsAre("enter walker", "stay walker"));
}

TEST_F(Colliders, ThePointerIsOverTheNearestOneThatTheCameraAllows) {
    auto& camera = Object::Create("camera").Add<Camera>();
    auto& back = Put<BoxCollider>("back", {0, 0, 9}).Owner().Add<Witness>();
    auto& front = Put<BoxCollider>("front", {0, 0, 4}).Owner().Add<Witness>();
    front.Owner().layer = 5;
    InputFeed::MoveMouseTo(Screen::Area().Center());
    Step(2);
    // With the front box masked out, the pointer leaves it and falls through to the one behind,
    // which heard nothing while it was covered.
    camera.eventMask = ~Layers::Mask(5);
    Step(2);
    EXPECT_THAT(front.Take(), ElementsAre("over", "off"));
    EXPECT_THAT(back.Take(), ElementsAre("over"));
}

}  // namespace
}  // namespace hamletry
