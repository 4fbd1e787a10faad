#include "player/people.h"
#include "support/town_test.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

/// The towns that pictures of the game are taken in.
class Showpiece : public TownTest, public testing::WithParamInterface<std::string> {};

TEST_P(Showpiece, IsBuiltWithEveryToolAndLivedIn) {
    PlayScenarioFile(player, "tests/scenarios/" + GetParam() + ".scenario");
    using enum SlotData;
    for (const SlotData kind : {Door_Decoration, Window_Decoration, Road_Plaza, Road_Rural, LargeProp, Stairs, AnyLadder,
                                Balcony, Bridge, SmallProps, Column, Fence}) {
        bool found = false;
        Grid3By3::GridDataArray.ForEach([&](Int3, SlotData data) { found |= Accepts(kind, data); });
        EXPECT_TRUE(found) << "no slot of kind " << static_cast<int>(kind);
    }
    EXPECT_GE(CharactersByKey().size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Towns, Showpiece, testing::Values("harbour", "canals", "crag"),
                         [](const auto& town) { return town.param; });

}  // namespace
}  // namespace hamletry
