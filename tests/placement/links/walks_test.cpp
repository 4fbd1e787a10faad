/*
 * Steers one person to a place beyond a ladder, stair, bridge, balcony or gate and back again, for
 * each pairing of a town with one of four quarter turns. Towns are command text written for a
 * single orientation: Build hands their lines to PlayTurned, which turns voxels, faces and marker
 * directions before they reach the player. ExpectWalkTo reads its goal through the same ReadSpot,
 * so town and goal turn together. The order of building matters: first the quay and a house, then
 * the town under test, then the door and the steering of person 0.
 */
#include "player/people.h"
#include "player/words.h"
#include "support/town_test.h"
#include "world/grids/grid_3by3.h"

namespace hamletry {
namespace {

/// A small town, built round the voxel (0, 0, 0) on a quay that reaches from (-2, -2) to (0, 1).
struct Walk {
    // Becomes the start of a GoogleTest name, so it must be unique in the table and hold no spaces
    // or punctuation.
    const char* name;
    const char* town;
    const char* goal;  ///< Only the link leads there.
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

// The stone tool is already chosen when these commands begin, so a town that opens with "fill"
// lays stone. In "LadderLeft" the block at (1, 1, 0) stands just past the quay's edge at x = 0,
// and the ladder hangs on the face towards the quay.
const Walk Walks[] = {
    {"LadderLeft", "fill 1 1 0 1 1 0\n tool ladder\n click 1 1 0 left 0 1", "1 1 0 up"},
    {"LadderMiddle", "fill 1 1 0 1 1 0\n tool ladder\n click 1 1 0 left", "1 1 0 up"},
    {"LadderRight", "fill 1 1 0 1 1 0\n tool ladder\n click 1 1 0 left 0 -1", "1 1 0 up"},
    {"LadderOnARoad", "fill 1 1 0 1 1 0\n tool ladder\n click 1 1 0 left\n tool road\n click 0 0 0 up", "1 1 0 up"},
    {"StackedLadders", "fill 1 1 0 1 2 0\n tool ladder\n click 1 1 0 left\n click 1 2 0 left", "1 2 0 up"},
    {"Stairs", "fill 1 1 0 1 1 0\n tool stairs\n click 1 1 0 left", "1 1 0 up"},
    {"StairsOnTerraces", "fill 1 1 0 2 1 1\n fill 2 2 0 2 2 0\n tool stairs\n click 1 1 0 left\n click 2 2 0 left",
     "2 2 0 up"},
    {"StairsOnTerracesRoundACorner",
     "fill 1 1 0 1 1 0\n fill 1 1 1 1 2 1\n tool stairs\n click 1 1 0 left\n click 1 2 1 back", "1 2 1 up"},
    {"StairsOnTerracesFromBehind",
     "fill 1 1 0 1 1 0\n fill 1 1 -1 1 2 -1\n tool stairs\n click 1 1 0 left\n click 1 2 -1 forward", "1 2 -1 up"},
    {"Spiral", "fill 1 1 0 1 3 0\n tool stairs\n click 1 1 0 left\n click 1 2 0 left\n click 1 3 0 left", "1 3 0 up"},
    {"OutOfASpiral", "fill 1 1 0 1 2 0\n fill 0 1 -1 0 1 -1\n tool stairs\n click 1 1 0 left\n click 1 2 0 left",
     "0 1 -1 up"},
    {"Bridge", "fill 3 0 0 3 0 0\n tool bridge\n click 0 0 0 up\n marker bridge right", "3 0 0 up"},
    {"BridgeCrossing",
     "fill 2 0 0 2 0 0\n fill 1 0 -2 1 0 -2\n clear 0 0 -2 0 0 -2\n fill 1 0 2 1 0 2\n tool bridge\n click 0 0 0 up\n"
     "marker bridge right\n click 1 0 2 up\n marker bridge back",
     "1 0 2 up"},
    {"MiniBridge",
     "tool large1\n fill 1 1 0 1 1 0\n tool random1\n fill 2 1 0 2 1 0\n tool ladder\n click 1 1 0 left\n"
     "tool bridge\n click 1 1 0 back\n marker mini right",
     "2 1 0 up"},
    {"BalconyByBridge",
     "tool large1\n fill 3 1 0 3 1 0\n tool bridge\n click 0 0 0 up\n marker bridge right\n"
     "tool balcony\n click 3 1 0 left -1 1",
     "3 1 0 left -1 1"},
    {"BalconyRoundACornerByLadder",
     "tool large1\n fill 1 0 0 1 2 0\n tool ladder\n click 1 1 0 left\n tool balcony\n click 1 2 0 left -1 0\n"
     "click 1 2 0 left -1 1\n click 1 2 0 forward -1 -1\n click 1 2 0 forward 0 -1",
     "1 2 0 forward 0 -1"},
    {"BalconyOntoATerrace",
     "tool large1\n fill 1 0 0 1 2 0\n fill 1 0 1 1 1 1\n tool ladder\n click 1 1 0 left\n"
     "tool balcony\n click 1 2 0 left -1 0\n click 1 2 0 left -1 1",
     "1 1 1 up"},
    {"BalconyOntoANeighboursTerrace",
     "tool large1\n fill 1 0 0 1 2 0\n tool large2\n fill 1 0 -1 1 1 -1\n tool ladder\n click 1 1 0 left\n"
     "tool balcony\n click 1 2 0 left -1 0\n click 1 2 0 left -1 -1",
     "1 1 -1 up"},
    {"GateForALadder", "tool large2\n fill 1 1 0 2 1 1\n tool ladder\n click 1 1 0 left", "2 1 1 up"},
    {"GateInACorner", "tool large2\n fill 1 1 0 2 1 1\n tool ladder\n click 1 1 0 left 0 -1", "2 1 1 up"},
    {"GateForStairs", "tool random2\n fill 1 1 0 1 1 0\n tool stairs\n click 1 1 0 left", "1 1 0 up"},
    {"GateForABridge",
     "fill 0 1 0 0 1 0\n tool large1\n fill 2 1 0 2 1 0\n tool ladder\n click 0 1 0 left\n"
     "tool bridge\n click 0 1 0 up\n marker bridge right",
     "2 1 0 up"},
};

/// Plays a town in the middle of the grid, turned by some quarters.
class LinkWalks : public TownTest, public testing::WithParamInterface<std::tuple<Walk, int>> {
protected:
    // The rotation yields floats such as 0.9999999, which a bare conversion to integers would cut
    // down to 0; rounding first keeps the steps whole.
    Int3 Turned(Int3 step) const { return glm::round(Yaw(90.f * std::get<int>(GetParam())) * Vec3(step)); }
    Int3 ReadVoxel(Words& words) const { return Int3(16, 0, 16) + Turned(words.Voxel()); }

    Player::Spot ReadSpot(Words& words) const {
        const Int3 voxel = ReadVoxel(words), face = words.Direction();
        // The braces matter: they fix the order of the two reads from left to right, which
        // parentheses would leave open. A spot without a shift means the middle of the face.
        const Int2 shift = words.AtEnd() ? Int2(0) : Int2{words.Integer(), words.Integer()};
        // The shift's two numbers run along the two axes that the face does not point along, so
        // they are spread to three axes, turned, and gathered again for the turned face. "left 0
        // 1" becomes the step (0, 0, 1); after a quarter turn the face points along z, the step
        // lies along x, and the result is 1 or -1 in x and 0 in y.
        const Int3 along = Turned(face.x ? Int3(0, shift) : face.y ? Int3(shift.x, 0, shift.y) : Int3(shift, 0));
        const Int3 turned = Turned(face);
        return {voxel, turned, {turned.x ? along.y : along.x, turned.z ? along.y : along.z}};
    }

    void PlayTurned(const std::string& line) {
        Words words(line);
        const std::string command = words.Word();
        if (command == "click") {
            player.Click(ReadSpot(words));
        } else if (command == "fill" || command == "clear") {
            const Int3 from = ReadVoxel(words), to = ReadVoxel(words);
            // Turning can swap the corners. After a half turn, (-2, 0, -2) to (0, 0, 1) runs from
            // (18, 0, 18) to (16, 0, 15), so the smaller and larger values are sorted out for each
            // axis.
            player.SetBox(glm::min(from, to), glm::max(from, to), command == "fill");
        } else if (command == "marker") {
            const std::string kind = words.Word();
            const int angle = LevelEditorComponent::yAngleFromDirection.at(Turned(words.Direction()));
            // The table of angles gives multiples of 90, which index the four names. A marker's
            // text is thus rebuilt from its kind and one direction; words after that are not
            // passed on.
            Play(fmt::format("marker {} {}", kind, std::array{"forward", "right", "back", "left"}[angle / 90]));
        } else {
            Play(line);
        }
    }

    void Build(const std::string& town) {
        std::istringstream lines(town);
        for (std::string line; std::getline(lines, line);) PlayTurned(line);
    }

    /// Arriving by a jump, or as somebody new, does not count.
    void ExpectWalkTo(const std::string& place) {
        const Ref<CharacterNavigator> person = CharactersByKey().at(0);
        Words words(place);
        const Player::Spot spot = ReadSpot(words);
        // Stepping 0.3 out from the face moves the point off the surface, so that it falls in the
        // slot in front of the face and not in the block behind it.
        const Int3 goal = Grid3By3::GetSlotCoordinatesFromPosition(spot.Point() + 0.3f * Vec3(spot.face));
        player.Click(spot);
        // Allows 3600 frames at most, so a person who never arrives fails the check below and does
        // not hang the run.
        for (int frame = 0; frame < 60 * 60 && person->GetMyCoords() != goal; ++frame) {
            const Vec3 before = person->Owner().Position();
            player.Step();
            // A jump across the gap would also end at the goal, so no single frame may move the
            // person by 0.15 or more. A failure here leaves this method only; the test goes on
            // with its next walk.
            ASSERT_LT(glm::distance(before, person->Owner().Position()), 0.15f);
        }
        // The position is checked after a further wait, so that a person who merely passes through
        // the goal does not count as having arrived.
        player.Wait(1);
        EXPECT_EQ(person->GetMyCoords(), goal) << "on the way to " << place;
    }
};

TEST_P(LinkWalks, TakeASteeredPersonThereAndBack) {
    const Walk& walk = std::get<Walk>(GetParam());
    Build("fill -2 0 -2 0 0 1\n tool large1\n fill -2 1 -2 -2 1 -2\n tool stone");
    Build(walk.town);
    Build("tool door\n click -2 1 -2 forward\n wait 3\n tool steer\n pick 0");
    ExpectWalkTo(walk.goal);
    ExpectWalkTo("-2 0 0 up");
}

INSTANTIATE_TEST_SUITE_P(InAllDirections, LinkWalks, testing::Combine(testing::ValuesIn(Walks), testing::Range(0, 4)),
                         [](const auto& info) {
                             // Gives names such as "LadderLeft90", with the turn in degrees.
                             return fmt::format("{}{}", std::get<Walk>(info.param).name,
                                                90 * std::get<int>(info.param));
                         });

}  // namespace
}  // namespace hamletry
