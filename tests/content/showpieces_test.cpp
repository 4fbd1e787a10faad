/*
 * Plays a scenario for each showpiece town, then checks that it holds at least one slot of each
 * listed kind and twenty people or more.
 */
#include "player/people.h"
#include "support/town_queries.h"
#include "support/town_test.h"

namespace hamletry {
namespace {

/// The towns that pictures of the game are taken in.
class Showpiece : public TownTest, public testing::WithParamInterface<std::string> {};

TEST_P(Showpiece, IsBuiltWithEveryToolAndLivedIn) {
    PlayScenarioFile(player, "tests/scenarios/" + GetParam() + ".scenario");
    using enum SlotData;
    for (const SlotData kind : {Door_Decoration, Window_Decoration, Road_Plaza, Road_Rural, LargeProp, Stairs,
                                AnyLadder, Balcony, Bridge, SmallProps, Column, Fence})
        EXPECT_FALSE(SlotsHolding(kind).empty()) << "no slot holds " << NameOf(kind);
    EXPECT_GE(CharactersByKey().size(), 20u);
}

// The town's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Towns, Showpiece, testing::Values("harbour", "canals", "crag"),
                         [](const auto& town) { return town.param; });

}  // namespace
}  // namespace hamletry
