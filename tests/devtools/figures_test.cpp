/*
 * Checks a figure dressed from modules and a chain of springy bones in a running scene. The Mixer
 * tests ask for meshes by module, number and package, then compare the names on show and the lines
 * logged. The Springs test swings an anchor, reads the tips of the bones that hang from it, then
 * stops the anchor and waits for them to settle.
 */
#include "devtools/demos/ping_pong_move.h"
#include "devtools/figures/modular_figure.h"
#include "devtools/figures/spring_bone.h"
#include "engine/core/log.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class Mixer : public SceneTest {
protected:
    /// The names of the meshes on show.
    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        for (const auto* renderer : SkinnedMeshRenderer::Live())
            if (renderer->mesh) names.push_back(renderer->mesh->name);
        return names;
    }

    // The members are made in this order and destroyed in reverse: `logged` exists before a line
    // can be added to it, and the subscription ends before the list goes. Lines from the dressing
    // itself come too early to be noted.
    ModulesShaker& shaker = AddModularFigure(Object::Create("Figure"));
    std::vector<std::string> logged;
    Subscription logging =
        Log::OnLineEvent.Subscribe([this](Log::Level, const std::string& line) { logged.push_back(line); });
};

TEST_F(Mixer, DressesOneGenderAtATime) {
    EXPECT_THAT(Worn(), AllOf(SizeIs(24), Each(EndsWith("_AA_001")), Contains("Facial_Hair_AA_001")));
    shaker.gender_idx = 2;
    shaker.SetAll("003");
    EXPECT_THAT(Worn(), AllOf(SizeIs(23), Each(AllOf(EndsWith("_AA_003"), Not(HasSubstr("_M_"))))));
    // The module for the other gender takes the place of its counterpart on the same arm, so the
    // count stays at 23.
    shaker.SetElement("Forearm_M_L", "002");
    EXPECT_THAT(Worn(), AllOf(SizeIs(23), Contains("Forearm_M_L_AA_002"), Not(Contains("Forearm_F_L_AA_003"))));
}

TEST_F(Mixer, HidesAModuleWhoseMeshIsMissingUnlessNothingWasAskedFor) {
    shaker.SetElement("Cape", "009");
    // Number 009 has no mesh, so the module is hidden; 000 asks for nothing, so the module stays
    // active but bare. Neither is worn, which leaves 22 of 24.
    shaker.SetElement("Belt", "000");
    EXPECT_FALSE(shaker.modules["Cape"]->IsActive());
    EXPECT_TRUE(shaker.modules["Belt"]->IsActive());
    EXPECT_THAT(Worn(), SizeIs(22));
    EXPECT_THAT(logged,
                ElementsAre(StartsWith("Mesh Cape_AA_009 not found!"), StartsWith("Mesh Belt_AA_000 not found!")));

    shaker.SetElement("Tail", "001");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("SkinnedMeshRenderer Not found!")));
}

TEST_F(Mixer, DrawsAgainUntilItFindsAMeshOrGivesUp) {
    // Of the numbers 3 to 10 only 003 is expected to turn up, so a draw that misses must be
    // repeated.
    shaker.first_set_number = 3;
    shaker.last_set_number = 10;
    shaker.RandomizeAll();
    EXPECT_THAT(Worn(), AllOf(SizeIs(24), Each(EndsWith("_AA_003"))));

    shaker.first_set_number = 2;
    shaker.last_set_number = 3;
    // ZZ has no meshes to offer, so the draws must all end in BB.
    shaker.other_packages = {"BB", "ZZ"};
    shaker.RandomizeAllOther();
    EXPECT_THAT(Worn(),
                AllOf(SizeIs(24), Each(HasSubstr("_BB_")), Contains(EndsWith("002")), Contains(EndsWith("003"))));

    const auto before = Worn();
    shaker.other_packages.clear();
    shaker.gender_idx = 1;
    shaker.RandomizeAllOther();
    EXPECT_THAT(TakeErrors(), ElementsAre("No other package reference marks in section 'Other_packages'"));
    EXPECT_EQ(Worn(), before);

    shaker.package_mark = "ZZ";
    shaker.SetElement("Cape", "010", false, true);
    EXPECT_THAT(logged.back(), StartsWith("Mesh Cape_ZZ not found any in random range!"));
}

class Springs : public SceneTest {
protected:
    /// Two bones that hang from a swinging anchor. Returns the outer one.
    static SpringBone& Hang(bool outerFirst) {
        Object& anchor = Object::Create("Anchor");
        anchor.Add<PingPongMove>().m_movement = {0, 0, 1};
        Object& inner = anchor.AddChild("Inner");
        Object& outer = inner.AddChild("Outer", Axis::Left);
        // Only the order in which the components are added differs, so a bone that depended on the
        // order of updates would part from its twin.
        for (Object* object : {outerFirst ? &outer : &inner, outerFirst ? &inner : &outer}) {
            auto& bone = object->Add<SpringBone>();
            bone.useSpecifiedRotation = true;
            bone.dampness = 5;
        }
        return *outer.Get<SpringBone>();
    }
};

TEST_F(Springs, TrailBehindTheirAnchorInAnyOrderAndComeToRest) {
    const SpringBone &bone = Hang(false), &twin = Hang(true);
    auto& mover = *bone.Owner().GetInParent<PingPongMove>();
    Wait(0.25f);
    EXPECT_NEAR(mover.Owner().Position().z, std::sin(0.25f), 1e-4f);
    EXPECT_LT(bone.TipPosition().z, mover.Owner().Position().z - 0.1f);
    EXPECT_LT(glm::distance(bone.Owner().TransformPoint(bone.springEnd), bone.TipPosition()), 1e-3f);
    EXPECT_EQ(twin.TipPosition(), bone.TipPosition());

    mover.SetEnabled(false);
    Wait(10);
    // The outer bone hangs one unit left of the inner, and its tip rests one unit farther, hence
    // 2.
    EXPECT_LT(glm::distance(bone.TipPosition(), mover.Owner().Position() + 2.f * Axis::Left), 0.01f);
}

}  // namespace

}  // namespace hamletry
