#include "content/town/block_types.h"
#include "engine/core/random.h"
#include "support/town_queries.h"
#include "support/town_test.h"
#include "world/editor/level_editor_component.h"

namespace hamletry {
namespace {

using enum SlotData;
using testing::SizeIs;

/// Strokes through the screen, from a camera that sees a wide quay and the fronts of a row of houses of two storeys.
class Strokes : public TownTest {
protected:
    /// A line across the town, from one point to another.
    struct Line {
        Vec3 from, to;
    };
    /// What the hold tools have painted.
    struct Painted {
        std::vector<Int3> roads, balconies, woods;
        bool operator==(const Painted&) const = default;
        friend void PrintTo(const Painted& painted, std::ostream* out) {
            *out << "roads " << testing::PrintToString(painted.roads) << "\nbalconies "
                 << testing::PrintToString(painted.balconies) << "\nwoods " << testing::PrintToString(painted.woods);
        }
    };

    static constexpr float Slow = 30, Fast = 1500;  ///< Pixels a second.

    void OpenTown() {
        // Trees that look the same, so that their crowns hide the same ground from one town to the next.
        Random = RandomStream{1};
        Play("new\ntool stone\nfill 6 0 4 26 0 14\ntool large1\nfill 8 1 14 24 2 14\nview 0 25 75 16 1 9");
    }

    /// Across the quay, slantwise, so that the pointer often crosses a corner between voxels.
    static Line OverTheQuay(float shift = 0, float share = 1) {
        const Vec3 from(25 + shift, 3, 16);
        return {from, glm::mix(from, Vec3(70 + shift, 3, 36), share)};
    }
    /// Along the foot of the houses' upper storey, where their balconies hang.
    static Line AlongTheHouses() { return {{27, 6.5f, 42}, {70, 6.5f, 42}}; }

    /// Ends with the line's second point, at the given speed on the screen.
    void Stroke(const Line& line, float pixelsPerSecond, const std::string& button = "") {
        const Vec2 from = Player::PixelOf(line.from), to = Player::PixelOf(line.to);
        Play(fmt::format("stroke {} {} {} {} {} {}", from.x, from.y, to.x, to.y,
                         glm::distance(from, to) / pixelsPerSecond, button));
    }

    static Painted WhatIsPainted() {
        return {SlotsHolding(AnyRoad), SlotsHolding(Balcony),
                VoxelsHolding({Blocks::Forest, Blocks::Pond, Blocks::River})};
    }

    /// Paints with each hold tool at one speed.
    Painted PaintAll(float pixelsPerSecond) {
        OpenTown();
        Play("tool road");
        Stroke(OverTheQuay(), pixelsPerSecond);
        Play("tool forest");
        Stroke(OverTheQuay(6), pixelsPerSecond);
        Play("tool balcony");
        Stroke(AlongTheHouses(), pixelsPerSecond);
        return WhatIsPainted();
    }
};

TEST_F(Strokes, AQuickStrokePaintsWhatASlowOnePaints) {
    const Painted slow = PaintAll(Slow);
    // The quay's voxels are about 30 pixels wide, and a slot is a third of that.
    EXPECT_THAT(slow.roads, SizeIs(testing::Ge(20u)));
    EXPECT_THAT(slow.woods, SizeIs(testing::Ge(20u)));
    EXPECT_THAT(slow.balconies, SizeIs(testing::Ge(40u)));
    EXPECT_EQ(PaintAll(Fast), slow);
}

TEST_F(Strokes, AQuickStrokeRemovesWhatASlowOneRemoves) {
    const struct {
        const char* choice;
        const char* button;
    } removals[] = {{"", "right"}, {"mode remove", ""}, {"tool stone\nmode erase", ""}};
    for (const auto& [choice, button] : removals) {
        std::optional<Painted> afterSlow;
        for (const float speed : {Slow, Fast}) {
            const Painted before = PaintAll(Slow);
            // From above, so that no crown stands in front of another tree: a quick stroke looks at the town as it
            // stood when its frame began, and a slow one would also reach a tree that a removed crown had hidden.
            Play("view 0 60 75 16 1 9");
            for (const auto& [tool, line] :
                 {std::pair("road", OverTheQuay(-2, 0.6f)), std::pair("forest", OverTheQuay(8, 0.6f)),
                  std::pair("balcony", Line{{35, 6.5f, 42}, {80, 6.5f, 42}})}) {
                Play(fmt::format("mode place\ntool {}\n{}", tool, choice));
                Stroke(line, speed, button);
            }
            const Painted after = WhatIsPainted();
            // Each line takes away a good part of what was painted, and leaves the rest.
            for (const auto& [left, painted] : {std::pair(after.roads.size(), before.roads.size()),
                                                std::pair(after.woods.size(), before.woods.size()),
                                                std::pair(after.balconies.size(), before.balconies.size())})
                EXPECT_TRUE(left > 0 && left < painted * 2 / 3) << choice << ": " << left << " of " << painted;
            if (afterSlow) {
                EXPECT_EQ(after, *afterSlow) << choice;
            }
            afterSlow = after;
        }
    }
}

}  // namespace
}  // namespace hamletry
