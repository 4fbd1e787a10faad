/*
 * Builds a town twice from the same seeds, turns its saved records and the placing of its objects
 * into one text, and requires both texts to be equal. Between the builds it saves, changes modes
 * and loads, and during the second it also takes a screenshot with the speakers open. A separate
 * test writes a report through a symbolic link.
 */
#include "engine/animation/animator.h"
#include "engine/audio/speakers.h"
#include "engine/files/files.h"
#include "engine/scene/scene.h"
#include "persistence/save_format.h"
#include "persistence/save_load_system.h"
#include "player/random_builder.h"
#include "support/town_test.h"

namespace hamletry {
namespace {

class Replays : public TownTest {
protected:
    /// The town's records, and where each of its objects stands.
    std::string BuildFromTheSameSeed(const std::string& meanwhile) {
        Play("seed 7 \n new");
        RandomBuilder builder(player, 3, {10, 0, 10}, {15, 4, 15});
        builder.LayGround();
        Play("tool large1 \n fill 9 0 9 10 1 10 \n tool door \n click 10 1 10 right");
        for (int edit = 0; edit < 60; ++edit) builder.Edit();
        // The extra commands run while the town is alive, so a random number they used up would
        // show in the ten seconds that follow.
        Play("wait 3 \n" + meanwhile + "\n wait 10");
        // Without people, two runs could agree while nothing that moves was compared.
        EXPECT_THAT(SaveLoadSystem::Instance->Records().characterDataList, testing::Not(testing::IsEmpty()));
        return SaveFormat::Write(SaveLoadSystem::Instance->Records()) + Describe(*Scene::Root().Find("Town"));
    }

    static std::string Describe(const Object& object) {
        std::string text = fmt::format("{} {} {}\n", object.name, object.Position(), object.YawAngle());
        // A figure takes its pose only when it is drawn.
        if (object.Get<Animator>()) return text;
        // Children are listed in their stored order, so a change of order alone makes the texts
        // differ.
        for (const Object* child : object.Children()) text += Describe(*child);
        return text;
    }
};

TEST_F(Replays, ASeedGivesOneTownWhateverCameBeforeAndWhetherOrNotItIsSeenAndHeard) {
    const std::string first = BuildFromTheSameSeed("");
    Play("save other \n night \n mode erase \n menu \n wait 1");
    player.BeginLoading("other");
    player.Step(20);
    const auto speakers = Speakers::OpenLoopback();
    EXPECT_EQ(BuildFromTheSameSeed("screenshot " + (Files::DataFolder() / "town.png").string()), first);
}

TEST_F(Replays, AReportIsWrittenThroughALink) {
    const std::filesystem::path link = Files::DataFolder() / "link", target = Files::DataFolder() / "target";
    // The link may point at a file that does not exist yet. Replacing the link instead of writing
    // through it would leave nothing to read at the target.
    std::filesystem::create_symlink(target, link);
    Play("report " + link.string());
    EXPECT_THAT(Files::Read(target), testing::Optional(testing::HasSubstr("tiles")));
}

}  // namespace
}  // namespace hamletry
