/*
 * Checks what the player sees and hears when pieces come and go, and which object a click reaches.
 * The piece effects are tried alone in an empty scene with time stepped by hand, the rest in a
 * real town through scenario commands. Puffs are found as objects in the scene and sounds through
 * the event of the audio source. Some tests change global settings, which the fixtures switch on
 * again afterwards.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "state/settings.h"
#include "support/scene_test.h"
#include "support/town_test.h"
#include "world/editor/level_editor_component.h"
#include "world/effects/clickable_object.h"
#include "world/effects/graphical_object_effects.h"
#include "world/effects/tile_effects.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sees only direct children of the scene's root, in their order there.
std::vector<Vec3> Puffs() {
    std::vector<Vec3> places;
    for (const Object* object : Scene::Root().Children())
        if (object->name == "Puff") places.push_back(object->Position());
    return places;
}

class PieceEffects : public SceneTest {
protected:
    // The setting is shared by the whole process and would otherwise stay off for later tests.
    ~PieceEffects() override { Settings::EnableAnimations = true; }

    GraphicalObjectEffects& effects = Object::Create("system").Add<GraphicalObjectEffects>();
};

TEST_F(PieceEffects, EachPieceGrowsToItsOwnSizeAndShrinksBeforeItGoes) {
    effects.removeScale = Vec3(0.5f);
    effects.randomStartDelay = {0.2f, 0.4f};
    // The negative size is a mirrored piece, whose sign must survive the scaling.
    for (const Vec3 size : {Vec3(4), Vec3(-1, 1, 1)}) {
        const Ref<Object> piece = Object::Create("piece").SetLocalScale(size);
        effects.PlaceAnimated(*piece);
        // Still within the shortest delay of 0.2 s, so the piece waits at its starting size, half
        // of its own.
        Wait(0.15f);
        EXPECT_EQ(piece->LocalScale(), size / 2.f) << "whatever piece came before";
        Wait(0.8f);
        EXPECT_EQ(piece->LocalScale(), size);

        effects.RemoveAnimated(*piece);
        Wait(0.45f);
        // Near the end the piece is close to half its size, the scale set for removal. The height
        // is compared because it is positive for both pieces.
        EXPECT_LT(piece->LocalScale().y, size.y * 0.6f);
        Wait(0.1f);
        // The reference turns false once its object is destroyed.
        EXPECT_FALSE(piece);
    }
}

TEST_F(PieceEffects, WithoutAnimationsAPieceIsWholeAndGoneAtOnce) {
    // Either switch alone must be enough, so each is turned off in turn and on again at the end of
    // its round.
    for (bool* allowed : {&Settings::EnableAnimations, &effects.useAnimation}) {
        *allowed = false;
        Object& piece = Object::Create("piece");
        effects.PlaceAnimated(piece);
        EXPECT_EQ(piece.LocalScale(), Vec3(1));
        effects.RemoveAnimated(piece);
        // The piece is marked to go at once, without a frame being stepped.
        EXPECT_TRUE(piece.IsDoomed());
        *allowed = true;
    }
}

TEST_F(PieceEffects, APiecePuffsWhereItAppearsAndWhereItGoes) {
    effects.Owner().SetPosition({1, 2, 3});
    effects.useParticleEffects = effects.playParticleEffectOnStart = effects.playParticleEffectOnDestroy = true;
    effects.onPlaceParticleEffect = effects.onRemoveParticleEffect = Template("Puff", [](Object&) {});
    effects.yOffsetOnPlace = 1;
    effects.Owner().DestroyAfter(1);
    Wait(2);
    // The first puff is raised by the offset, from y = 2 to 3. The second, on removal, is not.
    EXPECT_THAT(Puffs(), ElementsAre(Vec3(1, 3, 3), Vec3(1, 2, 3)));
    Wait(4.1f);
    // The puffs must clear themselves away too, not only the object that made them.
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

class Feedback : public TownTest {
protected:
    ~Feedback() override { Settings::EnableParticleEffects = true; }

    struct Sound {
        const AudioClip* clip;
        float volume, pitch;
    };

    std::vector<Sound> heard;
    // Declared after the list, so it is destroyed first and the callback cannot write to a list
    // that is gone.
    const Subscription listening =
        AudioSource::OnPlayedEvent.Subscribe([this](const AudioSource& source, const AudioClip& clip) {
            // Leaves out sounds that do not come from a tile.
            if (source.Owner().Get<TileEffects>()) heard.push_back({&clip, source.volume, source.pitch});
        });
};

TEST_F(Feedback, EveryTileAnswersWithAPuffAndASoundUnlessTheTownIsLoading) {
    Play("fill 4 0 4 4 0 4");
    Settings::SoundVolume = 0.3f;
    for (const std::string tool : {"stone", "large1", "large2", "random1", "random2"}) {
        SCOPED_TRACE(tool);
        // The wait lets puffs from the setup or the round before vanish, and the list is cleared
        // only then.
        Play("tool " + tool + "\n wait 2");
        heard.clear();
        Play("click 4 0 4 up");
        // Any place within the voxel will do here, while the puff of the removal must be at its
        // middle: 4.5 x 3 = 13.5 and 1.5 x 3 = 4.5.
        EXPECT_THAT(Puffs(), testing::Contains(testing::ResultOf(LevelEditorComponent::VoxelCoords, Int3(4, 1, 4))));
        Play("wait 2");
        EXPECT_THAT(Puffs(), IsEmpty());
        Play("rightclick 4 1 4 up");
        EXPECT_THAT(Puffs(), testing::Contains(Vec3(13.5f, 4.5f, 13.5f)));
        // One sound for building and one for removing, which must differ in both clip and pitch.
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_NE(heard[0].clip, heard[1].clip);
        EXPECT_NE(heard[0].pitch, heard[1].pitch);
        EXPECT_EQ(heard[0].volume, 0.3f);
    }
    heard.clear();
    Play("save town \n load town");
    EXPECT_THAT(heard, IsEmpty());
    // Loading must silence the tiles only while it lasts.
    Play("click 4 0 4 up");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Feedback, TheSettingsCanSwitchThePuffsOff) {
    Play("menu \n press Settings");
    // The press command goes by name, so this switch gets one of its own.
    Scene::Root().Find("Puffs of dust")->Find("Control")->name = "The switch";
    Play("press The switch \n new \n click 4 -1 4 up");
    EXPECT_THAT(Puffs(), IsEmpty());
    // The sound still comes, so the setting silences nothing but the puffs.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Feedback, AClickReachesOnlyTheNearestObjectUnderThePointer) {
    // A tool whose clicks build nothing, so the town stays out of the way.
    Play("tool ladder");
    std::vector<std::string> clicks;
    for (const auto& [name, height] : {std::pair("low", 3.f), {"high", 6.f}}) {
        Object& object = Object::Create(name).SetPosition({20, height, 20});
        object.Add<BoxCollider>();
        auto& clickable = object.Add<ClickableObject>();
        clickable.OnLeftClickedEvent.Connect(object,
                                             [&](auto& clicked) { clicks.push_back("left " + clicked.Owner().name); });
        clickable.OnRightClickedEvent.Connect(
            object, [&](auto& clicked) { clicks.push_back("right " + clicked.Owner().name); });
    }
    // From above, the ray meets the box at height 6 before the one at 3. From the side at height 3
    // it meets only the low one, and at z = 25 it passes both, so the third click adds nothing.
    player.PointAt({20, 3, 20}, {20.1f, 12, 20});
    player.Click();
    player.PointAt({20, 3, 20}, {25, 3, 20});
    player.Click(Player::Button::Right);
    player.PointAt({20, 3, 25}, {25, 3, 25});
    player.Click();
    EXPECT_THAT(clicks, ElementsAre("left high", "right low"));
}

}  // namespace
}  // namespace hamletry
